// The managers the shipped scenes hold, for tests. A test that needs a run's or the lobby's manager takes
// it from the template its scene includes, as the game does, and never makes its own: a manager the game
// lacks then fails the test too.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall::testing {

// The shipped template folder, found from the working folder upwards, as tests run inside the build tree.
inline std::filesystem::path ShippedTemplatesFolder() {
  for (auto dir = std::filesystem::current_path(); dir != dir.parent_path(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "assets/templates")) return dir / "assets/templates";
  }
  return "assets/templates";
}

// One catalogue of the shipped templates for the whole test program.
inline ember::Templates& ShippedTemplates() {
  static ember::Templates templates(ShippedTemplatesFolder().string());
  return templates;
}

// The run's managers as the gameplay scene holds them, under `scene`. The run's pools (and so the summon
// trails) are made from the shipped templates, unless the test has set its own.
inline ember::Node& PlaceRunManagers(ember::Node& scene) {
  if (!PoolManager::Templates()) PoolManager::SetTemplates(&ShippedTemplates());
  return ShippedTemplates().Instantiate("Manager/RunManagers", scene);
}

// The lobby's managers as the lobby scene holds them, under `scene`.
inline ember::Node& PlaceLobbyManagers(ember::Node& scene) {
  return ShippedTemplates().Instantiate("Manager/LobbyManagers", scene);
}

}  // namespace emberwall::testing
