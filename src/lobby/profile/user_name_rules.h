// What a player may call themselves: 2 to 8 characters as the platform counts them (UTF-16 code units, so
// a character outside the basic plane counts twice). Nothing else is refused: the name is shown as plain
// text and stored as typed, never read as markup or a format.
#pragma once

#include <cstddef>
#include <string_view>

namespace emberwall {

inline constexpr std::size_t kMinUserNameLength = 2;
inline constexpr std::size_t kMaxUserNameLength = 8;

// UTF-16 code units of UTF-8 text; a malformed sequence counts as the one replacement character it shows as.
std::size_t Utf16Length(std::string_view utf8);
bool ValidateUsername(std::string_view name);

}  // namespace emberwall
