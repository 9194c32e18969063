#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"
#include "fonts_fixture.h"

namespace ember::text {
namespace {

using testing::Fonts;

TextStyle Style(float size, Vec2 box = {0, 0}, std::string locale = "en-US") {
  TextStyle style;
  style.size = size;
  style.box = box;
  style.locale = std::move(locale);
  return style;
}

// The characters of each line, as text.
std::vector<std::u32string> Lines(const TextLayout& layout, std::u32string_view chars) {
  std::vector<std::u32string> lines;
  for (const TextLine& line : layout.lines) {
    lines.emplace_back(chars.substr(line.begin, line.end - line.begin));
  }
  return lines;
}

float Width(std::string_view text, const TextStyle& style) {
  TextStyle one_line = style;
  one_line.box = {0, 0};
  return LayoutText(Fonts(), text, one_line).lines.at(0).width;
}

TEST(TextLayout, WrapsAndAlignsOnKnownWidths) {
  // Monospaced at 20 px a character: "aaa bbb" is 140 px, so a 150 px box holds two words a line.
  const std::string text = "<mspace=20>aaa bbb ccc";
  struct Case {
    HAlign align;
    float first_x, second_x;
  };
  for (Case c : {Case{HAlign::Left, 0, 0}, Case{HAlign::Centre, 5, 45}, Case{HAlign::Right, 10, 90}}) {
    TextStyle style = Style(40, {150, 400});
    style.align = c.align;
    TextLayout layout = LayoutText(Fonts(), text, style);
    ASSERT_EQ(Lines(layout, U"aaa bbb ccc"), (std::vector<std::u32string>{U"aaa bbb ", U"ccc"}));
    EXPECT_FLOAT_EQ(layout.lines[0].width, 140);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 60);
    EXPECT_FLOAT_EQ(layout.lines[0].x, c.first_x);
    EXPECT_FLOAT_EQ(layout.lines[1].x, c.second_x);
    EXPECT_FLOAT_EQ(layout.carets[4].x, c.first_x + 80);
    EXPECT_FALSE(layout.overflow);
  }
}

TEST(TextLayout, AlignsVerticallyAndSpacesLines) {
  const Vec2 box{300, 500};
  TextStyle style = Style(40, box);
  float top = 0, bottom = 0;
  for (VAlign valign : {VAlign::Top, VAlign::Middle, VAlign::Bottom}) {
    style.valign = valign;
    TextLayout layout = LayoutText(Fonts(), "one\ntwo", style);
    ASSERT_EQ(layout.lines.size(), 2u);
    top = layout.lines.front().top, bottom = layout.lines.back().bottom;
    if (valign == VAlign::Top) EXPECT_NEAR(top, box.y, 1);
    if (valign == VAlign::Middle) EXPECT_NEAR((top + bottom) / 2, box.y / 2, 1);
    if (valign == VAlign::Bottom) EXPECT_NEAR(bottom, 0, 1);
  }
  float single = LayoutText(Fonts(), "one\ntwo", style).lines[0].baseline -
                 LayoutText(Fonts(), "one\ntwo", style).lines[1].baseline;
  style.line_spacing = 2;
  TextLayout doubled = LayoutText(Fonts(), "one\ntwo", style);
  EXPECT_NEAR(doubled.lines[0].baseline - doubled.lines[1].baseline, 2 * single, 1.5);
}

TEST(TextLayout, NewlinesEndLinesAndKeepEmptyOnes) {
  TextLayout layout = LayoutText(Fonts(), "a\n\nb\r\nc\n", Style(30));
  EXPECT_EQ(Lines(layout, U"a\n\nb\r\nc\n"),
            (std::vector<std::u32string>{U"a\n", U"\n", U"b\r\n", U"c\n", U""}));
  // No glyph is drawn for a newline.
  EXPECT_EQ(LayoutText(Fonts(), "ab\n", Style(30)).quads.size(),
            LayoutText(Fonts(), "ab", Style(30)).quads.size());
}

TEST(TextLayout, AWordWiderThanTheLineBreaksBetweenLetters) {
  TextLayout layout = LayoutText(Fonts(), "<mspace=20>abcdefgh", Style(40, {70, 0}));
  EXPECT_EQ(Lines(layout, U"abcdefgh"), (std::vector<std::u32string>{U"abc", U"def", U"gh"}));
  // Even a box narrower than one letter makes progress.
  layout = LayoutText(Fonts(), "<mspace=20>abc", Style(40, {5, 0}));
  EXPECT_EQ(layout.lines.size(), 3u);
  EXPECT_TRUE(layout.overflow);
}

TEST(TextLayout, ShrinksToTheLargestQuantisedSizeThatFits) {
  const std::string text = "Defend the wall until the last wave falls, then claim your reward!";
  for (Vec2 box : {Vec2{600, 140}, Vec2{900, 300}, Vec2{400, 400}, Vec2{2000, 200}}) {
    SCOPED_TRACE(box.x);
    TextStyle style = Style(120, box);
    style.shrink_to_fit = true;
    style.min_size = 28;
    TextLayout layout = LayoutText(Fonts(), text, style);
    EXPECT_FALSE(layout.overflow);
    EXPECT_LE(layout.lines.front().top - layout.lines.back().bottom, box.y + 0.5f);
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, box.x);
    EXPECT_TRUE(layout.size == 120 || static_cast<int>(layout.size) % 2 == 0) << layout.size;
    if (layout.size < 120) {
      // The next size up does not fit.
      TextStyle larger = style;
      larger.shrink_to_fit = false;
      larger.size = layout.size + 2;
      EXPECT_TRUE(LayoutText(Fonts(), text, larger).overflow) << layout.size;
    }
  }
}

TEST(TextLayout, TooLongAtTheSmallestSizeOverflowsOrEndsInAnEllipsis) {
  const std::string text = "Defend the wall until the last wave falls, then claim your reward!";
  TextStyle style = Style(60, {300, 80});
  style.shrink_to_fit = true;
  style.min_size = 32;
  TextLayout overflowing = LayoutText(Fonts(), text, style);
  EXPECT_TRUE(overflowing.overflow);
  EXPECT_EQ(overflowing.size, 32);
  EXPECT_EQ(overflowing.lines.back().visible_end, overflowing.characters);

  style.overflow = Overflow::Ellipsis;
  TextLayout cut = LayoutText(Fonts(), text, style);
  EXPECT_TRUE(cut.overflow);
  ASSERT_LT(cut.lines.size(), overflowing.lines.size());
  EXPECT_LE(cut.lines.front().top - cut.lines.back().bottom, style.box.y);
  const TextLine& last = cut.lines.back();
  EXPECT_LT(last.visible_end, cut.characters);
  EXPECT_LE(last.width, style.box.x);
  // The ellipsis is the last glyph drawn, past the last character kept.
  EXPECT_GE(cut.quads.back().box.min.x, cut.carets[last.visible_end].x - 1);
  EXPECT_LE(cut.bounds.max.x, style.box.x + 4);

  // One line that will not wrap is cut the same way.
  TextStyle single = Style(40, {200, 0});
  single.wrap = false;
  single.overflow = Overflow::Ellipsis;
  TextLayout line = LayoutText(Fonts(), text, single);
  ASSERT_EQ(line.lines.size(), 1u);
  EXPECT_TRUE(line.overflow);
  EXPECT_LE(line.lines[0].width, 200);
}

TEST(TextLayout, AbsurdSizesAreClampedNotTried) {
  TextStyle style = Style(1e9f, {300, 100});
  style.shrink_to_fit = true;
  style.min_size = -5;
  TextLayout layout = LayoutText(Fonts(), "Wave 7", style);
  EXPECT_GE(layout.size, 1);
  EXPECT_LE(layout.size, 800);
  EXPECT_FALSE(layout.overflow);
  style.size = std::nanf("");
  EXPECT_EQ(LayoutText(Fonts(), "Wave 7", style).size, 1);
}

TEST(TextLayout, TagsChangeColourWeightAndAdvance) {
  TextLayout layout = LayoutText(Fonts(), "a<color=#ff0000>b<b>c</color>d", Style(40));
  ASSERT_EQ(layout.characters, 4);
  std::vector<Color> colours;
  for (const GlyphQuad& q : layout.quads) colours.push_back(q.color);
  EXPECT_EQ(colours,
            (std::vector<Color>{Color::White(), Color::Hex(0xff0000), Color::Hex(0xff0000), Color::White()}));
  // Bold is wider: a heavier face for Latin, synthetic emboldening for Korean.
  EXPECT_GT(Width("<b>Wave</b>", Style(40)), Width("Wave", Style(40)));
  float korean = Width("웨이브", Style(48, {}, "ko-KR"));
  EXPECT_NEAR(Width("<b>웨이브", Style(48, {}, "ko-KR")), korean + 3 * 48 / 24.0f, 0.5f);
  // Player text shows its tags.
  TextStyle plain = Style(40);
  plain.rich_tags = false;
  EXPECT_EQ(LayoutText(Fonts(), "<b>x</b>", plain).characters, 8);
  EXPECT_EQ(LayoutText(Fonts(), "a<i>b", Style(40)).characters, 5);
}

TEST(TextLayout, InlineSpritesTakeTheLineHeight) {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->push_back({{{0, 0}, {0.5f, 0.5f}}, 7, {64, 64}});
  sheet->push_back({{{0.5f, 0}, {1, 0.25f}}, 7, {128, 64}});
  TextStyle style = Style(40);
  style.sprites = sheet;
  TextLayout layout = LayoutText(Fonts(), "<sprite=0>x<sprite index=1>", style);
  ASSERT_EQ(layout.characters, 3);
  std::vector<const GlyphQuad*> sprites;
  for (const GlyphQuad& q : layout.quads) {
    if (q.page < 0) sprites.push_back(&q);
  }
  ASSERT_EQ(sprites.size(), 2u);
  const TextLine& line = layout.lines[0];
  for (const GlyphQuad* q : sprites) {
    EXPECT_EQ(q->texture, 7u);
    EXPECT_NEAR(q->box.min.y, line.bottom, 0.01f);
    EXPECT_NEAR(q->box.max.y, line.top, 0.01f);
  }
  EXPECT_NEAR(sprites[1]->box.Size().x, 2 * sprites[1]->box.Size().y, 0.01f);
  EXPECT_EQ(sprites[1]->uv, (Box{{0.5f, 0}, {1, 0.25f}}));
  EXPECT_NEAR(layout.carets[1].x, sprites[0]->box.max.x, 0.01f);
  // Without a sheet the tag is text.
  EXPECT_EQ(LayoutText(Fonts(), "<sprite=0>", Style(40)).characters, 10);
}

TEST(TextLayout, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
  const std::u32string chars = U"ウェーブ 7 / 20 — 城壁を守れ！城壁を守れ！";
  for (float width : {150.0f, 200.0f, 260.0f, 330.0f}) {
    TextLayout layout = LayoutText(Fonts(), EncodeUtf8(chars), Style(40, {width, 0}, "ja-JP"));
    ASSERT_GT(layout.lines.size(), 2u) << width;
    for (const TextLine& line : layout.lines) {
      EXPECT_LE(line.width, width);
      char32_t first = chars[line.begin];
      EXPECT_TRUE(first != U'！' && first != U'ェ' && first != U'ー') << width;
    }
    // Somewhere the text broke inside a run of kanji, with no space there.
    bool inside = false;
    for (std::size_t l = 1; l < layout.lines.size(); ++l) {
      inside |= chars[layout.lines[l].begin - 1] != ' ';
    }
    EXPECT_TRUE(inside) << width;
  }
}

TEST(TextLayout, KoreanBreaksBetweenWords) {
  const std::u32string chars = U"웨이브 7 / 20 — 성벽을 지켜라! 성벽을 지켜라!";
  for (float width : {150.0f, 200.0f, 300.0f}) {
    TextLayout layout = LayoutText(Fonts(), EncodeUtf8(chars), Style(40, {width, 0}, "ko-KR"));
    ASSERT_GT(layout.lines.size(), 1u);
    for (std::size_t l = 1; l < layout.lines.size(); ++l) {
      EXPECT_EQ(chars[layout.lines[l].begin - 1], U' ') << width << " line " << l;
    }
  }
}

// Five characters a line, each 40 px: where each language lets the same kind of text break. Korean keeps
// its words whole, as English does; Japanese breaks between any two characters but never puts a closing mark
// at the start of a line, nor leaves a character alone on the last. Hangul laid out by the English rule
// breaks between syllables.
TEST(TextLayout, EachLanguageBreaksByItsOwnRule) {
  struct Case {
    const char* locale;
    std::u32string text;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {"ko-KR", U"스핀 레벨이 1 오른다.", {U"스핀 ", U"레벨이 1 ", U"오른다."}},
      {"ko-KR", U"성벽을 지켜라!", {U"성벽을 ", U"지켜라!"}},
      {"en-US", U"스핀 레벨이 1 오른다.", {U"스핀 레벨", U"이 1 오", U"른다."}},
      {"ja-JP", U"城壁を守れ。敵が来る！", {U"城壁を守", U"れ。敵が", U"来る！"}},
      {"ja-JP", U"「城壁」を守れ", {U"「城壁」を", U"守れ"}},
      {"en-US", U"hold the wall", {U"hold ", U"the ", U"wall"}},
  };
  for (const Case& c : cases) {
    TextLayout layout =
        LayoutText(Fonts(), "<mspace=40>" + EncodeUtf8(c.text), Style(40, {200, 0}, c.locale));
    EXPECT_EQ(Lines(layout, c.text), c.lines) << c.locale << " " << EncodeUtf8(c.text);
  }
}

// Five characters a line again. In Japanese and Korean no line starts with a closing mark, the prolonged
// sound mark or a small kana, none ends with an opening mark, and a paragraph never ends on a line of one
// character (closing marks aside) when the line before can hand one down.
TEST(TextLayout, CjkLinesKeepTheirMarksAndNoLoneLastCharacter) {
  struct Case {
    const char* locale;
    std::u32string text;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {"ja-JP", U"あいうえおーかき", {U"あいうえ", U"おーかき"}},
      {"ja-JP", U"あいうえおっかき", {U"あいうえ", U"おっかき"}},
      {"ja-JP", U"あいうえ？…かき", {U"あいう", U"え？…かき"}},
      {"ja-JP", U"あいうえ(おかき)", {U"あいうえ", U"(おかき)"}},
      {"ja-JP", U"あいうえおか", {U"あいうえ", U"おか"}},
      {"ja-JP", U"あいうえおか。", {U"あいうえ", U"おか。"}},
      {"ja-JP", U"あいうえおか\nきく", {U"あいうえ", U"おか\n", U"きく"}},
      {"ko-KR", U"가나 다라 마", {U"가나 ", U"다라 마"}},
      // Nothing to hand down: the word before cannot be split.
      {"ko-KR", U"가나다라마 바", {U"가나다라마 ", U"바"}},
      // A word split for want of room still keeps its closing mark off the next line's start.
      {"ko-KR", U"가나다라마)바", {U"가나다라", U"마)바"}},
      {"en-US", U"hold the wall a", {U"hold ", U"the ", U"wall ", U"a"}},
  };
  for (const Case& c : cases) {
    TextLayout layout =
        LayoutText(Fonts(), "<mspace=40>" + EncodeUtf8(c.text), Style(40, {200, 0}, c.locale));
    EXPECT_EQ(Lines(layout, c.text), c.lines) << c.locale << " " << EncodeUtf8(c.text);
  }
}

TEST(TextLayout, VietnameseMarksShapeAsOneLetter) {
  // Decomposed letters with their marks lay out as their precomposed forms do, and fall back as one.
  const std::string composed = "Đợt 7 / 20 — Bảo vệ tường thành!";
  const std::string decomposed =
      "\xC4\x90o\xCC\x9B\xCC\xA3t 7 / 20 \xE2\x80\x94 Ba\xCC\x89o ve\xCC\x82\xCC\xA3 tu"
      "\xCC\x9Bo\xCC\x9B\xCC\x80ng tha\xCC\x80nh!";
  EXPECT_NEAR(Width(decomposed, Style(48, {}, "vi-VN")), Width(composed, Style(48, {}, "vi-VN")), 1);
  TextLayout layout = LayoutText(Fonts(), composed, Style(48, {}, "vi-VN"));
  EXPECT_EQ(layout.characters, static_cast<int>(DecodeUtf8(composed).size()));
}

TEST(TextLayout, MissingGlyphsComeFromTheNextFontInTheChain) {
  FontLibrary& fonts = Fonts();
  std::span<const int> english = fonts.Chain("en-US");
  ASSERT_GE(english.size(), 2u);
  ASSERT_FALSE(fonts.Covers(english[0], U'성'));
  ASSERT_TRUE(fonts.Covers(english[1], U'성'));
  // Hangul in English text draws as it does in Korean text, where its font comes first.
  auto glyph_box = [&](const char* locale) {
    TextLayout layout = LayoutText(fonts, "성", Style(48, {}, locale));
    EXPECT_EQ(layout.quads.size(), 1u);
    return layout.quads.at(0).box.Size();
  };
  EXPECT_EQ(glyph_box("en-US"), glyph_box("ko-KR"));
  // A character no font has still lays out, as the first font's missing-glyph box.
  TextLayout none = LayoutText(fonts, "a\U000E0FFFb", Style(40));
  EXPECT_EQ(none.characters, 3);
  EXPECT_THROW(LayoutText(fonts, "a", Style(40, {}, "xx-XX")), std::invalid_argument);
}

TEST(TextLayout, InvalidUtf8LaysOutAsReplacementCharacters) {
  TextLayout layout = LayoutText(Fonts(), "A\xFF\xC3 <b>\xE3\x81</b>", Style(40));
  EXPECT_EQ(layout.characters, 6);  // A, two bad bytes, a space, a truncated sequence of two
  EXPECT_EQ(layout.source.back(), 13u);
}

TEST(TextLayout, OutlinesDrawFirstAndBeneathEachGlyph) {
  TextStyle style = Style(48);
  style.outline_width = 4;
  TextLayout layout = LayoutText(Fonts(), "Wave", style);
  ASSERT_EQ(layout.quads.size(), 8u);
  render::DrawList list;
  AppendQuads(list, layout, Affine::Translate({100, 200}), {3, 9}, Color::White().WithAlpha(0.5f));
  ASSERT_EQ(list.Size(), 8u);
  for (int i = 0; i < 4; ++i) {
    const GlyphQuad& outline = layout.quads[i];
    const GlyphQuad& fill = layout.quads[i + 4];
    EXPECT_TRUE(outline.outline);
    EXPECT_FALSE(fill.outline);
    EXPECT_EQ(outline.index, fill.index);
    EXPECT_NEAR(outline.box.min.x, fill.box.min.x - 4, 1.5f);
    EXPECT_NEAR(outline.box.max.y, fill.box.max.y + 4, 1.5f);
    EXPECT_EQ(outline.color, style.outline_color);
  }
  const render::Quad& first = list.Quads()[0];
  EXPECT_EQ(first.corner[0], layout.quads[0].box.min + Vec2(100, 200));
  EXPECT_EQ(first.key, (render::SortKey{3, 9}));
  EXPECT_FLOAT_EQ(first.tint.a, 0.5f);
  // Corners go counter-clockwise from the bottom-left; uv rows go down the page.
  EXPECT_LT(first.uv[3].y, first.uv[0].y);
}

TEST(TextLayout, ADarkTintDarkensTheLettersButNeitherTheirOutlinesNorTheIcons) {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->push_back({{{0, 0}, {1, 1}}, 7, {64, 64}});
  TextStyle style = Style(40);
  style.sprites = sheet;
  style.outline_width = 3;
  TextLayout layout = LayoutText(Fonts(), "a<sprite=0>", style);
  render::DrawList list;
  const Color dark{0.2f, 0.1f, 0.1f, 0.5f};
  AppendQuads(list, layout, Affine{}, {0, 0}, dark);
  ASSERT_EQ(list.Size(), layout.quads.size());
  int sprites = 0, letters = 0, outlines = 0;
  for (std::size_t i = 0; i < layout.quads.size(); ++i) {
    const GlyphQuad& g = layout.quads[i];
    const Color tint = list.Quads()[i].tint;
    EXPECT_FLOAT_EQ(tint.a, g.color.a * 0.5f);
    if (g.page < 0) {
      ++sprites;
      EXPECT_EQ(tint.WithAlpha(1), Color::White()) << "an icon keeps its own colours";
    } else if (g.outline) {
      ++outlines;
      EXPECT_EQ(tint.WithAlpha(1), style.outline_color.WithAlpha(1));
    } else {
      ++letters;
      EXPECT_FLOAT_EQ(tint.r, 0.2f);
      EXPECT_FLOAT_EQ(tint.g, 0.1f);
    }
  }
  EXPECT_EQ(sprites, 1);
  EXPECT_EQ(letters, 1);
  EXPECT_EQ(outlines, 1);
}

TEST(TextLayout, RevealHidesTheRestWithoutLayingOutAgain) {
  TextBlock block(Fonts());
  block.SetText("Wave 7");
  block.SetStyle(Style(40));
  render::DrawList all;
  AppendQuads(all, block.Layout(), {}, {});
  EXPECT_EQ(all.Size(), 5u);  // the space has no glyph
  for (auto [count, quads] : {std::pair{0, 0u}, {3, 3u}, {5, 4u}, {6, 5u}, {-1, 5u}}) {
    block.SetVisibleCharacters(count);
    render::DrawList list;
    AppendQuads(list, block.Layout(), {}, {});
    EXPECT_EQ(list.Size(), quads) << count;
  }
  EXPECT_EQ(block.Layouts(), 1);
}

TEST(TextLayout, BlockLaysOutAgainOnlyWhenTextOrStyleChange) {
  TextBlock block(Fonts());
  block.SetText("Wave 7");
  block.SetStyle(Style(40));
  float width = block.Layout().lines[0].width;
  block.SetText("Wave 7");
  block.SetStyle(Style(40));
  block.Layout();
  EXPECT_EQ(block.Layouts(), 1);
  block.SetVisibleCharacters(2);
  block.SetStyle(Style(80));
  EXPECT_NEAR(block.Layout().lines[0].width, 2 * width, 2);
  EXPECT_EQ(block.Layout().visible_characters, 2);
  block.SetText("Wave 8");
  block.Layout();
  EXPECT_EQ(block.Layouts(), 3);
}

// Measuring gives what laying out gives, lines, size and carets, and rasterises nothing: a wrapped, shrunk
// and outlined text, measured at a size nothing else uses, leaves the atlas's pages as they were.
TEST(TextLayout, MeasuringMatchesTheLayoutWithoutGlyphs) {
  TextStyle style = Style(73, {260, 0});
  style.outline_width = 3;
  style.shrink_to_fit = true;
  style.min_size = 41;
  style.box.y = 200;
  const std::string text = "Measure <b>me</b> twice, cut <sprite=0> once";
  std::size_t pages = Fonts().Atlas().Pages().size();
  std::vector<int> dirty;
  for (const auto& page : Fonts().Atlas().Pages()) {
    dirty.insert(dirty.end(), {page.dirty_x0, page.dirty_y0, page.dirty_x1, page.dirty_y1});
  }
  TextLayout measured;
  MeasureText(Fonts(), text, style, measured);
  EXPECT_TRUE(measured.quads.empty());
  ASSERT_EQ(Fonts().Atlas().Pages().size(), pages);
  std::vector<int> after;
  for (const auto& page : Fonts().Atlas().Pages()) {
    after.insert(after.end(), {page.dirty_x0, page.dirty_y0, page.dirty_x1, page.dirty_y1});
  }
  EXPECT_EQ(after, dirty);

  TextLayout laid = LayoutText(Fonts(), text, style);
  EXPECT_FALSE(laid.quads.empty());
  EXPECT_EQ(measured.size, laid.size);
  ASSERT_EQ(measured.lines.size(), laid.lines.size());
  for (std::size_t i = 0; i < laid.lines.size(); ++i) {
    EXPECT_EQ(measured.lines[i].width, laid.lines[i].width);
    EXPECT_EQ(measured.lines[i].top, laid.lines[i].top);
    EXPECT_EQ(measured.lines[i].bottom, laid.lines[i].bottom);
  }
  ASSERT_EQ(measured.carets.size(), laid.carets.size());
  for (std::size_t i = 0; i < laid.carets.size(); ++i) EXPECT_EQ(measured.carets[i].x, laid.carets[i].x);

  // A block that only measures lays out with no quads, and again when switched to it.
  TextBlock block(Fonts());
  block.SetText(text);
  block.SetStyle(style);
  EXPECT_FALSE(block.Layout().quads.empty());
  block.MeasureOnly();
  EXPECT_TRUE(block.Layout().quads.empty());
  EXPECT_EQ(block.Layouts(), 2);
}

TEST(TextLayout, CaretsRoundTripThroughPoints) {
  const std::string text = "Wave 7 / 20\n<b>Đợt</b> 7 성벽을 지켜라";
  TextLayout layout = LayoutText(Fonts(), text, Style(40, {260, 0}));
  ASSERT_GE(layout.lines.size(), 3u);
  for (int i = 0; i <= layout.characters; ++i) {
    Vec2 at = CaretPosition(layout, i);
    int back = CaretIndexAt(layout, at + Vec2(0, 5));
    // Stops that share a spot (after a newline, or a space that wrapped) may answer with either index.
    EXPECT_EQ(CaretPosition(layout, back), at) << i;
  }
  const TextLine& first = layout.lines[0];
  EXPECT_EQ(CaretIndexAt(layout, {-500, first.baseline}), 0);
  EXPECT_EQ(CaretIndexAt(layout, {5000, first.baseline}), 11);  // before the newline
  EXPECT_EQ(CaretIndexAt(layout, {5000, -5000}), layout.characters);
  EXPECT_EQ(CaretIndexAt(layout, {-500, 5000}), 0);
  EXPECT_EQ(CaretPosition(layout, 999), CaretPosition(layout, layout.characters));
  TextLayout empty = LayoutText(Fonts(), "", Style(40));
  EXPECT_EQ(CaretIndexAt(empty, {10, 10}), 0);
  EXPECT_EQ(empty.lines.size(), 1u);
}

// A layout made into one that held another text, in any order, is the layout made afresh: nothing of the
// texts before it (glyphs, the ellipsis, lines, carets) stays behind.
TEST(TextLayout, LayingOutIntoAnEarlierLayoutGivesTheFreshOne) {
  TextStyle cut = Style(40, {200, 50});
  cut.overflow = Overflow::Ellipsis;
  TextStyle outlined = Style(56, {0, 0});
  outlined.outline_width = 3;
  TextStyle shrinking = Style(60, {260, 90}, "ja-JP");
  shrinking.shrink_to_fit = true;
  const std::vector<std::pair<std::string, TextStyle>> cases = {
      {"Defend the wall until the last wave falls, then claim your reward!", cut},
      {"12,345", outlined},
      {"<color=#ff0000>Crit</color> <b>9,999</b>", outlined},
      {"城壁を守れ。敵が来る！", shrinking},
      {"스핀 레벨이 1 오른다.", Style(40, {180, 0}, "ko-KR")},
      {"Tường thành", Style(40, {}, "vi-VN")},
      {"", Style(40)},
  };
  std::vector<TextLayout> fresh;
  for (const auto& [text, style] : cases) fresh.push_back(LayoutText(Fonts(), text, style));
  TextLayout reused;
  for (std::size_t round = 0; round < 2; ++round) {
    for (std::size_t k = cases.size(); k-- > 0;) {
      LayoutText(Fonts(), cases[k].first, cases[k].second, reused);
      const TextLayout& want = fresh[k];
      SCOPED_TRACE(cases[k].first);
      EXPECT_EQ(reused.size, want.size);
      EXPECT_EQ(reused.overflow, want.overflow);
      EXPECT_EQ(reused.characters, want.characters);
      EXPECT_EQ(reused.bounds, want.bounds);
      EXPECT_EQ(reused.source, want.source);
      ASSERT_EQ(reused.quads.size(), want.quads.size());
      for (std::size_t q = 0; q < want.quads.size(); ++q) {
        EXPECT_EQ(reused.quads[q].box, want.quads[q].box);
        EXPECT_EQ(reused.quads[q].uv, want.quads[q].uv);
        EXPECT_EQ(reused.quads[q].page, want.quads[q].page);
        EXPECT_EQ(reused.quads[q].color, want.quads[q].color);
        EXPECT_EQ(reused.quads[q].index, want.quads[q].index);
        EXPECT_EQ(reused.quads[q].outline, want.quads[q].outline);
      }
      ASSERT_EQ(reused.lines.size(), want.lines.size());
      for (std::size_t l = 0; l < want.lines.size(); ++l) {
        EXPECT_EQ(reused.lines[l].visible_end, want.lines[l].visible_end);
        EXPECT_EQ(reused.lines[l].width, want.lines[l].width);
        EXPECT_EQ(reused.lines[l].baseline, want.lines[l].baseline);
      }
      ASSERT_EQ(reused.carets.size(), want.carets.size());
      for (std::size_t c = 0; c < want.carets.size(); ++c) EXPECT_EQ(reused.carets[c].x, want.carets[c].x);
    }
  }
}

}  // namespace
}  // namespace ember::text
