// The baked sounds folder (EMBERWALL_ASSETS/sounds) for the tests that play the shipped sounds; empty when
// the baked assets are not there, so that such a test can skip.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace emberwall::testing {

inline std::filesystem::path BakedSounds() {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets) return {};
  std::filesystem::path sounds = std::filesystem::path(assets) / "sounds";
  return std::filesystem::exists(sounds / "manifest.json") ? sounds : std::filesystem::path();
}

}  // namespace emberwall::testing
