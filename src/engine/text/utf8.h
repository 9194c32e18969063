// UTF-8 as the game's strings hold it: decoding that never fails (every malformed byte becomes U+FFFD),
// and the small editing steps a text field needs. Offsets are in bytes and always land on code point
// boundaries, so a caret can never split a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ember::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes `text`. Overlong forms, surrogates, values past U+10FFFF and truncated sequences each become one
// U+FFFD, and decoding resumes at the next byte that can start a character. When `byte_offsets` is given it
// receives, for each decoded code point, the byte offset where it starts, plus a final entry of text.size().
std::u32string DecodeUtf8(std::string_view text, std::vector<std::uint32_t>* byte_offsets = nullptr);
void AppendUtf8(std::string& out, char32_t code_point);
std::string EncodeUtf8(std::u32string_view text);

bool IsValidUtf8(std::string_view text);
// The same text with every malformed sequence replaced by U+FFFD; valid text comes back unchanged.
std::string SanitizeUtf8(std::string_view text);
std::size_t CodePointCount(std::string_view text);

// Boundaries: the start of the code point before / after byte offset `at` (clamped to the text).
std::size_t PreviousBoundary(std::string_view text, std::size_t at);
std::size_t NextBoundary(std::string_view text, std::size_t at);
// Byte offset of code point number `index` (text.size() past the end).
std::size_t ByteOffsetOfCodePoint(std::string_view text, std::size_t index);

// Inserts `insertion` (sanitised) at the boundary at or before `caret`; returns the caret after the
// insertion.
std::size_t InsertText(std::string& text, std::size_t caret, std::string_view insertion);
// Removes the code point before `caret`; returns the new caret. Nothing happens at the start.
std::size_t Backspace(std::string& text, std::size_t caret);
// Removes the code point after `caret`; returns the caret, unchanged but snapped to a boundary.
std::size_t DeleteForward(std::string& text, std::size_t caret);

}  // namespace ember::text
