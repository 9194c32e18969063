// UserSettingManager changes the player's settings for the settings and pause screens: each setter stores
// the value, asks for a debounced save and posts its event on the game's event bus with the new value.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

class UserSettingData;

class UserSettingManager : public Singleton<UserSettingManager> {
 public:
  void SetMusicSetting(bool on);
  void SetSoundFxSetting(bool on);
  void SetVibrationSetting(bool on);
  void SetEffectSetting(bool on);
  void SetDamageTextSetting(bool on);

 private:
  UserSettingData* Settings() const;

  DESCRIBE(UserSettingManager, ember::Component)
};

}  // namespace emberwall
