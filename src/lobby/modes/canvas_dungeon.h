// The dungeon hub: the lobby's door to the game modes, with two tabs. Adventure carries the banners of the
// blood path, the boss raid and the infinity tower; Daily those of the two daily gates. A tab's content is
// made from its template the first time the tab is chosen and kept after; the hub itself is made once per
// lobby scene and opens on Adventure. The mode screens reopen it on their own tab when they close; on a hub
// made by that very opening the call comes before OnInit, does nothing, and the hub opens on Adventure.
#pragma once

#include <vector>

#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/ui_tab_group.h"

namespace ember::ui {
class Button;
}

namespace emberwall {

class BloodPathData;

// A tab's content; its template carries the banners.
class UITabDungeon : public UIComponent {
 public:
  virtual void ResetScrollbar() {}
  DESCRIBE(UITabDungeon, UIComponent)
};

class UITabDungeonAdventure final : public UITabDungeon {
  DESCRIBE(UITabDungeonAdventure, UITabDungeon)
};

class UITabDungeonDaily final : public UITabDungeon {
  DESCRIBE(UITabDungeonDaily, UITabDungeon)
};

class CanvasDungeon final : public UICanvas {
 public:
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<ember::Node> uiTabAdventurePrefab;
  ember::Ref<ember::Node> uiTabDailyPrefab;
  ember::Ref<UITabDungeonGroupButton> tabGroupButton;
  // The red dots of the two tab buttons; the first two of each are addressed one by one.
  std::vector<ember::Ref<UINotification>> notificationTabAdventure;
  std::vector<ember::Ref<UINotification>> notificationTabDaily;
  ember::Ref<ember::ui::Button> btnClose;

  ember::Ref<UITabDungeonAdventure> uiTabAdventure;
  ember::Ref<UITabDungeonDaily> uiTabDaily;
  ETabDungeon currentTab = ETabDungeon::None;

  void OnInit() override;
  // Hides the top resource bar: the hub is a full screen of its own.
  void Open() override;
  // Brings the top bar back with the main menu's resources and the profile block.
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  void SetupTabGroupButton();
  // How other screens open the hub on a tab: selects it and gives the tab buttons their looks.
  void OpenTab(ETabDungeon tab);
  void OnOpenTab(ETabDungeon tab);
  void ShowNotificationTabAdventure();
  void ShowNotificationTabDaily();

  static BloodPathData* GetBloodPathData();

  DESCRIBE(CanvasDungeon, UICanvas, tfContainer, uiTabAdventurePrefab, uiTabDailyPrefab, tabGroupButton,
           notificationTabAdventure, notificationTabDaily, btnClose)

 private:
  template <typename T>
  void OpenTabContent(ember::Ref<T>& sectorInstance, const ember::Ref<ember::Node>& sectorPrefab,
                      std::vector<UITabDungeon*> others);

  bool inited_ = false;
};

}  // namespace emberwall
