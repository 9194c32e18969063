// The music of each game theme: lobby, runs, a won and a lost level, the recruit screen and the dragon fight.
// The player picks the theme in the settings; a `Default` row is needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EGameThemeType, None = 0, Default = 1, Christmas = 2)
EMBER_ENUM(EAudioGameThemeType, None = 0, MainMenu = 1, GamePlay = 2, LevelComplete = 3, LevelFailed = 4,
           Recruit = 5, DragonFight = 6)

struct MusicThemeDataConfig {
  std::string acMainMenu;  // sound ids
  std::string acGamePlay;
  std::string acLevelComplete;
  std::string acLevelFail;
  std::string acRecruit;
  std::string acDragonFight;

  DESCRIBE(MusicThemeDataConfig, void, acMainMenu, acGamePlay, acLevelComplete, acLevelFail, acRecruit,
           acDragonFight)
};

struct GameThemeDataConfig {
  EGameThemeType gameTheme = EGameThemeType::None;
  MusicThemeDataConfig gameThemeMusic;

  // Empty for None or any other value.
  std::string GetAudioClip(EAudioGameThemeType gameThemeType) const;

  DESCRIBE(GameThemeDataConfig, void, gameTheme, gameThemeMusic)
};

class GameThemeGlobalDataConfig final : public GlobalDataConfig {
 public:
  GameThemeDataConfig defaultGameThemeDataConfig;
  std::vector<GameThemeDataConfig> gameThemeDataConfigs;

  std::string_view SheetLoadName() const override { return "GameThemeGlobalDataConfig"; }

  const std::vector<GameThemeDataConfig>& GameThemeDataConfigs() const { return gameThemeDataConfigs; }
  const GameThemeDataConfig* GetGameThemeDataConfig(EGameThemeType gameThemeType) const;

  DESCRIBE(GameThemeGlobalDataConfig, void, defaultGameThemeDataConfig, gameThemeDataConfigs)
};

}  // namespace emberwall
