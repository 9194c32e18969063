// The ids by which the game asks for sounds: one-shot sound ids and button click kinds come with the sound
// table, the screen music kinds with the theme table; toggles have click kinds of their own. The numbers are
// stored in tables, so they never change.
#pragma once

#include "config/audio_global_data_config.h"
#include "config/game_theme_global_data_config.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EToggleAudioType, None = 1, Click = 2, Close = 3, Purchase = 4, Claim = 5)

}  // namespace emberwall
