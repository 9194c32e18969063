// The notice layer over the gameplay screen: the short refusals (not enough coins, a full board, not enough
// spirit, a mythic that cannot be summoned, not enough resources, cards refreshed, a refunded spin) and the
// run's wave events routed to the wave widgets. Taps pass through it to the board.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/event_dispatcher.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UINotificationGolemChallenge;
class UINotifyText;

EMBER_ENUM(EInGameNotificationType, None = 0, BossAppeared = 1, NotEnoughCoinToSummon = 2, IsFullSlot = 3,
           IsNotEnoughSoulToSpin = 4)

struct SubChapterWaveDataConfig;

class CanvasNotificationInGame final : public UICanvas {
 public:
  ember::Ref<UINotifyText> uiNotifyTextCoin;
  ember::Ref<UINotifyText> uiNotifyTextHero;
  ember::Ref<UINotifyText> uiNotifyTextSoul;
  ember::Ref<UINotifyText> uiNotifyTextMythicCantSummon;
  ember::Ref<UINotifyText> uiNotifyTextCardRefresh;
  ember::Ref<UINotifyText> uiNotifyTextNotEnoughResource;
  ember::Ref<UINotifyText> uiNotifyFullSlotRefund;
  ember::Ref<UINotificationGolemChallenge> uiNotificationGolemChallenge;

  // Once; later calls do nothing.
  void RegisterListeners();
  void UnregisterListeners();
  bool IsRegisteredListeners() const { return _isRegisteredListeners; }

  // Throws std::out_of_range for BossAppeared and values outside the enumeration.
  void ShowNotify(EInGameNotificationType notificationType);
  void ShowNotifyCoin();
  void ShowNotifyFullHeroSlot();
  void ShownotifySoul();
  void ShowNotifyCantSummonMythic();
  void ShowNotifyCardRefresh();
  void ShowNotifyNotEnoughResources();
  void ShowNotifyFullSlotRefund();
  // Shows or hides the wave timer.
  void ChangeWaveTimerState(bool show);

  // TODO(in-run-screens): the mythic banner and offer, the start notice and the wave progress. Until then the
  // banner ends at once and the others show nothing.
  void ShowNotifyMythicHero(const std::string& mythicId, std::function<void()> onAnimationComplete) {
    if (onAnimationComplete) onAnimationComplete();
  }
  // The mythics whose recipe is complete, every owned mythic's progress 0..1, and the favourite (listed
  // last).
  void ShowNotifyMythicHeroCanMerges(const std::vector<std::string>& mergeableIds,
                                     const std::map<std::string, float>& percents,
                                     const std::string& favoriteMythicId) {}
  void ShowNotifyStartGame() {}
  void HideNotifyStartGame() {}
  void StartWaveProgress(const SubChapterWaveDataConfig& sub_chapter) {}

  void CleanUp() override;

 protected:
  void OnDestroy() override { UnregisterListeners(); }

 private:
  void HandleEventNextWave(const std::any& payload);
  void HandleEventNextWaveProfile(const std::any& payload);
  void HandleEventShowGolemChallenge(const std::any& payload);

  bool _isRegisteredListeners = false;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> _listeners;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasNotificationInGame, UICanvas)
};

}  // namespace emberwall
