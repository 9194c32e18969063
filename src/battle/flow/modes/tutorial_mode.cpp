// The two tutorials: the first one's battlefield, a reduced run screen, no artifacts.
#include "battle/flow/tutorial_level_manager.h"
#include "battle/waves/mode_mob_managers.h"
#include "foundation/game_modes.h"

namespace emberwall {
namespace {

constexpr GameModeRecord Tutorial(EGamePlayMode mode) {
  return {
      .mode = mode,
      .level = &TutorialLevelManager::StaticType,
      .mob = &TutorialMobManager::StaticType,
      .tutorial = true,
      .raidHealthBar = true,
  };
}

const GameModeRegistration kTutorial(Tutorial(EGamePlayMode::Tutorial));
const GameModeRegistration kTutorial2(Tutorial(EGamePlayMode::Tutorial2));

}  // namespace
}  // namespace emberwall
