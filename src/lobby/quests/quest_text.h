// Texts of the quest and codex screens.
#pragma once

#include <string>
#include <string_view>

namespace emberwall {

// The text with its first "{0}" replaced by the value.
inline std::string FillFirstArg(std::string_view text, std::string_view value) {
  std::string filled(text);
  if (const std::size_t at = filled.find("{0}"); at != std::string::npos) filled.replace(at, 3, value);
  return filled;
}

}  // namespace emberwall
