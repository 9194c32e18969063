/*
 * Reads and writes UTF-8 and moves byte offsets through it. Decoding, validating, counting and
 * boundary search all step with DecodeOne, which advances at least one byte for any input, so
 * their loops end and they agree on where characters start even in malformed text. The editing
 * functions snap the caret to such a start before they touch the string, then return the caret's
 * new byte offset.
 */
#include "engine/text/utf8.h"

#include <algorithm>

namespace ember::text {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one code point at `at`; returns its length in bytes (at least 1) and the value, or U+FFFD with
// length 1 for any malformed start, so that the byte after it gets its own chance.
std::size_t DecodeOne(std::string_view text, std::size_t at, char32_t& out) {
  auto c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) {
    out = c;
    return 1;
  }
  std::size_t length;
  char32_t value, min;
  // C0 and C1 could only begin overlong two-byte forms, and F5 and above would exceed U+10FFFF, so
  // these fall through to the replacement branch, as does a continuation byte with no lead before
  // it.
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2, value = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3, value = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4, value = c & 0x07, min = 0x10000;
  } else {
    out = kReplacementChar;
    return 1;
  }
  // Only the lead byte is used up when the text ends too early, so a trailing E2 82 yields two
  // replacement characters, one for each byte.
  if (at + length > text.size()) {
    out = kReplacementChar;
    return 1;
  }
  for (std::size_t i = 1; i < length; ++i) {
    auto next = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(next)) {
      out = kReplacementChar;
      return 1;
    }
    // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  // `min` is the smallest value that needs this many bytes, which catches overlong forms: E0 80 80
  // gives 0, below 0x800.
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    out = kReplacementChar;
    return 1;
  }
  out = value;
  return length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text, std::vector<std::uint32_t>* byte_offsets) {
  std::u32string out;
  // No code point takes less than one byte, so the byte count is an upper bound and the string
  // does not grow again.
  out.reserve(text.size());
  if (byte_offsets) byte_offsets->clear();
  for (std::size_t at = 0; at < text.size();) {
    char32_t c;
    std::size_t length = DecodeOne(text, at, c);
    if (byte_offsets) byte_offsets->push_back(static_cast<std::uint32_t>(at));
    out.push_back(c);
    at += length;
  }
  // With this closing entry, character i spans entries i to i + 1, the last character included.
  if (byte_offsets) byte_offsets->push_back(static_cast<std::uint32_t>(text.size()));
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Surrogates and values too large are replaced before encoding, so what is appended is
  // well-formed whatever the caller passes.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t c;
    std::size_t length = DecodeOne(text, at, c);
    // A genuine U+FFFD in the text decodes with length 3; a replaced byte with length 1.
    if (c == kReplacementChar && length == 1) return false;
    at += length;
  }
  return true;
}

std::string SanitizeUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  return EncodeUtf8(DecodeUtf8(text));
}

// Equals the length DecodeUtf8 would return, without building the string; a malformed byte counts
// as one.
std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    char32_t c;
    at += DecodeOne(text, at, c);
  }
  return count;
}

std::size_t PreviousBoundary(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  if (at == 0) return 0;
  // Walk forward from a safe point so that malformed bytes count as the single characters DecodeUtf8 makes.
  std::size_t start = at > 4 ? at - 4 : 0;
  while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
  // A byte that is not a continuation byte starts a character, since DecodeOne takes only
  // continuation bytes after a lead, so decoding from `start` stays in step with decoding from the
  // beginning. `previous` ends as the last start below `at`: in 61 C3 A9, both 3 and 2 give 1.
  std::size_t previous = start;
  for (std::size_t i = start; i < at;) {
    char32_t c;
    previous = i;
    i += DecodeOne(text, i, c);
  }
  return previous;
}

std::size_t NextBoundary(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  // Snap first: an offset inside a character moves to that character's end.
  std::size_t start = PreviousBoundary(text, at + 1);
  // In 61 C3 A9, offset 2 snaps back to 1 and the two-byte length leads to 3.
  char32_t c;
  return start + DecodeOne(text, start, c);
}

std::size_t ByteOffsetOfCodePoint(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < index && at < text.size(); ++i) {
    char32_t c;
    at += DecodeOne(text, at, c);
  }
  return at;
}

namespace {
// The boundary at or before `at`.
std::size_t Snap(std::string_view text, std::size_t at) {
  // The end is itself a boundary and needs its own case: PreviousBoundary clamps to the size and
  // would return the start of the last character.
  if (at >= text.size()) return text.size();
  return PreviousBoundary(text, at + 1);
}
}  // namespace

std::size_t InsertText(std::string& text, std::size_t caret, std::string_view insertion) {
  caret = Snap(text, caret);
  std::string clean = SanitizeUtf8(insertion);
  text.insert(caret, clean);
  // The caret moves by the cleaned length, which can exceed that of `insertion`: a lone FF becomes
  // the three bytes of U+FFFD.
  return caret + clean.size();
}

std::size_t Backspace(std::string& text, std::size_t caret) {
  caret = Snap(text, caret);
  // At offset 0 both ends are 0 and the erase removes nothing.
  std::size_t start = PreviousBoundary(text, caret);
  text.erase(start, caret - start);
  return start;
}

std::size_t DeleteForward(std::string& text, std::size_t caret) {
  caret = Snap(text, caret);
  // At the end of the text NextBoundary returns the size, so the erased range is empty.
  std::size_t end = NextBoundary(text, caret);
  text.erase(caret, end - caret);
  return caret;
}

}  // namespace ember::text
