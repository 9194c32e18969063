/*
 * Measures a name by decoding its UTF-8 and holds the result against both limits.
 */
#include "lobby/profile/user_name_rules.h"

#include "engine/text/utf8.h"

namespace emberwall {

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  // Four emoji count 8 and fit; five count 10.
  for (char32_t c : ember::text::DecodeUtf8(utf8)) units += c >= 0x10000 ? 2 : 1;
  return units;
}

bool ValidateUsername(std::string_view name) {
  const std::size_t length = Utf16Length(name);
  return length >= kMinUserNameLength && length <= kMaxUserNameLength;
}

}  // namespace emberwall
