/*
 * Resets the stored settings through each property's Set, to the same values the header gives a
 * fresh object.
 */
#include "player/user_setting_data.h"

namespace emberwall {

void UserSettingData::Initialize() {
  themeSetting.Set(EGameThemeType::Default);
  languageSetting.Set(ELanguage::None);
  soundFxSetting.Set(true);
  musicSetting.Set(true);
  vibrationSetting.Set(true);
  effectSetting.Set(true);
  damageTextSetting.Set(true);
}

}  // namespace emberwall
