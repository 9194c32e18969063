// Draws into an offscreen frame with a real GL context and reads the pixels back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "support/temp_path.h"

namespace ember::render {
namespace {

// 108 x 192 pixels: one pixel is ten reference pixels of the UI.
class GlFrame : public ::testing::Test {
 protected:
  // Opens the window first because the renderer and the target need its GL context. GTEST_SKIP
  // returns from here with all three pointers still null; the test body is then not run, but
  // TearDown is.
  void SetUp() override {
    window::WindowOptions options;
    options.width = options.height = 64;
    options.headless = true;
    options.vsync = false;
    auto opened = window::Window::Open(options);
    if (!opened.window) GTEST_SKIP() << "no GL context here, so nothing is drawn: " << opened.error;
    window_ = std::move(opened.window);
    ember::window::KeepLoadedLibraries();
    renderer_ = std::make_unique<Renderer>();
    target_ = std::make_unique<RenderTarget>(108, 192);
  }
  // The target and the renderer go while the context still exists; the window closes afterwards,
  // when the fixture's members are destroyed. Resetting a null pointer after a skip does nothing.
  void TearDown() override {
    target_.reset();
    renderer_.reset();
  }

  // Clears to opaque black and draws the list in UI space.
  Image Draw(const DrawList& list, Vec2 size = {108, 192}, Color bars = Color::Black()) {
    // The target is kept between calls and replaced only when a different size is asked for.
    if (size != target_->Size()) target_ = std::make_unique<RenderTarget>(size.x, size.y);
    // Binding comes before BeginFrame, since GL clears and draws into whichever framebuffer is
    // bound.
    target_->Bind();
    renderer_->BeginFrame(size, Color::Black(), bars);
    renderer_->Draw(list, renderer_->Space().ToClip());
    RenderTarget::BindWindow();
    return target_->ReadPixels();
  }

  // The pixel at reference point (x, y), y up.
  static std::array<int, 4> At(const Image& image, float x, float y) {
    // Image rows run from the top while y runs up, hence the flip: y = 1500 is 150 pixels up,
    // which is row 192 - 1 - 150 = 41. The point must lie inside the image, and the division by
    // ten fits only a UI that starts at the image's left edge.
    int px = static_cast<int>(x / 10), py = image.height - 1 - static_cast<int>(y / 10);
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  // Uses texture 0, with which the tint alone decides the colour, as the expected pixels below
  // rely on.
  static Quad Rect(Box box, Color tint = Color::White()) {
    return MakeQuad({}, box, {{0, 0}, {1, 1}}, 0, tint);
  }

  std::unique_ptr<window::Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<RenderTarget> target_;
};

using Rgba = std::array<int, 4>;
// Boxes in reference units with y up, so kBottom is the lower half on screen. Their edges fall on
// whole pixels: 540 is column 54, 960 is 96 rows up.
const Box kWhole{{0, 0}, {1080, 1920}};
const Box kLeft{{0, 0}, {540, 1920}};
const Box kBottom{{0, 0}, {1080, 960}};

// The tolerance of 2 absorbs rounding: a half is 127.5 of 255 and may come back as 127 or 128.
void ExpectPixel(Rgba got, Rgba want, const char* what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 2) << what << " channel " << i;
}

TEST_F(GlFrame, TintFlashAndGreyscaleColourTheQuad) {
  struct Case {
    const char* name;
    Color tint;
    Color flash;
    float grey;
    Rgba want;
  };
  // Half flash moves the colour halfway to white: blue (0, 0, 1) becomes (0.5, 0.5, 1), read back
  // as 128, 128, 255. Alpha stays 255 in the half alpha case because the background is opaque.
  const Case cases[] = {
      {"tint", {1, 0, 0, 1}, Color::Clear(), 0, {255, 0, 0, 255}},
      {"half alpha over black", {1, 0, 0, 0.5f}, Color::Clear(), 0, {128, 0, 0, 255}},
      {"full flash", {0, 0, 1, 1}, {1, 1, 1, 1}, 0, {255, 255, 255, 255}},
      {"half flash", {0, 0, 1, 1}, {1, 1, 1, 0.5f}, 0, {128, 128, 255, 255}},
      {"greyscale", {1, 0, 0, 1}, Color::Clear(), 1, {76, 76, 76, 255}},
  };
  for (const Case& c : cases) {
    DrawList list;
    Quad q = Rect(kLeft, c.tint);
    q.flash = c.flash;
    q.greyscale = c.grey;
    list.Add(q);
    Image image = Draw(list);
    ExpectPixel(At(image, 200, 900), c.want, c.name);
    // This point is right of kLeft, so it must keep the clear colour.
    ExpectPixel(At(image, 800, 900), {0, 0, 0, 255}, c.name);
  }
}

TEST_F(GlFrame, AFilePageHoldsPixelsOnlyOnceDrawn) {
  Image green{2, 2, {}};
  for (int i = 0; i < 4; ++i) green.rgba.insert(green.rgba.end(), {0, 255, 0, 255});
  std::string path = (ember::testing::TempPath("ember_lazy_page.png")).string();
  WritePng(path, green);
  std::size_t before = ResidentTextureBytes();
  TextureId page = CreateTextureFromFile(path, 2, 2, false);
  EXPECT_EQ(ResidentTextureBytes(), before) << "no pixels until something on the page shows";
  DrawList list;
  list.Add(MakeQuad({}, kWhole, {{0, 0}, {1, 1}}, page));
  Image image = Draw(list);
  ExpectPixel(At(image, 540, 960), {0, 255, 0, 255}, "the page's pixels");
  // 2 x 2 pixels of four bytes each make 16; the first draw is what loads them. The file must
  // therefore stay on disk until after Draw.
  EXPECT_EQ(ResidentTextureBytes(), before + 16);
  DestroyTexture(page);
  std::filesystem::remove(path);
}

// The process's peak resident memory in KiB since the last reset, or -1 where the system cannot say.
long PeakResidentKib() {
  // Linux lists the peak on a line such as "VmHWM:   12345 kB". Where the file does not exist, the
  // loop never runs and the result is -1.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Skips the six characters of "VmHWM:"; stol passes over the blanks that follow and stops at
    // the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Measures the peak rather than the present use, so that a pixel buffer allocated and freed again
// during creation would show as well.
TEST_F(GlFrame, AFilePageTakesNoMemoryBeforeItIsDrawn) {
  std::ofstream reset("/proc/self/clear_refs");
  reset << "5";  // starts the peak afresh
  // Closing flushes the write, so the reset takes effect before the first reading and a refused
  // write shows in the stream's state.
  reset.close();
  const long before = PeakResidentKib();
  if (!reset || before < 0) GTEST_SKIP() << "the peak resident memory cannot be reset here";
  // A 4096 x 4096 page holds 64 MiB of pixels.
  TextureId page = CreateTextureFromFile("never_read.png", 4096, 4096, false);
  const long after = PeakResidentKib();
  DestroyTexture(page);
  // The pixels alone would add 65536 KiB, four times this limit, which leaves room for unrelated
  // allocations.
  EXPECT_LT(after - before, 16 * 1024) << "KiB taken by a page nothing has drawn";
}

TEST_F(GlFrame, TexturesSampleFromTheTopLeftAndBlendsCombine) {
  // 2 x 2 texels: red, green on top; blue, white below.
  const std::uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  TextureId texture = CreateTexture(2, 2, texels, false);
  DrawList list;
  list.Add(MakeQuad({}, kWhole, {{0, 0}, {1, 1}}, texture));
  // Adds 0.5 red to the lower half: blue becomes (128, 0, 255), while white is already full and
  // stays at 255.
  Quad add = Rect(kBottom, {0.5f, 0, 0, 1});
  add.blend = Blend::Additive;
  list.Add(add);
  Image image = Draw(list);
  ExpectPixel(At(image, 200, 1500), {255, 0, 0, 255}, "top-left");
  ExpectPixel(At(image, 800, 1500), {0, 255, 0, 255}, "top-right");
  ExpectPixel(At(image, 200, 400), {128, 0, 255, 255}, "bottom-left, plus red");
  ExpectPixel(At(image, 800, 400), {255, 255, 255, 255}, "bottom-right, saturated");
  // The change of blend cuts the draw; the two textures alone would have shared one.
  EXPECT_EQ(renderer_->Stats().draw_calls, 2u);
  DestroyTexture(texture);
}

TEST_F(GlFrame, MasksClipInsideOutsideAndNested) {
  const Box middle{{270, 480}, {810, 1440}};
  struct Case {
    const char* name;
    std::vector<std::pair<MaskOp, Box>> masks;  // pushed in order, content at the innermost depth
    // Pixels at four points that tell the regions apart: in kLeft only, in kLeft and middle, in
    // middle only, and in neither. For "inverse inside", the content needs kLeft but not middle,
    // so only the first is red.
    Rgba left_bottom, middle_left, middle_right, right_top;
    bool outside = false;  // the content shows where its innermost mask hides
  };
  const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
  const Case cases[] = {
      {"mask", {{MaskOp::Push, kLeft}}, red, red, black, black},
      {"inverse", {{MaskOp::PushInverse, kLeft}}, black, black, red, red},
      {"nested", {{MaskOp::Push, kLeft}, {MaskOp::Push, middle}}, black, red, black, black},
      {"inverse inside", {{MaskOp::Push, kLeft}, {MaskOp::PushInverse, middle}}, red, black, black, black},
      {"mask inside inverse",
       {{MaskOp::PushInverse, kLeft}, {MaskOp::Push, middle}},
       black,
       black,
       red,
       black},
      {"outside a mask", {{MaskOp::Push, kLeft}}, black, black, red, red, true},
      {"outside an inverse mask", {{MaskOp::PushInverse, kLeft}}, red, red, black, black, true},
      {"outside the inner mask only",
       {{MaskOp::Push, kLeft}, {MaskOp::Push, middle}},
       red,
       black,
       black,
       black,
       true},
  };
  for (const Case& c : cases) {
    DrawList list;
    for (const auto& [op, box] : c.masks) list.Mask(op, Rect(box), {});
    Quad content = Rect(kWhole, {1, 0, 0, 1});
    // Each push raises the depth by one, so content inside two masks carries stencil 2.
    content.stencil = static_cast<std::uint16_t>(c.masks.size());
    content.outside_mask = c.outside;
    list.Add(content);
    // One pop for each push, innermost first, which brings the stencil back to 0 everywhere.
    for (std::size_t i = 0; i < c.masks.size(); ++i) list.PopMask({});
    // After the pops nothing is clipped at depth 1 any more: a depth-1 quad draws nowhere, a depth-0 one
    // everywhere.
    Quad after = Rect({{0, 0}, {1080, 100}}, {0, 1, 0, 1});
    after.stencil = 1;
    list.Add(after);
    Image image = Draw(list);
    ExpectPixel(At(image, 100, 200), c.left_bottom, c.name);
    ExpectPixel(At(image, 400, 960), c.middle_left, c.name);
    ExpectPixel(At(image, 700, 960), c.middle_right, c.name);
    ExpectPixel(At(image, 1000, 1800), c.right_top, c.name);
    // The content is red or black, so full green here could come only from the depth-1 quad. That
    // quad ends at y = 100, below the four points checked above.
    EXPECT_NE(At(image, 1000, 50)[1], 255) << c.name << ": a quad of a popped mask";
  }
}

TEST_F(GlFrame, MaskShapesCutAtHalfAlpha) {
  // A 2 x 1 shape texture: opaque on the left, clear on the right.
  const std::uint8_t texels[] = {255, 255, 255, 255, 0, 0, 0, 0};
  TextureId shape = CreateTexture(2, 1, texels, false);
  DrawList list;
  // The shape is stretched over the whole view, so its opaque texel covers the left half and its
  // clear one the right. Both points checked lie far from the border at x = 540.
  list.Mask(MaskOp::Push, MakeQuad({}, kWhole, {{0, 0}, {1, 1}}, shape), {});
  Quad content = Rect(kWhole, {0, 0, 1, 1});
  content.stencil = 1;
  list.Add(content);
  list.PopMask({});
  Image image = Draw(list);
  ExpectPixel(At(image, 100, 960), {0, 0, 255, 255}, "opaque part of the shape");
  ExpectPixel(At(image, 1000, 960), {0, 0, 0, 255}, "clear part of the shape");
  DestroyTexture(shape);
}

TEST_F(GlFrame, BarsFillWhatTheUiDoesNotCover) {
  DrawList list;
  list.Add(Rect(kWhole, {0, 1, 0, 1}));
  list.Add(Rect({{-2000, -2000}, {3000, 3000}}, {0, 1, 0, 1}));  // spills past the UI: clipped to it
  // 216 x 192: the UI is 108 wide in the middle, bars of 54 either side.
  Image image = Draw(list, {216, 192}, {0, 0, 1, 1});
  // Reads by image pixel with row 0 at the top, because At knows nothing of the 54 pixel offset of
  // the UI.
  auto pixel = [&](int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  ExpectPixel(pixel(10, 100), {0, 0, 255, 255}, "left bar");
  ExpectPixel(pixel(205, 100), {0, 0, 255, 255}, "right bar");
  ExpectPixel(pixel(108, 100), {0, 255, 0, 255}, "the UI");
  // Column 54 is the first of the UI, so this lies just inside its left edge.
  ExpectPixel(pixel(55, 0), {0, 255, 0, 255}, "the UI's top-left");
}

TEST_F(GlFrame, ScreenshotWritesWhatWasDrawn) {
  DrawList list;
  list.Add(Rect(kBottom, {1, 0.5f, 0, 1}));
  Image image = Draw(list);
  // The process id keeps test processes that run at the same time from sharing a file.
  auto file = std::filesystem::temp_directory_path() / ("shot_" + std::to_string(::getpid()) + ".png");
  target_->SavePng(file.string());
  Image back = LoadPng(file.string());
  std::filesystem::remove(file);
  EXPECT_EQ(back.width, 108);
  EXPECT_EQ(back.height, 192);
  // PNG is lossless, so the bytes must match exactly, with no tolerance.
  EXPECT_EQ(back.rgba, image.rgba);
  ExpectPixel(At(back, 500, 500), {255, 128, 0, 255}, "bottom half");
}

TEST_F(GlFrame, WindowHasAGles3ContextAndDrawable) {
  EXPECT_FALSE(window_->IsVirtual());
  EXPECT_EQ(window_->Size(), Vec2(64, 64));
  // The drawable may have more pixels than the window has units on a high-density display, so 64
  // is only a lower bound.
  EXPECT_GE(window_->DrawableSize().x, 64);
  // Nothing is checked after these two calls; they only have to return on a headless window.
  window_->PumpEvents();
  window_->Present();
}

}  // namespace
}  // namespace ember::render
