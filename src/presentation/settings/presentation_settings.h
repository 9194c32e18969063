// The player's settings that sound and effects follow, as observable values: true means the feature is on
// (music plays, effects show). The save's wiring keeps these in step with the saved settings; until it runs
// they hold the defaults of a new save. Services read them when they start and follow every change.
#pragma once

#include "config/game_theme_global_data_config.h"
#include "engine/core/property.h"

namespace emberwall {

struct PresentationSettings {
  ember::Property<bool> musicSetting{true};
  ember::Property<bool> soundFxSetting{true};
  ember::Property<bool> effectSetting{true};
  ember::Property<EGameThemeType> themeSetting{EGameThemeType::Default};

  // The process's one set.
  static PresentationSettings& Current();
};

}  // namespace emberwall
