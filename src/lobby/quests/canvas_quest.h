// The quest screen: the Daily, Weekly and Achievement tabs, each one panel made on its tab's first opening
// and kept. The tabs' red dots follow the quest events; every opening redraws the kept panels and the dots,
// so what the player did in the lobby since the last opening shows.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_tab_group.h"

namespace emberwall {

class UINotification;
class UIQuestSector;
class UIDailyQuestSector;
class UIWeeklyQuestSector;
class UIAchievementSector;

class CanvasQuest final : public UICanvas {
 public:
  ETabQuest currentTab = ETabQuest::None;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<UITabQuestGroupButton> tabGroupButton;
  ember::Ref<ember::Node> uiDailyQuestSectorPrefab;
  ember::Ref<ember::Node> uiWeeklyQuestSectorPrefab;
  ember::Ref<ember::Node> uiAchievementSectorPrefab;
  ember::Ref<UIDailyQuestSector> uiDailyQuestSector;
  ember::Ref<UIWeeklyQuestSector> uiWeeklyQuestSector;
  ember::Ref<UIAchievementSector> uiAchievementSector;
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<ember::ui::Label> txtTitle;
  std::vector<ember::Ref<UINotification>> dailyQuestNotifications;
  std::vector<ember::Ref<UINotification>> weeklyQuestNotifications;
  std::vector<ember::Ref<UINotification>> achievementNotifications;

  void OnInit() override;
  // Redraws the kept panels and the tabs' dots.
  void Open() override;
  void BackKey() override { CloseDirectly(); }

  void SetupTabGroupButton();
  void TabGroupOpenTab(ETabQuest tab);
  void OnOpenTab(ETabQuest tab);
  void HandleEventDailyQuestUpdated(bool hasReward);
  void HandleEventWeeklyQuestUpdated(bool hasReward);
  void HandleEventAchievementUpdated(bool hasReward);
  void HandleEventClaimedDailyQuestReward();
  void HandleEventClaimedWeeklyQuestReward();

  DESCRIBE(CanvasQuest, UICanvas, btnClose, tabGroupButton, uiDailyQuestSectorPrefab,
           uiWeeklyQuestSectorPrefab, uiAchievementSectorPrefab, tfContainer, txtTitle,
           dailyQuestNotifications, weeklyQuestNotifications, achievementNotifications)

 private:
  template <typename Sector>
  void OpenSector(ember::Ref<Sector>& instance, const ember::Ref<ember::Node>& prefab,
                  std::vector<UIQuestSector*> others);
  void RefreshBadges();
  bool inited_ = false;
};

}  // namespace emberwall
