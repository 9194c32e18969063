// Tab bars of the screens with tabs (dungeon hub, enemy codex, legion, profile lists, quests): UITabButton<T>
// is one tab for one value of a tab enumeration and may be locked; UITabGroupButton<T> unlocks the allowed
// tabs, wires the clicks to the screen's handler and marks the selected tab after the handler ran. The bar
// keeps no selection of its own: the screen keeps its current tab. OpenTab shows a tab's content, making it
// from its template on first use and keeping it after.
//
// Every tab enumeration starts with None = 0, so the plain buttons of the second wiring are indexed by the
// enumeration's value and tabButtons[0] stands for None. Setup() only unlocks; the locks come from the
// template.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/node.h"
#include "engine/data/enum.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"
#include "presentation/widgets/widget_setters.h"

namespace ember {
class Templates;
}

namespace emberwall {

EMBER_ENUM(ETabDungeon, None = 0, Daily = 1, Adventure = 2);
EMBER_ENUM(ETabEnemyCodex, None = 0, Golem = 1, Enemy = 2);
EMBER_ENUM(ETabLegion, None = 0, Legion = 1, Mythic = 2);
EMBER_ENUM(ETabProfile, None = 0, Avatar = 1, Frame = 2);
EMBER_ENUM(ETabQuest, None = 0, Daily = 1, Weekly = 2, Achievement = 3);

template <typename T>
class UITabButton : public CachedBehaviour {
 public:
  T tab{};
  ember::Ref<ember::Node> goLock;
  ember::Ref<ember::ui::Button> btnTab;
  ember::Ref<ember::ui::Image> imgDeselect;
  ember::Ref<ember::ui::Image> imgSelect;
  bool selected = false;
  bool isLocked = false;  // the template sets the starting lock

  ember::ui::Button* BtnTab() const { return btnTab.Get(); }
  T Tab() const { return tab; }
  bool IsLocked() const { return isLocked; }

  // Both looks show while unlocked, until the next OnSelect or OnDeselect picks one.
  void LockTab(bool unlocked) {
    isLocked = !unlocked;
    if (ember::ui::Button* button = btnTab.Get()) button->SetInteractable(unlocked);
    SetShown(imgDeselect, unlocked);
    SetShown(imgSelect, unlocked);
    if (ember::Node* lock = goLock.Get()) lock->SetActive(isLocked);
  }
  void OnSelect() {
    SetShown(imgDeselect, false);
    SetShown(imgSelect, true);
    selected = true;
  }
  void OnDeselect() {
    SetShown(imgDeselect, true);
    SetShown(imgSelect, false);
    selected = false;
  }
};

template <typename T, typename TButton>
class UITabGroupButton : public CachedBehaviour {
 public:
  std::vector<T> tabsUnlocked;
  std::vector<ember::Ref<TButton>> uiTabButtons;
  std::vector<ember::Ref<ember::ui::Button>> tabButtons;  // one per enumeration value, None first
  ember::Ref<ember::ui::Image> imgSelect;                 // the moving marker of the plain buttons

  static constexpr double kMarkerSeconds = 0.15;

  void Setup() {
    for (T value : tabsUnlocked) {
      for (const auto& ref : uiTabButtons) {
        if (TButton* button = ref.Get(); button && button->Tab() == value) {
          button->LockTab(true);
          break;
        }
      }
    }
  }

  void SetupUITabButton(std::function<void(T)> actionCallback) {
    on_click_button_ = std::move(actionCallback);
    for (const auto& ref : uiTabButtons) {
      TButton* button = ref.Get();
      if (!button || !button->BtnTab()) continue;
      ember::ui::Button& plain = *button->BtnTab();
      plain.SetInteractable(!button->IsLocked());
      plain.onClick.Clear();
      plain.onClick.Add(ember::Lifetime(*this), [this, tab = button->Tab()] { OnClickSelectTab(tab); });
    }
  }

  // The marker does not move on such a click; a screen moves it with OnClickButton.
  void SetupButton(std::function<void(T)> actionCallback) {
    on_click_button_ = std::move(actionCallback);
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
      ember::ui::Button* plain = tabButtons[i].Get();
      if (!plain) continue;
      plain->onClick.Clear();
      plain->onClick.Add(ember::Lifetime(*this), [this, i] {
        if (on_click_button_) on_click_button_(static_cast<T>(i));
      });
    }
  }

  void OnClickButton(T type) {
    const auto index = static_cast<std::size_t>(type);
    ember::ui::Image* marker = imgSelect.Get();
    if (marker && index < tabButtons.size() && tabButtons[index].Get()) {
      ember::Node& node = marker->GetNode();
      node.SetParent(tabButtons[index]->GetNode(), /*keep_world=*/true);
      node.SetSiblingIndex(0);
      if (ember::ui::Rect* rect = node.GetComponent<ember::ui::Rect>()) {
        marker_tween_.Kill();
        const ember::Vec2 from = rect->offset;
        ember::Ref<ember::ui::Rect> target = rect;
        marker_tween_ = ember::TweenVec2(ember::Lifetime(node), from, ember::Vec2{0, 0}, kMarkerSeconds,
                                         [target](ember::Vec2 offset) {
                                           if (ember::ui::Rect* live = target.Get()) live->offset = offset;
                                         });
      }
    }
    if (on_click_button_) on_click_button_(type);
  }

  // The screen's handler runs first; the selection look changes after it.
  void OnClickSelectTab(T type) {
    if (on_click_button_) on_click_button_(type);
    for (const auto& ref : uiTabButtons) {
      TButton* button = ref.Get();
      if (!button) continue;
      if (button->Tab() == type) {
        button->OnSelect();
      } else if (!button->IsLocked()) {
        button->OnDeselect();
      }
    }
  }

  static void DescribeMore(ember::TypeInfo& info) {
    using Self = UITabGroupButton<T, TButton>;
    info.fields.push_back(ember::detail::MakeField<&Self::tabButtons>("tabButtons", /*optional=*/true));
    info.fields.push_back(ember::detail::MakeField<&Self::imgSelect>("imgSelect", /*optional=*/true));
  }

 private:
  std::function<void(T)> on_click_button_;
  ember::Tween marker_tween_;
};

// Shows one tab's content: the others are switched off (and `reset` runs on each, for the screens that reset
// their scroll), then the kept content is switched on, or made from `prefab` under `container` on first use.
// Answers true when the content was made now.
bool OpenTab(ember::Templates& templates, ember::Ref<ember::Node>& sectorInstance,
             const std::string& sectorPrefab, ember::Node& container,
             const std::vector<ember::Ref<ember::Node>>& others,
             const std::function<void(ember::Node&)>& reset = nullptr);

#define EMBERWALL_TAB_CLASSES(Enum, Button, Group)                                           \
  class Button final : public UITabButton<Enum> {                                            \
    DESCRIBE(Button, CachedBehaviour, tab, goLock, btnTab, imgDeselect, imgSelect, isLocked) \
  };                                                                                         \
  class Group final : public UITabGroupButton<Enum, Button> {                                \
    DESCRIBE(Group, CachedBehaviour, tabsUnlocked, uiTabButtons)                             \
  };

EMBERWALL_TAB_CLASSES(ETabDungeon, UITabDungeonButton, UITabDungeonGroupButton)
EMBERWALL_TAB_CLASSES(ETabEnemyCodex, UITabEnemyCodexButton, UITabEnemyCodexGroupButton)
EMBERWALL_TAB_CLASSES(ETabLegion, UITabLegionButton, UITabLegionGroupButton)
EMBERWALL_TAB_CLASSES(ETabProfile, UITabProfileButton, UITabProfileGroupButton)
EMBERWALL_TAB_CLASSES(ETabQuest, UITabQuestButton, UITabQuestGroupButton)

#undef EMBERWALL_TAB_CLASSES

}  // namespace emberwall
