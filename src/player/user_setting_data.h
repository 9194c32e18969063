// The player's choices: lobby theme, language, and five switches that are true while the feature is on
// (sound effects, music, vibration, visual effects, floating damage numbers). Screens that show a "mute" or
// "hide" toggle show the negation. Audio and the localisation subscribe to the values.
#pragma once

#include "config/game_theme_global_data_config.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "foundation/game_enums.h"

namespace emberwall {

class UserSettingData {
 public:
  void Initialize();
  void SetMusicSetting(bool on) { musicSetting.Set(on); }
  void SetSoundFxSetting(bool on) { soundFxSetting.Set(on); }
  void SetVibrationSetting(bool on) { vibrationSetting.Set(on); }
  void SetEffectSetting(bool on) { effectSetting.Set(on); }
  void SetDamageTextSetting(bool on) { damageTextSetting.Set(on); }

  ember::Property<EGameThemeType> themeSetting{EGameThemeType::Default};
  ember::Property<ELanguage> languageSetting{ELanguage::None};
  ember::Property<bool> soundFxSetting{true};
  ember::Property<bool> musicSetting{true};
  ember::Property<bool> vibrationSetting{true};
  ember::Property<bool> effectSetting{true};
  ember::Property<bool> damageTextSetting{true};

  DESCRIBE(UserSettingData, void, themeSetting, languageSetting, soundFxSetting, musicSetting,
           vibrationSetting, effectSetting, damageTextSetting)
};

}  // namespace emberwall
