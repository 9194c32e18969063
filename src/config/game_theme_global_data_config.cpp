/*
 * Maps a theme and a screen to a sound id, in two steps: the table finds the theme's row, then the
 * row picks the clip. The content rule uses the same row lookup.
 */
#include "config/game_theme_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(GameThemeConfig, GameThemeGlobalDataConfig, "GameThemeGlobalDataConfig", AtStart, 15)

std::string GameThemeDataConfig::GetAudioClip(EAudioGameThemeType gameThemeType) const {
  switch (gameThemeType) {
    case EAudioGameThemeType::MainMenu: return gameThemeMusic.acMainMenu;
    case EAudioGameThemeType::GamePlay: return gameThemeMusic.acGamePlay;
    case EAudioGameThemeType::LevelComplete: return gameThemeMusic.acLevelComplete;
    case EAudioGameThemeType::LevelFailed: return gameThemeMusic.acLevelFail;
    case EAudioGameThemeType::Recruit: return gameThemeMusic.acRecruit;
    case EAudioGameThemeType::DragonFight: return gameThemeMusic.acDragonFight;
    default: return {};
  }
}

const GameThemeDataConfig* GameThemeGlobalDataConfig::GetGameThemeDataConfig(
    EGameThemeType gameThemeType) const {
  // The first row wins when a theme is listed twice. The pointer leads into this table's own
  // vector, so it must not outlive those rows.
  for (const GameThemeDataConfig& row : gameThemeDataConfigs) {
    if (row.gameTheme == gameThemeType) return &row;
  }
  // A theme without a row gives null; defaultGameThemeDataConfig is not tried in its place.
  return nullptr;
}

TABLE_RULE(ThemesHaveDefault) {
  const auto* themes = tables.Get<GameThemeGlobalDataConfig>("GameThemeGlobalDataConfig");
  if (themes && !themes->GetGameThemeDataConfig(EGameThemeType::Default)) {
    report.Problem("GameThemeGlobalDataConfig.json", "gameThemeDataConfigs", "expected a Default theme");
  }
}

}  // namespace emberwall
