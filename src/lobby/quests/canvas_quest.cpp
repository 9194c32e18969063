/*
 * Switches the quest screen between its three panels and keeps the red dots in step with the
 * quests. A tab choice runs from the button group through OnOpenTab to OpenSector, which hides the
 * other panels and then shows the kept one or clones a new one. Quest events set the dots from the
 * flag they carry and touch a panel only if it has been built, while RefreshBadges asks the quest
 * manager itself. SetupTabGroupButton must run before the first tab is chosen, because it
 * registers the callback and resets currentTab.
 */
#include "lobby/quests/canvas_quest.h"

#include "engine/data/clone.h"
#include "foundation/localization.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/quests/ui_quest_sector.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {
namespace {

// One tab can have several dots, and they all take the same state; an entry with no live badge is
// skipped.
void SetBadges(const std::vector<ember::Ref<UINotification>>& badges, bool hasReward) {
  for (const ember::Ref<UINotification>& badge : badges) {
    if (UINotification* live = badge.Get()) live->ShowNotification(hasReward);
  }
}

}  // namespace

void CanvasQuest::OnInit() {
  UICanvas::OnInit();
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  SetupTabGroupButton();
  // Comes after the setup, which leaves currentTab at None; otherwise OnOpenTab could take Daily
  // for a repeat and build no panel.
  TabGroupOpenTab(ETabQuest::Daily);
  ember::Lifetime life(*this);
  QuestManager::OnDailyQuestUpdated().Add(life, [this](bool waits) { HandleEventDailyQuestUpdated(waits); });
  QuestManager::OnClaimedDailyQuestReward().Add(life, [this] { HandleEventClaimedDailyQuestReward(); });
  QuestManager::OnWeeklyQuestUpdated().Add(life,
                                           [this](bool waits) { HandleEventWeeklyQuestUpdated(waits); });
  QuestManager::OnClaimedWeeklyQuestReward().Add(life, [this] { HandleEventClaimedWeeklyQuestReward(); });
  QuestManager::OnAchievementUpdated().Add(life,
                                           [this](bool waits) { HandleEventAchievementUpdated(waits); });
  // A new day or week empties its board: its tab's dot goes out with the old quests.
  QuestManager::OnDailyQuestRefreshed().Add(life, [this] { RefreshBadges(); });
  QuestManager::OnWeeklyQuestRefreshed().Add(life, [this] { RefreshBadges(); });
  inited_ = true;
  // The events report later changes only, so the dots' starting state is asked for here.
  RefreshBadges();
}

void CanvasQuest::Open() {
  UICanvas::Open();
  if (!inited_) return;  // the first opening builds everything in OnInit
  // Hidden panels are redrawn too, since OpenSector calls no redraw when it shows a kept one.
  // Panels whose tab was not opened yet are null and skipped. The list spells out its type because
  // the three pointers are of different classes.
  for (UIQuestSector* sector : std::initializer_list<UIQuestSector*>{
           uiDailyQuestSector.Get(), uiWeeklyQuestSector.Get(), uiAchievementSector.Get()}) {
    if (sector) sector->Redraw();
  }
  RefreshBadges();
}

// Without a quest manager the dots stay as they were.
void CanvasQuest::RefreshBadges() {
  QuestManager* quests = QuestManager::Find();
  if (!quests) return;
  SetBadges(dailyQuestNotifications, quests->GetDailyQuestManager().HasUnClaimedReward());
  SetBadges(weeklyQuestNotifications, quests->GetWeeklyQuestManager().HasUnClaimedReward());
  SetBadges(achievementNotifications, quests->GetAchievementManager().HasUnClaimedReward());
}

void CanvasQuest::SetupTabGroupButton() {
  if (UITabQuestGroupButton* tabs = tabGroupButton.Get()) {
    tabs->Setup();
    tabs->SetupUITabButton([this](ETabQuest tab) { OnOpenTab(tab); });
  }
  // None matches no real tab, so the next choice passes the repeat check in OnOpenTab.
  currentTab = ETabQuest::None;
}

// Goes through the button group when there is one, so that its selection and the panel agree;
// without it the panel opens directly.
void CanvasQuest::TabGroupOpenTab(ETabQuest tab) {
  if (UITabQuestGroupButton* tabs = tabGroupButton.Get())
    tabs->OnClickSelectTab(tab);
  else
    OnOpenTab(tab);
}

template <typename Sector>
void CanvasQuest::OpenSector(ember::Ref<Sector>& instance, const ember::Ref<ember::Node>& prefab,
                             std::vector<UIQuestSector*> others) {
  // Hiding comes first because both ways of showing a panel below can return early.
  for (UIQuestSector* other : others) {
    if (other) other->EnableObject(false);
  }
  if (Sector* kept = instance.Get()) {
    kept->EnableObject(true);
    kept->ResetScrollbar();
    return;
  }
  if (!prefab || !tfContainer) return;
  ember::Node& made = ember::Clone(*prefab, *tfContainer);
  made.SetActive(true);
  // Written through the reference into the screen's own field, which is how the next opening finds
  // this panel instead of cloning another.
  instance = made.GetComponent<Sector>();
  if (Sector* sector = instance.Get()) sector->Setup();
}

void CanvasQuest::OnOpenTab(ETabQuest tab) {
  // Tapping the open tab again does nothing, so its scroll position is kept.
  if (tab == currentTab) return;
  currentTab = tab;
  std::string title = ExtensionLocalization::GetEnumString("TabQuest", tab, "");
  switch (tab) {
    case ETabQuest::Daily:
      OpenSector(uiDailyQuestSector, uiDailyQuestSectorPrefab,
                 {uiWeeklyQuestSector.Get(), uiAchievementSector.Get()});
      break;
    case ETabQuest::Weekly:
      OpenSector(uiWeeklyQuestSector, uiWeeklyQuestSectorPrefab,
                 {uiDailyQuestSector.Get(), uiAchievementSector.Get()});
      break;
    case ETabQuest::Achievement:
      OpenSector(uiAchievementSector, uiAchievementSectorPrefab,
                 {uiDailyQuestSector.Get(), uiWeeklyQuestSector.Get()});
      break;
    // A value without a panel leaves the panels and the title as they stand.
    default: return;
  }
  if (ember::ui::Label* label = txtTitle.Get()) label->SetText(title);
}

void CanvasQuest::HandleEventDailyQuestUpdated(bool hasReward) {
  SetBadges(dailyQuestNotifications, hasReward);
  if (UIDailyQuestSector* sector = uiDailyQuestSector.Get()) {
    sector->ReOrderQuestInfo();
    sector->UpdateProgressReward();
  }
}

void CanvasQuest::HandleEventWeeklyQuestUpdated(bool hasReward) {
  SetBadges(weeklyQuestNotifications, hasReward);
  if (UIWeeklyQuestSector* sector = uiWeeklyQuestSector.Get()) {
    sector->ReOrderQuestInfo();
    sector->UpdateProgressReward();
  }
}

// Achievements only need their rows reordered; there is no milestone progress to update as on the
// daily and weekly boards.
void CanvasQuest::HandleEventAchievementUpdated(bool hasReward) {
  SetBadges(achievementNotifications, hasReward);
  if (UIAchievementSector* sector = uiAchievementSector.Get()) sector->ReOrderAchievementInfo();
}

// Leaves the dots alone; those change in the update handlers and in RefreshBadges.
void CanvasQuest::HandleEventClaimedDailyQuestReward() {
  if (UIDailyQuestSector* sector = uiDailyQuestSector.Get()) sector->ShowRewardToken();
}

void CanvasQuest::HandleEventClaimedWeeklyQuestReward() {
  if (UIWeeklyQuestSector* sector = uiWeeklyQuestSector.Get()) sector->ShowRewardToken();
}

}  // namespace emberwall
