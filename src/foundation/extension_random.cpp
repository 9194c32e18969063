/*
 * Turns hand-written text into trimmed pieces and enum values, and enum names back into readable
 * words. SplitPieces cuts and trims, and ParseEnumPiece reads one piece as a number or as names
 * looked up in the table. The pieces are views into the caller's text, which must outlive them.
 */
#include "foundation/extension_random.h"

namespace emberwall::detail {

std::string_view TrimSpace(std::string_view text) {
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Empty pieces dropped, each trimmed.
std::vector<std::string_view> SplitPieces(std::string_view input, std::string_view separator) {
  std::vector<std::string_view> pieces;
  if (input.empty()) return pieces;
  if (separator.empty()) {
    pieces.push_back(TrimSpace(input));
    return pieces;
  }
  while (true) {
    std::size_t at = input.find(separator);
    std::string_view piece = input.substr(0, at);
    // Emptiness is tested before trimming, so a piece of blanks stays as an empty view;
    // ParseEnumPiece answers it with nullopt.
    if (!piece.empty()) pieces.push_back(TrimSpace(piece));
    // Must leave before the cut below, since npos plus the separator's length would wrap around.
    if (at == std::string_view::npos) break;
    input.remove_prefix(at + separator.size());
  }
  return pieces;
}

std::optional<std::int64_t> ParseEnumPiece(const EnumTable& table, std::string_view piece, bool ignore_case) {
  piece = TrimSpace(piece);
  if (piece.empty()) return std::nullopt;
  if ((piece.front() >= '0' && piece.front() <= '9') || piece.front() == '-' || piece.front() == '+') {
    std::int64_t value = 0;
    // from_chars takes a minus sign but no plus.
    std::string_view digits = piece.front() == '+' ? piece.substr(1) : piece;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
      throw std::out_of_range("enum value out of range: " + std::string(piece));
    // The number is not checked against the table, and trailing text such as "3x" or "1,2" gives
    // nullopt.
    if (error == std::errc() && end == digits.data() + digits.size()) return value;
    return std::nullopt;
  }
  std::int64_t bits = 0;
  while (true) {
    std::size_t comma = piece.find(',');
    std::string_view name = TrimSpace(piece.substr(0, comma));
    auto value = EnumValueOf(table, name, ignore_case);
    // One unknown name discards the whole piece, bits already gathered included.
    if (!value) return std::nullopt;
    bits |= *value;
    if (comma == std::string_view::npos) break;
    piece.remove_prefix(comma + 1);
  }
  return bits;
}

// A space before every capital that follows a letter, digit or underscore.
std::string ReadableName(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (i > 0 && c >= 'A' && c <= 'Z') {
      char before = name[i - 1];
      // Capitals in a row are split too: "HP2Max" becomes "H P2 Max".
      bool word = (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z') ||
                  (before >= '0' && before <= '9') || before == '_';
      if (word) out.push_back(' ');
    }
    out.push_back(c);
  }
  return std::string(TrimSpace(out));
}

}  // namespace emberwall::detail
