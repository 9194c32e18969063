// The game's own fonts.json, loaded once for every text test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/text/font_library.h"

namespace ember::text::testing {

// The baked copy when the build has one, else the source file found from the working folder upwards.
inline std::filesystem::path FontsJson() {
  if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
    std::filesystem::path path = std::filesystem::path(baked) / "fonts.json";
    if (std::filesystem::exists(path)) return path;
  }
  for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "assets/fonts.json")) return dir / "assets/fonts.json";
    if (dir == dir.parent_path()) break;
  }
  return "assets/fonts.json";
}

inline FontLibrary& Fonts() {
  static std::unique_ptr<FontLibrary> fonts = FontLibrary::Load(FontsJson());
  return *fonts;
}

}  // namespace ember::text::testing
