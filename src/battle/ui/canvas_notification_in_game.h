// The notice layer over the gameplay screen: the short refusals (not enough coins, a full board, not enough
// spirit, a mythic that cannot be summoned, not enough resources, cards refreshed, a refunded spin), the
// start banner, the wave timer and the wave list, the boss warning, the boss-cleared banner, the mythic
// summon moment and the row of mythic heroes the board can make. It routes the run's wave events to those
// widgets. Taps pass through it to the board, except on the notices that have buttons.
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

class UINotifyBossClear;
class UINotifyMythicHero;
class UINotifyMythicHeroCanMerge;
class UINotifyStartGame;
class UINotificationGolemChallenge;
class UIBloodPathDebuffViews;
struct BloodPathDebuffDataConfig;
class UINotifyText;
class UINotifyWarningBoss;
class UINotifyWave;
class UIWaveProgress;
class UIWaveTimer;

EMBER_ENUM(EInGameNotificationType, None = 0, BossAppeared = 1, NotEnoughCoinToSummon = 2, IsFullSlot = 3,
           IsNotEnoughSoulToSpin = 4)

struct EnemySpawnProfileDataConfig;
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
  ember::Ref<UINotifyWarningBoss> uiNotifyWarningBoss;
  ember::Ref<UINotifyBossClear> uiNotifyBossClear;
  ember::Ref<UINotifyMythicHero> uiNotifyMythicHero;
  ember::Ref<UINotifyStartGame> uiNotifyStartGame;
  ember::Ref<UIWaveTimer> uiWaveTimer;
  ember::Ref<UIWaveProgress> uiWaveProgress;
  ember::Ref<UINotifyWave> uiNotifyFloor;
  ember::Ref<UINotifyMythicHeroCanMerge> uiNotifyMythicHeroCanMergePrefab;
  ember::Ref<ember::Node> containerMythicHeroCanMerge;
  int maxNotifyMythicHeroCanMerge = 3;
  ember::Ref<UINotificationGolemChallenge> uiNotificationGolemChallenge;
  ember::Ref<UIBloodPathDebuffViews> uiBloodPathDebuffViews;  // optional; hidden outside the blood path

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
  void ShowNotifyBossAppeared(const EnemySpawnProfileDataConfig& profile);
  void ShowNotifyStartGame();
  void HideNotifyStartGame();
  // The boss's time limit; `onEnd`, when given, runs once the time is up.
  void SetBossCountDown(float seconds, std::function<void()> onEnd = nullptr);
  void StopBossCountDown();
  void PauseCounter(bool paused);
  // Shows or hides the wave timer.
  void ChangeWaveTimerState(bool show);
  void ShowNotifyMythicHero(const std::string& mythicId, std::function<void()> onAnimationComplete);
  void ShowNotifyMythicHeroTutorial(std::function<void()> onAnimationComplete);
  // The second gameplay tutorial's golem challenge: no countdown, the tutorial table's golem.
  void ShowNotifyGolemChallengeTutorial();
  // The mythics whose recipe is complete, every owned mythic's progress 0..1, and the favourite (listed
  // last). Before the second gameplay tutorial is done the row keeps what it shows.
  void ShowNotifyMythicHeroCanMerges(const std::vector<std::string>& mergeableIds,
                                     const std::map<std::string, float>& percents,
                                     const std::string& favoriteMythicId);
  void ShowNotifyBossClear(int spirit, int bossWave);
  // Fills the debuff row with the run's blood-path debuffs and shows it.
  void ShowDebuff(const std::vector<const BloodPathDebuffDataConfig*>& debuffs);
  void StartWaveProgress(const SubChapterWaveDataConfig& sub_chapter);
  const std::vector<ember::Ref<UINotifyMythicHeroCanMerge>>& MythicHeroCanMerges() const {
    return uiNotifyMythicHeroCanMerges;
  }

  void CleanUp() override;

 protected:
  void OnDestroy() override { UnregisterListeners(); }

 private:
  void HandleEventNextWave(const std::any& payload);
  void HandleEventNextWaveProfile(const std::any& payload);
  void HandleEventShowGolemChallenge(const std::any& payload);

  std::vector<ember::Ref<UINotifyMythicHeroCanMerge>> uiNotifyMythicHeroCanMerges;
  bool _isRegisteredListeners = false;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> _listeners;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasNotificationInGame, UICanvas, maxNotifyMythicHeroCanMerge)
};

}  // namespace emberwall
