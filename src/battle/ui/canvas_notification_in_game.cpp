#include "battle/ui/canvas_notification_in_game.h"

#include <stdexcept>

#include "battle/ui/ui_notification_golem_challenge.h"
#include "battle/ui/ui_notify_text.h"
#include "battle/waves/golem_challenge_manager.h"
#include "config/audio_global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/core/type_info.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {
namespace {

void ShowText(const ember::Ref<UINotifyText>& text) {
  if (UINotifyText* found = text.Get()) found->Show();
}

void PlaySound(EAudioType sound) {
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(sound);
}

}  // namespace

void CanvasNotificationInGame::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasNotificationInGame;
  info.fields.push_back(MakeField<&C::uiNotifyTextCoin>("uiNotifyTextCoin", true));
  info.fields.push_back(MakeField<&C::uiNotificationGolemChallenge>("uiNotificationGolemChallenge", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextHero>("uiNotifyTextHero", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextSoul>("uiNotifyTextSoul", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextMythicCantSummon>("uiNotifyTextMythicCantSummon", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextCardRefresh>("uiNotifyTextCardRefresh", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextNotEnoughResource>("uiNotifyTextNotEnoughResource", true));
  info.fields.push_back(MakeField<&C::uiNotifyFullSlotRefund>("uiNotifyFullSlotRefund", true));
}

void CanvasNotificationInGame::RegisterListeners() {
  if (_isRegisteredListeners) return;
  _isRegisteredListeners = true;
  EventDispatcher& events = EventDispatcher::Instance();
  auto listen = [&](EventID id, void (CanvasNotificationInGame::*handler)(const std::any&)) {
    ember::Ref<CanvasNotificationInGame> self(this);
    _listeners.emplace_back(id, events.RegisterListener(id, [self, handler](const std::any& payload) {
      if (CanvasNotificationInGame* screen = self.Get()) (screen->*handler)(payload);
    }));
  };
  listen(EventID::NextWave, &CanvasNotificationInGame::HandleEventNextWave);
  listen(EventID::NextWaveProfile, &CanvasNotificationInGame::HandleEventNextWaveProfile);
  listen(EventID::ShowGolemChallenge, &CanvasNotificationInGame::HandleEventShowGolemChallenge);
}

void CanvasNotificationInGame::UnregisterListeners() {
  if (!_isRegisteredListeners) return;
  _isRegisteredListeners = false;
  for (const auto& [id, handle] : _listeners) EventDispatcher::Instance().RemoveListener(id, handle);
  _listeners.clear();
}

void CanvasNotificationInGame::CleanUp() {
  UICanvas::CleanUp();
  UnregisterListeners();
}

void CanvasNotificationInGame::ShowNotify(EInGameNotificationType notificationType) {
  switch (notificationType) {
    case EInGameNotificationType::None: return;
    case EInGameNotificationType::NotEnoughCoinToSummon: ShowNotifyCoin(); return;
    case EInGameNotificationType::IsFullSlot: ShowNotifyFullHeroSlot(); return;
    case EInGameNotificationType::IsNotEnoughSoulToSpin: ShownotifySoul(); return;
    default: throw std::out_of_range("notificationType");
  }
}

void CanvasNotificationInGame::ShowNotifyCoin() { ShowText(uiNotifyTextCoin); }
void CanvasNotificationInGame::ShowNotifyFullHeroSlot() { ShowText(uiNotifyTextHero); }
void CanvasNotificationInGame::ShownotifySoul() { ShowText(uiNotifyTextSoul); }
void CanvasNotificationInGame::ShowNotifyCantSummonMythic() { ShowText(uiNotifyTextMythicCantSummon); }
void CanvasNotificationInGame::ShowNotifyCardRefresh() { ShowText(uiNotifyTextCardRefresh); }
void CanvasNotificationInGame::ShowNotifyNotEnoughResources() { ShowText(uiNotifyTextNotEnoughResource); }
void CanvasNotificationInGame::ShowNotifyFullSlotRefund() { ShowText(uiNotifyFullSlotRefund); }

// TODO(run-notices): the wave timer widget.
void CanvasNotificationInGame::ChangeWaveTimerState(bool) {}

void CanvasNotificationInGame::HandleEventNextWave(const std::any& payload) {
  if (!std::any_cast<const EnemyWaveDataConfig*>(&payload)) return;
  // TODO(run-notices): the wave list, the wave timer and the golem challenge offer of the wave.
  PlaySound(EAudioType::WaveStart);
}

void CanvasNotificationInGame::HandleEventNextWaveProfile(const std::any& payload) {
  const auto* profile = std::any_cast<EnemySpawnProfileDataConfig>(&payload);
  if (!profile) return;
  // TODO(run-notices): the wave timer takes the profile; a boss profile shows the boss warning.
  if (profile->IsBossWave()) PlaySound(EAudioType::WaveProfileBoss);
}

void CanvasNotificationInGame::HandleEventShowGolemChallenge(const std::any& payload) {
  const auto* offer = std::any_cast<GolemChallengeData>(&payload);
  UINotificationGolemChallenge* widget = uiNotificationGolemChallenge.Get();
  if (offer && widget) widget->Setup(*offer);
}

}  // namespace emberwall
