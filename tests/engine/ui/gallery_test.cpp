// The kit templates build strictly, and the gallery that shows them all draws, lays out and answers taps.
// With EMBERWALL_UI_SHOT=FILE.png the gallery test also writes its picture there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/anim/skeleton_instance.h"
#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/art_library.h"
#include "engine/text/fonts_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/window/window.h"
#include "ui_fixture.h"

namespace ember::ui {
namespace {

std::filesystem::path SourceFolder(const std::string& sub) {
  for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / sub)) return dir / sub;
    if (dir == dir.parent_path()) break;
  }
  return sub;
}

std::string BakedAssets() {
  const char* baked = std::getenv("EMBERWALL_ASSETS");
  return baked ? baked : "build/release/assets";
}

TEST(KitTemplates, EveryOneBuildsStrictly) {
  Engine engine;
  Templates templates(SourceFolder("assets/templates").string());
  ASSERT_TRUE(templates.Has("Dev/Gallery"));
  // The game's own folders name game classes, which this program does not link; the content check, which
  // links the whole game, builds those.
  for (const std::string& problem : templates.CheckAll()) {
    bool engine_folder = problem.rfind("templates/", 0) != 0;
    for (const char* folder : {"templates/UI/", "templates/Dev/", "templates/Title/"})
      engine_folder = engine_folder || problem.rfind(folder, 0) == 0;
    if (engine_folder) ADD_FAILURE() << problem;
  }
}

struct GalleryFixture : testing::UiFixture {
  void SetUp() override {
    window::WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.headless = true;
    options.vsync = false;
    auto opened = window::Window::Open(options);
    if (!opened.window) GTEST_SKIP() << "no GL context here: " << opened.error;
    window_ = std::move(opened.window);
    ember::window::KeepLoadedLibraries();
    if (!std::filesystem::exists(BakedAssets() + "/atlases/ui.json")) GTEST_SKIP() << "no baked atlases";
    ui.AddAtlas(std::make_shared<render::Atlas>(render::Atlas::Load(BakedAssets(), "ui")));
    ui.AddAtlas(std::make_shared<render::Atlas>(render::Atlas::Load(BakedAssets(), "portraits")));
    ui.SetFonts(&text::testing::Fonts());
    scene::ArtLibrary::Current().SetFolder(BakedAssets());
    canvas_node.SetActive(false);
    gallery = &templates.Instantiate("Dev/Gallery", scene);
    Frames(0.5);
  }
  void TearDown() override {
    engine.DestroyAll();
    renderer_.reset();
  }

  // Draws the UI into a picture, and writes it when asked to, with `suffix` before the extension.
  render::Image Shoot(const std::string& suffix) {
    if (!renderer_) renderer_ = std::make_unique<render::Renderer>();
    render::RenderTarget target(1080, 1920);
    target.Bind();
    renderer_->BeginFrame(target.Size(), Color::Hex(0x231a3a));
    ui.Render(*renderer_);
    render::RenderTarget::BindWindow();
    render::Image image = target.ReadPixels();
    if (const char* path = std::getenv("EMBERWALL_UI_SHOT")) {
      std::string file = path;
      render::WritePng(file.substr(0, file.size() - 4) + suffix + ".png", image);
    }
    return image;
  }

  // The centre of a node in UI space, by path from the gallery.
  Vec2 CentreOf(std::string_view path) {
    Node* node = gallery->Find(path);
    EXPECT_TRUE(node) << path;
    if (!node) return {};
    Vec2 window_px = input.ScreenRectOf(*node).Centre();
    return {window_px.x, 1920 - window_px.y};
  }

  Templates templates{SourceFolder("assets/templates").string()};
  Node* gallery = nullptr;
  std::unique_ptr<window::Window> window_;
  std::unique_ptr<render::Renderer> renderer_;
};

TEST_F(GalleryFixture, DrawsEveryPieceAndAScrolledRowTakesTheTap) {
  render::Image image = Shoot("");
  ASSERT_EQ(image.width, 1080);
  // The background is the gallery's, not the clear colour.
  const std::uint8_t* corner = &image.rgba[(static_cast<std::size_t>(1000) * 1080 + 1050) * 4];
  EXPECT_EQ(corner[0], 0x3b);
  EXPECT_LT(ui.DrawList().Size(), 4000u);
  // The figure in the corner is a rig playing its clip, not a still picture.
  auto* hero = gallery->Find("hero")->GetComponent<SkeletonGraphic>();
  ASSERT_TRUE(hero && hero->HasRig());
  EXPECT_EQ(hero->Instance().State().Current(0)->Name(), "attack");

  // Buttons are where they are drawn, and at least the kit's touch size.
  Box play = input.ScreenRectOf(*gallery->Find("buttons/btnPlay"));
  EXPECT_GE(play.Size().y * 2, 96);
  EXPECT_EQ(input.HitTestUi(CentreOf("buttons/btnPlay")), gallery->Find("buttons/btnPlay"));

  // Row 20 starts below the list's bottom edge: hidden by the mask, it takes no tap until scrolled to.
  Node* row = gallery->Find("listPanel/list/content/row20");
  ASSERT_TRUE(row);
  auto& go = *row->Find("btnGo")->GetComponent<Button>();
  int clicks = 0;
  go.onClick.Add(go, [&] { ++clicks; });
  Tap(CentreOf("listPanel/list/content/row20/btnGo"));
  EXPECT_EQ(clicks, 0);
  // A slow drag up moves the list with the finger; then the list is scrolled to the row, as a player would.
  auto& scroll = *gallery->Find("listPanel/list")->GetComponent<ScrollView>();
  Vec2 list = CentreOf("listPanel/list");
  Drag(list + Vec2(0, -100), list + Vec2(0, 200), 60);
  EXPECT_GT(scroll.Position().y, 250);
  scroll.ScrollToShow(*row);
  Frames(0.5);
  Tap(CentreOf("listPanel/list/content/row20/btnGo"));
  EXPECT_EQ(clicks, 1);
  Shoot("_scrolled");

  // The pop-up opens over everything and the back key closes it.
  Tap(CentreOf("buttons/btnPopup"));
  Frames(0.5);
  Node* popup = gallery->Find("popup");
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_EQ(input.HitTestUi(CentreOf("buttons/btnPlay")), popup->Find("dim"));
  Shoot("_popup");
  EXPECT_TRUE(input.Back());
  Frames(0.5);
  EXPECT_FALSE(popup->ActiveSelf());
}

}  // namespace
}  // namespace ember::ui
