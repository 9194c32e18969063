/*
 * Checks that the UTF-8 helpers agree on good and broken input. Decoding turns each byte that fits
 * no valid sequence into one U+FFFD, and sanitising, counting and validating must match that. The
 * editing helpers take the caret as a byte offset, change the string in place and return the new
 * caret.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace ember::text {
namespace {

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u32string decoded;
  };
  // A hex escape swallows as many hex digits as follow it, so the literals before 'b' and 'A' are
  // split to end the escape first.
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xC3\xA9", U"\u00E9"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xFF", U"\uFFFD"},
      {"a\x80"
       "b",
       U"a\uFFFDb"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xE3\x81", U"\uFFFD\uFFFD"},                      // cut short at the end
      {"\xE3\x81"
       "A",
       U"\uFFFD\uFFFDA"},           // cut short before ASCII
      {"\xEF\xBF\xBD", U"\uFFFD"},  // a real U+FFFD is valid text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
    std::string clean = SanitizeUtf8(c.bytes);
    EXPECT_TRUE(IsValidUtf8(clean));
    EXPECT_EQ(DecodeUtf8(clean), c.decoded);
    EXPECT_EQ(CodePointCount(c.bytes), c.decoded.size());
  }
  EXPECT_FALSE(IsValidUtf8("\xE3\x81"));
  EXPECT_TRUE(IsValidUtf8("\xEF\xBF\xBD"));
}

TEST(Utf8, DecodeReportsByteOffsets) {
  std::vector<std::uint32_t> offsets;
  DecodeUtf8("a\xC3\xA9\xFF\xE3\x81\x82", &offsets);
  // The list ends with the total length, so it has one entry more than the text has code points:
  // FF takes one byte at 3, and the last character runs from 4 to 7.
  EXPECT_EQ(offsets, (std::vector<std::uint32_t>{0, 1, 3, 4, 7}));
}

TEST(Utf8, EditingMovesByWholeCodePoints) {
  std::string text = "a\xC3\xA9\xE3\x81\x82";  // a é あ
  EXPECT_EQ(PreviousBoundary(text, text.size()), 3u);
  EXPECT_EQ(NextBoundary(text, 1), 3u);
  EXPECT_EQ(NextBoundary(text, 2), 3u);  // from inside é
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 2), 3u);

  std::size_t caret = Backspace(text, text.size());
  EXPECT_EQ(text, "a\xC3\xA9");
  EXPECT_EQ(caret, 3u);
  caret = Backspace(text, 2);  // inside é: snaps to its start and removes the 'a'
  EXPECT_EQ(text, "\xC3\xA9");
  EXPECT_EQ(caret, 0u);
  EXPECT_EQ(Backspace(text, 0), 0u);
  EXPECT_EQ(text, "\xC3\xA9");

  // The caret moves by the bytes stored, not the bytes passed: 2, plus 3 for the syllable, plus 3
  // for the U+FFFD that replaces FF, makes 8.
  caret = InsertText(text, 2, "\xEC\x84\xB1\xFF");  // 성 and a stray byte
  EXPECT_EQ(text, "\xC3\xA9\xEC\x84\xB1\xEF\xBF\xBD");
  EXPECT_EQ(caret, text.size());
  caret = InsertText(text, 1, "x");  // inside é: goes before it
  EXPECT_EQ(text.substr(0, 3), "x\xC3\xA9");
  EXPECT_EQ(caret, 1u);
  EXPECT_EQ(DeleteForward(text, 1), 1u);
  EXPECT_EQ(text, "x\xEC\x84\xB1\xEF\xBF\xBD");
  EXPECT_EQ(DeleteForward(text, text.size()), text.size());
}

// The two bytes are an unfinished sequence, so there is no whole code point to remove and each
// call takes a single byte.
TEST(Utf8, BackspaceOverMalformedBytesRemovesOneAtATime) {
  std::string text = "a\xE3\x81";
  std::size_t caret = Backspace(text, text.size());
  EXPECT_EQ(text, "a\xE3");
  caret = Backspace(text, caret);
  EXPECT_EQ(text, "a");
  EXPECT_EQ(caret, 1u);
}

}  // namespace
}  // namespace ember::text
