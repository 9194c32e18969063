/*
 * Checks loading of font configs, coverage of the four locales, and glyph packing and caching. The
 * library tests that need real fonts share the one instance from the fixture, so its atlas may
 * already hold glyphs from another test and page counts are compared with a count taken
 * beforehand. The atlas test builds its own 64-texel atlas, which makes positions and page
 * overflow predictable. The config test writes broken JSON to a scratch folder and reads the
 * exception text.
 */
#include "engine/text/font_library.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/text/glyph_atlas.h"
#include "fonts_fixture.h"
#include "support/temp_path.h"

namespace ember::text {
namespace {

TEST(FontLibrary, ShippedFontsServeEveryLocale) {
  FontLibrary& fonts = testing::Fonts();
  struct Case {
    const char* locale;
    char32_t sample;
  };
  for (Case c : {Case{"en-US", U'W'}, Case{"ja-JP", U'城'}, Case{"vi-VN", U'ợ'}, Case{"ko-KR", U'성'}}) {
    SCOPED_TRACE(c.locale);
    ASSERT_TRUE(fonts.HasLocale(c.locale));
    // The first font of the chain must hold the sample itself; a fallback further down does not
    // count.
    EXPECT_TRUE(fonts.Covers(fonts.Chain(c.locale)[0], c.sample));
    FontMetrics m = fonts.Metrics(fonts.Chain(c.locale)[0]);
    EXPECT_GT(m.ascender, 0.5f);
    EXPECT_LT(m.descender, 0);
  }
}

TEST(FontLibrary, BadConfigsNameTheFileAndThePlace) {
  const ember::testing::TempFolder scratch("ember_fonts_test");
  const std::filesystem::path& dir = scratch.Path();
  std::filesystem::path good = std::filesystem::absolute(testing::FontsJson());
  std::string root = "\"root\": \"/usr/share/fonts\", ";
  std::string font = "\"fonts\": {\"m\": {\"file\": \"opentype/mplus/Mplus2-ExtraBold.otf\"}}";
  struct Case {
    std::string json, place;
  };
  // Each entry pairs a broken config with the text its error must contain: line and column for a
  // syntax error, otherwise the path of the offending key. Several font cases have no locales at
  // all, yet expect the font's own error, so fonts have to be judged before missing locales.
  const Case cases[] = {
      {"{", "1:2"},
      {"[]", "top level"},
      {"{" + root + font + "}", "locales"},
      {"{" + root + font + ", \"locales\": {\"en-US\": [\"x\"]}}", "locales.en-US[0]"},
      {"{" + root + font + ", \"locales\": {\"en-US\": []}}", "locales.en-US"},
      {"{" + root + font + ", \"locales\": {\"en-US\": \"m\"}}", "locales.en-US"},
      {"{" + root + font + ", \"locales\": {\"en-US\": [\"m\"]}, \"size\": 3}", "size"},
      {"{" + root + "\"fonts\": {\"m\": {\"file\": \"missing.otf\"}}, \"locales\": {}}", "fonts.m.file"},
      {"{" + root +
           "\"fonts\": {\"m\": {\"file\": \"opentype/mplus/Mplus2-ExtraBold.otf\", \"italic\": \"x\"}}}",
       "fonts.m.italic"},
      {"{" + root + "\"fonts\": {\"m\": {\"bold\": \"x\"}}}", "fonts.m"},
      {"{" + root +
           "\"fonts\": {\"m\": {\"file\": \"opentype/mplus/Mplus2-ExtraBold.otf\", \"embolden\": 2}}}",
       "fonts.m.embolden"},
      {"{" + root + "\"fonts\": {\"m\": {\"file\": 3}}}", "fonts.m.file"},
      {"{" + root + "\"fonts\": {}}", "fonts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::filesystem::path path = dir / "fonts.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it. Opening it also truncates the previous case's text.
    std::ofstream(path) << c.json;
    try {
      FontLibrary::Load(path);
      // Reached only when Load accepts the config without throwing.
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(path.string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.place), std::string::npos) << message;
    }
  }
  EXPECT_THROW(FontLibrary::Load(dir / "absent.json"), std::runtime_error);
}

TEST(GlyphAtlas, PacksPremultipliedWhiteAndTracksWhatChanged) {
  GlyphAtlas atlas(64);
  // Only the first texel is covered, so its value shows where the bitmap's top-left corner landed.
  std::vector<std::uint8_t> coverage(10 * 8, 0);
  coverage[0] = 200;
  AtlasGlyph a = atlas.Place(10, 8, coverage, 10, 1, 7);
  ASSERT_EQ(a.page, 0);
  EXPECT_EQ(a.left, 1);
  EXPECT_EQ(a.top, 7);
  const GlyphAtlas::Page& page = atlas.Pages()[0];
  // Four bytes a texel and 64 texels a row, hence (y * 64 + x) * 4.
  const std::uint8_t* texel = &page.rgba[(a.y * 64 + a.x) * 4];
  EXPECT_EQ((std::vector<std::uint8_t>{texel, texel + 4}), (std::vector<std::uint8_t>{200, 200, 200, 200}));
  // What changed is the glyph with its empty border, not the whole new page: the page's texture gets
  // only these texels, so the border must go with the glyph.
  EXPECT_EQ((std::vector<int>{page.dirty_x0, page.dirty_y0, page.dirty_x1, page.dirty_y1}),
            (std::vector<int>{a.x - 2, a.y - 2, a.x + 12, a.y + 10}));
  EXPECT_EQ(page.rgba[((a.y - 1) * 64 + a.x) * 4 + 3], 0);  // the border above the glyph is empty

  // Equal x edges make the dirty rectangle empty, so the next Place must report its own glyph
  // alone and not a union with the first.
  atlas.Pages()[0].dirty_x0 = atlas.Pages()[0].dirty_x1 = 0;  // as after an upload
  AtlasGlyph b = atlas.Place(10, 8, coverage, 10, 0, 0);
  EXPECT_EQ(b.page, 0);
  EXPECT_GE(b.x, a.x + a.width);  // no overlap
  EXPECT_EQ(atlas.Pages()[0].dirty_x0, b.x - 2);
  EXPECT_EQ(atlas.Pages()[0].dirty_x1, b.x + 12);

  // A full page starts another; an empty bitmap takes no room; an oversized one is clipped to the page.
  for (int i = 0; i < 20; ++i) atlas.Place(20, 20, std::vector<std::uint8_t>(400, 9), 20, 0, 0);
  // Twenty bitmaps of 20 by 20 need 8000 texels even without borders, and a page has 64 * 64 =
  // 4096.
  EXPECT_GT(atlas.Pages().size(), 1u);
  EXPECT_EQ(atlas.Place(0, 0, {}, 0, 0, 0).page, -1);
  AtlasGlyph huge = atlas.Place(100, 100, std::vector<std::uint8_t>(100 * 100, 1), 100, 0, 0);
  EXPECT_LE(huge.x + huge.width, 64);
  EXPECT_LE(huge.y + huge.height, 64);
}

TEST(FontLibrary, GlyphsRasteriseOnceAndOutlinesAreLarger) {
  FontLibrary& fonts = testing::Fonts();
  int font = fonts.Chain("en-US")[0];
  std::vector<ShapedGlyph> shaped;
  fonts.Shape(font, false, U"W", 0, 1, "en", shaped);
  ASSERT_EQ(shaped.size(), 1u);
  // Counted before the first Glyph call below, since the shared atlas may already have pages.
  std::size_t pages = fonts.Atlas().Pages().size();
  const AtlasGlyph& fill = fonts.Glyph({shaped[0].glyph, font, false, 61, 0});
  const AtlasGlyph& again = fonts.Glyph({shaped[0].glyph, font, false, 61, 0});
  // The same address means the second request found the cached entry. The reference is also read
  // after later Glyph calls, so adding entries must not move existing ones.
  EXPECT_EQ(&fill, &again);
  const AtlasGlyph& ring = fonts.Glyph({shaped[0].glyph, font, false, 61, 3});
  // An outline of 3 adds 3 pixels on both sides: 6 to the width, and the left edge moves 3
  // outwards. The tolerances allow for rounding to whole pixels.
  EXPECT_NEAR(ring.width, fill.width + 6, 2);
  EXPECT_NEAR(ring.left, fill.left - 3, 1);
  EXPECT_LE(fonts.Atlas().Pages().size(), pages + 1);
  const AtlasGlyph& bold = fonts.Glyph({shaped[0].glyph, font, true, 61, 0});
  EXPECT_GT(bold.width, 0);
}

}  // namespace
}  // namespace ember::text
