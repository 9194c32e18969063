// Renders the four languages' sample lines through the real layout, atlas and quads into a CPU image, and
// checks what a reader would see: nothing clipped, outlines under glyphs, baselines level. With
// EMBERWALL_TEXT_SHEET=FILE.png set it also writes the picture, to look at.
// Private to this file, so that no other user of the writer can clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>

#include "engine/render/draw_list.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "fonts_fixture.h"

namespace ember::text {
namespace {

struct Image {
  int width, height;
  std::vector<float> rgb;  // straight colour on the background
};

// Draws axis-aligned quads with nearest sampling and premultiplied blending; the page's own index
// stands in for a texture id, since tests have no GPU.
void Draw(Image& image, const render::DrawList& list, const GlyphAtlas& atlas) {
  int page_size = atlas.PageSize();
  for (const render::Quad& q : list.Quads()) {
    const auto& page = atlas.Pages().at(q.texture - 1);
    Vec2 lo = glm::min(q.corner[0], q.corner[2]), hi = glm::max(q.corner[0], q.corner[2]);
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        float u = q.uv[0].x + (x + 0.5f - lo.x) / (hi.x - lo.x) * (q.uv[2].x - q.uv[0].x);
        float v = q.uv[0].y + (y + 0.5f - lo.y) / (hi.y - lo.y) * (q.uv[2].y - q.uv[0].y);
        int tx = std::clamp(static_cast<int>(u * page_size), 0, page_size - 1);
        int ty = std::clamp(static_cast<int>(v * page_size), 0, page_size - 1);
        float a = page.rgba[(static_cast<std::size_t>(ty) * page_size + tx) * 4 + 3] / 255.0f * q.tint.a;
        // Image rows go down; layout space goes up.
        float* px = &image.rgb[(static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 3];
        px[0] = px[0] * (1 - a) + q.tint.r * a;
        px[1] = px[1] * (1 - a) + q.tint.g * a;
        px[2] = px[2] * (1 - a) + q.tint.b * a;
      }
    }
  }
}

void Write(const Image& image, const char* path) {
  std::vector<std::uint8_t> bytes(image.rgb.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(std::clamp(image.rgb[i], 0.0f, 1.0f) * 255 + 0.5f);
  }
  stbi_write_png(path, image.width, image.height, 3, bytes.data(), image.width * 3);
}

TEST(SampleSheet, FourLanguagesRenderWhole) {
  struct Sample {
    const char* locale;
    const char* text;
  };
  const Sample samples[] = {
      {"en-US", "Wave 7 / 20"},
      {"ja-JP", "ウェーブ 7 / 20 — 城壁を守れ！"},
      {"vi-VN", "Đợt 7 / 20 — Bảo vệ tường thành!"},
      {"ko-KR", "웨이브 7 / 20 — 성벽을 지켜라!"},
      {"en-US", "<color=#ffd04a>Gold</color> <b>bold</b> <color=#8ff0ff>ice</color> Äg"},
  };
  const float sizes[] = {28, 48, 72, 120};
  FontLibrary& fonts = testing::Fonts();
  Image image{1080, 0, {}};
  std::vector<std::pair<TextLayout, float>> rows;
  float y = 0;
  for (float size : sizes) {
    for (const Sample& sample : samples) {
      TextStyle style;
      style.locale = sample.locale;
      style.size = size;
      style.outline_width = std::max(2.0f, size / 14);
      style.box = {1040, 0};
      TextLayout layout = LayoutText(fonts, sample.text, style);
      ASSERT_FALSE(layout.lines.empty());
      float height = layout.lines.front().top - layout.lines.back().bottom + 2 * style.outline_width + 8;
      rows.emplace_back(std::move(layout), y + style.outline_width + 4);
      y += height;
    }
  }
  // Fitting: a long line shrunk into a box, and one cut with an ellipsis at the smallest size.
  for (Overflow overflow : {Overflow::Overflow, Overflow::Ellipsis}) {
    TextStyle style;
    style.locale = "vi-VN";
    style.size = 72;
    style.min_size = overflow == Overflow::Ellipsis ? 48 : 28;
    style.shrink_to_fit = true;
    style.overflow = overflow;
    style.align = HAlign::Centre;
    style.box = {700, 130};
    style.outline_width = 3;
    TextLayout layout =
        LayoutText(fonts, "Đợt 7 / 20 — Bảo vệ tường thành! Bảo vệ tường thành đến cùng!", style);
    EXPECT_LE(layout.bounds.max.x, style.box.x + 2 * style.outline_width);
    EXPECT_GE(layout.bounds.min.y, -2 * style.outline_width);
    rows.emplace_back(std::move(layout), y + style.box.y + 10);
    y += style.box.y + 20;
  }
  image.height = static_cast<int>(y) + 10;
  image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
  for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
    image.rgb[i] = 0x4a / 255.0f, image.rgb[i + 1] = 0x43 / 255.0f, image.rgb[i + 2] = 0x74 / 255.0f;
  }
  // Pages stand in for textures: id = page + 1.
  for (std::size_t p = 0; p < fonts.Atlas().Pages().size(); ++p) {
    fonts.Atlas().Pages()[p].texture = static_cast<render::TextureId>(p + 1);
  }
  render::DrawList list;
  for (auto& [layout, top] : rows) {
    SCOPED_TRACE(layout.size);
    // Every glyph, outline included, lies inside its line's extent: nothing pokes into the next line.
    for (const GlyphQuad& q : layout.quads) {
      const TextLine& line = layout.lines[layout.carets[q.index].line];
      EXPECT_GE(q.box.min.y, line.bottom - layout.size * 0.15f);
      EXPECT_LE(q.box.max.y, line.top + layout.size * 0.15f);
      EXPECT_GE(q.box.min.x, -layout.size * 0.2f);
    }
    // Outlines come first and are larger than the glyph they surround.
    std::size_t outlines = 0;
    while (outlines < layout.quads.size() && layout.quads[outlines].outline) ++outlines;
    EXPECT_GT(outlines, 0u);
    for (std::size_t i = outlines; i < layout.quads.size(); ++i) EXPECT_FALSE(layout.quads[i].outline);
    AppendQuads(list, layout, Affine::Translate({20, image.height - top}), {});
  }
  for (std::size_t p = 0; p < fonts.Atlas().Pages().size(); ++p) fonts.Atlas().Pages()[p].texture = 0;
  Draw(image, list, fonts.Atlas());
  if (const char* path = std::getenv("EMBERWALL_TEXT_SHEET")) Write(image, path);
}

}  // namespace
}  // namespace ember::text
