// The managers the shipped scenes hold, for tests. A test that needs a run's or the lobby's manager takes
// it from the template its scene includes, as the game does, and never makes its own: a manager the game
// lacks then fails the test too.
#pragma once

#include <filesystem>
#include <string>

#include "battle/flow/game_manager.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/scene/sprite_renderer.h"
#include "lobby/shop/battle_pass_manager.h"
#include "lobby/shop/iap_3_level_manager.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "player/user_data_manager.h"
#include "player/user_login_service.h"
#include "player/user_setting_manager.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/haptic_manager.h"
#include "presentation/pools/pool_manager.h"
#include "shell/startup/scene_handler.h"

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

// The process's services that start-up places before any scene loads, those that the test has not placed
// itself, on a node of their own as start-up holds them, not yet initialised: what a run's or the lobby's
// managers lean on. A test that gives a service its own tables or data takes it with `Service<T>()`.
inline void PlaceStartupServices() {
  ember::Engine& engine = ember::Engine::Current();
  ember::Node* services = nullptr;
  auto place = [&]<typename T>() {
    if (T::Find()) return;
    if (!services) services = &engine.Persistent().AddChild("StartupServices");
    services->AddComponent<T>();
  };
  place.template operator()<GlobalDataConfigLoader>();
  place.template operator()<UserDataManager>();
  place.template operator()<UserSettingManager>();
  place.template operator()<UserLoginService>();
  place.template operator()<BattlePassManager>();
  place.template operator()<IAPOfferUnlockManager>();
  place.template operator()<IAP3LevelManager>();
  place.template operator()<SceneHandler>();
  place.template operator()<GameManager>();
  place.template operator()<AudioMixerManager>();
  place.template operator()<HapticManager>();
}

// The placed manager T, or a new one on the start-up services' node when none is placed yet: for a test that
// builds only part of a scene and stands in for the owner that would have placed T.
template <typename T>
T& Placed() {
  if (T* found = T::Find()) return *found;
  ember::Engine& engine = ember::Engine::Current();
  return engine.Persistent().AddChild(std::string(ember::TypeOf<T>().name)).template AddComponent<T>();
}

// The placed service T, or a new one on `parent` when none is placed yet.
template <typename T>
T& Service(ember::Node& parent, const char* name) {
  if (T* found = T::Find()) return *found;
  return parent.AddChild(name).template AddComponent<T>();
}

// The run's managers as the gameplay scene holds them, under `scene`, and the start-up services they lean on.
// The run's pools (and so the summon trails) are made from the shipped templates, unless the test has set its
// own.
inline ember::Node& PlaceRunManagers(ember::Node& scene) {
  PlaceStartupServices();
  if (!PoolManager::Templates()) PoolManager::SetTemplates(&ShippedTemplates());
  return ShippedTemplates().Instantiate("Manager/RunManagers", scene);
}

// The lobby's managers as the lobby scene holds them, under `scene`, and the start-up services they lean on.
inline ember::Node& PlaceLobbyManagers(ember::Node& scene) {
  PlaceStartupServices();
  return ShippedTemplates().Instantiate("Manager/LobbyManagers", scene);
}

}  // namespace emberwall::testing
