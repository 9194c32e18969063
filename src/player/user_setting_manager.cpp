/*
 * Funnels the five switches through one template; the setters differ only in the reason text,
 * event id and member function they pass. Settings() finds the target in the loaded user data on
 * every call, so no pointer is held here that could outlive a replaced save.
 */
#include "player/user_setting_manager.h"

#include <any>

#include "foundation/event_dispatcher.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {
namespace {

template <typename Set>
void Change(UserSettingData* settings, bool on, const char* reason, EventID event, Set set) {
  // Without user data or a settings section the change is dropped whole: nothing is stored, marked
  // or posted.
  if (!settings) return;
  (settings->*set)(on);
  // The value is already stored here, so a listener reading the settings finds the new one.
  UserDataManager::Ins().MarkDirty(reason);
  // The payload is a bool inside std::any; listeners must cast to exactly bool.
  EventDispatcher::Instance().PostEvent(event, std::any(on));
}

}  // namespace

UserSettingData* UserSettingManager::Settings() const {
  UserData* data = UserDataManager::Ins().GetUserData();
  return data ? data->SettingData.get() : nullptr;
}

void UserSettingManager::SetMusicSetting(bool on) {
  Change(Settings(), on, "SetMusicSetting", EventID::MusicSettingChanged, &UserSettingData::SetMusicSetting);
}
void UserSettingManager::SetSoundFxSetting(bool on) {
  Change(Settings(), on, "SetSoundFxSetting", EventID::SfxSettingChanged,
         &UserSettingData::SetSoundFxSetting);
}
void UserSettingManager::SetVibrationSetting(bool on) {
  Change(Settings(), on, "SetVibrationSetting", EventID::VibrationSettingChanged,
         &UserSettingData::SetVibrationSetting);
}
void UserSettingManager::SetEffectSetting(bool on) {
  Change(Settings(), on, "SetEffectSetting", EventID::EffectSettingChanged,
         &UserSettingData::SetEffectSetting);
}
void UserSettingManager::SetDamageTextSetting(bool on) {
  Change(Settings(), on, "SetDamageTextSetting", EventID::DamageTextSettingChanged,
         &UserSettingData::SetDamageTextSetting);
}

}  // namespace emberwall
