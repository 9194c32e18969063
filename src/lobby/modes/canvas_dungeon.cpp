/*
 * Runs a hub of two tabs whose contents are cloned on first need and from then on switched on and
 * off. OnInit wires the tab bar and then asks for the first tab; later requests go through OpenTab
 * to the tab bar, which was given OnOpenTab as its callback, and OnOpenTab swaps the contents and
 * refreshes that tab's dots. The methods share currentTab, which makes a repeated choice do
 * nothing, and inited_, which holds back requests made before the wiring. Opening the hub closes
 * the resource bar, and closing it opens the bar again.
 */
#include "lobby/modes/canvas_dungeon.h"

#include "battle/flow/run_screens.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/modes/canvas_golden_dwarf_warehouse.h"
#include "lobby/modes/canvas_spell_caster_archives.h"
#include "player/blood_path_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {
namespace {

void HideAll(const std::vector<ember::Ref<UINotification>>& dots) {
  for (const ember::Ref<UINotification>& dot : dots)
    if (UINotification* live = dot.Get()) live->HideNotification();
}

// A tab's dots as the hub shows them: the first hidden and the second marked New while the tab has
// something new, every one hidden otherwise.
void ShowTabDots(const std::vector<ember::Ref<UINotification>>& dots, bool hasNew) {
  // The New mark goes to the second dot by index, so a list of fewer than two dots is hidden even
  // when there is something new.
  if (!hasNew || dots.size() < 2) {
    HideAll(dots);
    return;
  }
  if (UINotification* first = dots[0].Get()) first->HideNotification();
  if (UINotification* second = dots[1].Get()) second->SetNotification(ENotificationType::New);
}

}  // namespace

// Null when the save manager, the user data or the blood path data is absent, so callers have to
// check the result.
BloodPathData* CanvasDungeon::GetBloodPathData() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->BloodPathData.get() : nullptr;
}

void CanvasDungeon::OnInit() {
  UICanvas::OnInit();
  SetupTabGroupButton();
  if (ember::ui::Button* close = btnClose.Get()) {
    // Clearing first leaves CloseDirectly as the one handler, so a press closes the hub once even
    // if OnInit runs again.
    close->onClick.Clear();
    close->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  }
}

void CanvasDungeon::SetupTabGroupButton() {
  if (UITabDungeonGroupButton* tabs = tabGroupButton.Get()) {
    tabs->Setup();
    tabs->SetupUITabButton([this](ETabDungeon tab) { OnOpenTab(tab); });
    // A tab none of whose modes the lobby carries would open onto nothing: it stays out of sight.
    const bool dailyBuilt =
        IsScreenBuilt<CanvasGoldenDwarfWarehouse>() || IsScreenBuilt<CanvasSpellCasterArchives>();
    for (const ember::Ref<UITabDungeonButton>& button : tabs->uiTabButtons)
      if (UITabDungeonButton* live = button.Get(); live && live->Tab() == ETabDungeon::Daily)
        live->GetNode().SetActive(dailyBuilt);
  }
  // Both fields must be set before the OpenTab call: with inited_ false it would return at once,
  // and with currentTab already at Adventure OnOpenTab would take the call for a repeat.
  inited_ = true;
  currentTab = ETabDungeon::None;
  OpenTab(ETabDungeon::Adventure);
}

void CanvasDungeon::OpenTab(ETabDungeon tab) {
  // Before OnInit the tab bar is not wired yet: OnInit opens Adventure.
  if (!inited_) return;
  if (UITabDungeonGroupButton* tabs = tabGroupButton.Get())
    tabs->OnClickSelectTab(tab);
  else
    OnOpenTab(tab);
}

void CanvasDungeon::OnOpenTab(ETabDungeon tab) {
  // Choosing the current tab again stops here, so the content and the dots are refreshed only on a
  // change of tab.
  if (tab == currentTab) return;
  currentTab = tab;
  switch (tab) {
    case ETabDungeon::Daily:
      OpenTabContent(uiTabDaily, uiTabDailyPrefab, {uiTabAdventure.Get()});
      ShowNotificationTabDaily();
      return;
    case ETabDungeon::Adventure:
      OpenTabContent(uiTabAdventure, uiTabAdventurePrefab, {uiTabDaily.Get()});
      ShowNotificationTabAdventure();
      return;
    default: return;
  }
}

template <typename T>
void CanvasDungeon::OpenTabContent(ember::Ref<T>& sectorInstance, const ember::Ref<ember::Node>& sectorPrefab,
                                   std::vector<UITabDungeon*> others) {
  for (UITabDungeon* other : others) {
    // Null here means the other tab has not been opened yet, so there is nothing to hide.
    if (!other) continue;
    other->EnableObject(false);
    other->ResetScrollbar();
  }
  if (T* kept = sectorInstance.Get()) {
    kept->EnableObject(true);
    return;
  }
  if (!sectorPrefab || !tfContainer) return;
  ember::Node& made = ember::Clone(*sectorPrefab, *tfContainer);
  // Switched on explicitly, so that a template kept inactive still gives a visible tab.
  made.SetActive(true);
  sectorInstance = made.GetComponent<T>();
}

void CanvasDungeon::Open() {
  UICanvas::Open();
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasResource>();
}

void CanvasDungeon::CloseDirectly() {
  UICanvas::CloseDirectly();
  if (UIManager* screens = UIManager::Find())
    if (CanvasResource* bar = screens->OpenUI<CanvasResource>())
      bar->SetVisibleResourceType(CanvasHome::VisibleResourcesMainMenu(), true);
}

// The && chain asks for sub-chapters only when the feature is unlocked and the data exists; a
// missing save therefore just hides the dots.
void CanvasDungeon::ShowNotificationTabAdventure() {
  const BloodPathData* path = GetBloodPathData();
  ShowTabDots(notificationTabAdventure,
              IsFeatureUnlocked(EFeatureUnlock::BloodPath) && path && path->HasAvailableSubChapter());
}

void CanvasDungeon::ShowNotificationTabDaily() {
  // The archives' step comes last and decides what shows, as the tab has always shown it.
  ShowTabDots(notificationTabDaily, IsFeatureUnlocked(EFeatureUnlock::GoldenDwarfWarehouse));
  ShowTabDots(notificationTabDaily, IsFeatureUnlocked(EFeatureUnlock::SpellCasterArchives));
}

}  // namespace emberwall
