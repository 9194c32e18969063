/*
 * Asks the platform for one vibration once the player's save shows that the setting is on.
 */
#include "presentation/camera/haptic_manager.h"

#include "engine/core/engine.h"
#include "platform/platform_services.h"
#include "platform/vibration.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_setting_data.h"

namespace emberwall {

void HapticManager::Init() { Singleton::Init(); }

bool HapticManager::PlayHaptic() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  // Tested from the outside in, since each level may be absent; a missing one counts as off.
  if (!data || !data->SettingData || !data->SettingData->vibrationSetting.Value()) return false;
  return ember::Engine::Current().Service<ember::platform::PlatformServices>().Vibrator().Vibrate(
      kVibrationMs);
}

}  // namespace emberwall
