/*
 * Checks how ParseRichText turns tagged UTF-8 into characters with one style apiece. The flag
 * argument switches tags on, the colour is the style outside any colour tag, and the last number
 * is how many sprites exist. Recognised tags vanish from the characters and alter the styles that
 * follow, while anything malformed or out of range must survive as literal text.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace ember::text {
namespace {

const Color kRed = Color::Hex(0xff0000);
const Color kBlue = Color::Hex(0x0000ff);

std::string Shown(const RichText& rich) { return EncodeUtf8(rich.chars); }

TEST(RichText, TagsStyleTheCharactersBetweenThem) {
  RichText rich =
      ParseRichText("a<color=#ff0000>b<color=#0000ff80>c</color>d</color>e", true, Color::White(), 0);
  ASSERT_EQ(Shown(rich), "abcde");
  EXPECT_EQ(rich.styles[0].color, Color::White());
  EXPECT_EQ(rich.styles[1].color, kRed);
  EXPECT_EQ(rich.styles[2].color, kBlue.WithAlpha(128 / 255.0f));
  EXPECT_EQ(rich.styles[3].color, kRed);
  EXPECT_EQ(rich.styles[4].color, Color::White());
  // Byte offsets into the tagged input: the first colour tag fills bytes 1 to 15, so b is at 16;
  // the next takes 17 to 33, so c is at 34.
  EXPECT_EQ(rich.source, (std::vector<std::uint32_t>{0, 16, 34, 43, 52}));

  // Bold nests and tag names ignore case: the first closing tag ends only the inner bold, so z
  // stays bold and w does not.
  rich = ParseRichText("<b>x<B>y</b>z</b>w", true, Color::White(), 0);
  ASSERT_EQ(Shown(rich), "xyzw");
  EXPECT_TRUE(rich.styles[0].bold && rich.styles[1].bold && rich.styles[2].bold);
  EXPECT_FALSE(rich.styles[3].bold);

  rich = ParseRichText("<mspace=20>ab</mspace>c<mspace=0.5em>d", true, Color::White(), 0);
  ASSERT_EQ(Shown(rich), "abcd");
  EXPECT_EQ(rich.styles[0].mono_px, 20);
  EXPECT_FALSE(rich.styles[2].Mono());
  EXPECT_EQ(rich.styles[3].mono_em, 0.5f);
}

TEST(RichText, UnclosedTagsRunToTheEnd) {
  RichText rich = ParseRichText("<color=#ff0000><b>ab", true, Color::White(), 0);
  ASSERT_EQ(Shown(rich), "ab");
  EXPECT_EQ(rich.styles[1].color, kRed);
  EXPECT_TRUE(rich.styles[1].bold);
  // Closing what was never opened changes nothing.
  rich = ParseRichText("</color></b>a", true, kBlue, 0);
  ASSERT_EQ(Shown(rich), "a");
  EXPECT_EQ(rich.styles[0].color, kBlue);
}

TEST(RichText, SpritesBecomeObjectCharacters) {
  RichText rich = ParseRichText("<sprite=2>x<sprite index=0><sprite index=\"1\">", true, Color::White(), 3);
  ASSERT_EQ(rich.chars, (std::u32string{kObjectChar, 'x', kObjectChar, kObjectChar}));
  EXPECT_EQ(rich.styles[0].sprite, 2);
  // An index of -1 marks an ordinary character, because 0 is a valid sprite.
  EXPECT_EQ(rich.styles[1].sprite, -1);
  EXPECT_EQ(rich.styles[2].sprite, 0);
  EXPECT_EQ(rich.styles[3].sprite, 1);
}

TEST(RichText, AnythingElseStaysText) {
  const char* kept[] = {
      "a<b",         "a < b > c",      "<3",          "<i>x</i>",   "<color=red>x",
      "<color=#12>", "<sprite=9>",     "<sprite=-1>", "<sprite=x>", "<mspace=abc>",
      "<mspace=0>",  "<color=#ff0000", "<<b>",        "<>",         "<sprite index=>",
  };
  for (const char* text : kept) {
    SCOPED_TRACE(text);
    // With three sprites the valid indices are 0 to 2, so 9 and -1 both stay text.
    RichText rich = ParseRichText(text, true, Color::White(), 3);
    std::string shown = Shown(rich);
    if (std::string_view(text) == "<<b>") {
      EXPECT_EQ(shown, "<");  // the second '<' opens a real tag
      continue;
    }
    EXPECT_EQ(shown, text);
    for (const CharStyle& style : rich.styles) EXPECT_EQ(style, CharStyle{});
  }
}

TEST(RichText, DisabledTagsAreAllText) {
  // One sprite exists, so index 0 would be valid; only the disabled flag keeps that tag as text.
  RichText rich = ParseRichText("<b>hi</b><sprite=0>", false, kRed, 1);
  EXPECT_EQ(Shown(rich), "<b>hi</b><sprite=0>");
  for (const CharStyle& style : rich.styles) {
    EXPECT_FALSE(style.bold);
    EXPECT_EQ(style.sprite, -1);
    EXPECT_EQ(style.color, kRed);
  }
}

TEST(RichText, InvalidUtf8InsideAndAroundTags) {
  RichText rich = ParseRichText("\xFF<color=#ff0000>\xE3\x81", true, Color::White(), 0);
  // The stray byte gives one replacement character and the truncated sequence gives one for each
  // of its two bytes, so index 2 lies after the tag.
  EXPECT_EQ(rich.chars, U"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(rich.styles[2].color, kRed);
  rich = ParseRichText("<color=\xFF>", true, Color::White(), 0);
  // Seven characters up to the equals sign, one replacement character and the closing bracket: the
  // bad value leaves the whole tag as text.
  EXPECT_EQ(rich.chars.size(), 9u);
}

}  // namespace
}  // namespace ember::text
