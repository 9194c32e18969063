/*
 * Fills the grid with cells for the saved heroes and drives the upgrade-all button from a plan
 * worked out anew at each use. Showing the tab rebuilds the cells and then the button, while a
 * hero upgrade signal refreshes the button alone. A click either opens the shortage notice or
 * takes the summed price, raises the planned heroes, saves and redraws the cells in place. No plan
 * is kept between calls, so the button and the click each judge the save as it stands at that
 * moment.
 */
#include "lobby/legion/ui_tab_legion.h"

#include <algorithm>

#include "config/hero_upgrade_cost_global_data_config.h"
#include "foundation/enum_table.h"
#include "lobby/legion/ui_game_resource_require.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "lobby/quests/quest_manager.h"
#include "player/legion_queries.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/game_event_analytics.h"

namespace emberwall {

namespace {

void PlayButton(EButtonAudioType sound) {
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(sound);
}

// Expects the record as it is after the upgrade and the level noted before it. A hero that went
// from 4 to 5 is sent with level 5 and previous_level 4; one still at 4 sends nothing.
void TrackLevelUp(const LegionSaveData& record, int previous) {
  if (record.level <= previous) return;
  GameEventAnalytics::Track(GameEventAnalytics::EVENT_HERO_UPGRADE_LEVEL,
                            ember::platform::AnalyticsFields{{"hero_id", record.id},
                                                             {"tier", EnumText(record.tier)},
                                                             {"level", std::int64_t{record.level}},
                                                             {"previous_level", std::int64_t{previous}}});
}

}  // namespace

void UITabLegion::Initialization() {
  UIView::Initialization();
  // This subscription is not bound to the tab's Lifetime as the click handler below is, so the
  // handler tests its Ref and OnDestroy removes it by the stored handle.
  upgraded_ = GameEvents::OnHeroUpgraded().Add([self = ember::Ref<UITabLegion>(this)](HeroUpgradedSignal) {
    if (UITabLegion* tab = self.Get()) tab->RefreshUpgradeAllLevel();
  });
  if (btnUpgradeAllLevel)
    btnUpgradeAllLevel->onClick.Add(ember::Lifetime(*this), [this] { OnClickUpgradeAllLevelByState(); });
}

void UITabLegion::OnDestroy() {
  GameEvents::OnHeroUpgraded().Remove(upgraded_);
  UIView::OnDestroy();
}

void UITabLegion::Show(bool instant) {
  UIView::Show(instant);
  Setup();
}

void UITabLegion::Clear() {
  // A Ref whose cell is already gone is skipped. The list is emptied afterwards, so Setup appends
  // to an empty one.
  for (auto it = selectors_.rbegin(); it != selectors_.rend(); ++it) {
    if (UILegionHeroSelector* cell = it->Get()) {
      cell->GetNode().SetActive(false);
      cell->GetNode().Destroy();
    }
  }
  selectors_.clear();
}

void UITabLegion::Setup() {
  // Runs before the save is looked at, so with no player data the tab ends up empty instead of
  // keeping old cells.
  Clear();
  UserLegionData* legion = PlayerLegion();
  if (legion && uiSelectorPrefab && rectTfContainer) {
    LegionSaveDataList records = legion->GetLegionSaveDataListExceptTier(HeroTier::Mythic);
    std::stable_sort(records.begin(), records.end(),
                     [](const LegionSaveDataPtr& a, const LegionSaveDataPtr& b) {
                       // Higher tiers come first; within a tier ids compare as text, so "hero_10"
                       // stands before "hero_2".
                       return a->tier != b->tier ? a->tier > b->tier : a->id < b->id;
                     });
    for (const LegionSaveDataPtr& record : records) {
      if (UILegionHeroSelector* cell = SpawnHeroCell(*uiSelectorPrefab, *rectTfContainer, record->id))
        selectors_.emplace_back(cell);
    }
  }
  RefreshUpgradeAllLevel();
}

// Draws on GetLegionDataList() and not on the cells, so a planned hero need not have a cell in
// this tab. Without a save or cost table the plan is empty, which the callers read as nothing to
// upgrade.
LegionUpgradePlan UITabLegion::Plan() const {
  UserLegionData* legion = PlayerLegion();
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  return legion && costs ? PlanUpgradeAllLevels(legion->GetLegionDataList(), *costs) : LegionUpgradePlan{};
}

void UITabLegion::RefreshUpgradeAllLevel() {
  LegionUpgradePlan plan = Plan();
  bool any = !plan.cost.empty();
  // Tied to any, so an empty price never counts as affordable and cannot raise the notification.
  bool enough = any && UserResource::IsEnoughResources(plan.cost);
  if (btnUpgradeAllLevel) btnUpgradeAllLevel->GetNode().SetActive(any);
  SetShown(goGameResourceRequires, any);
  SetShown(goEnough, any && enough);
  SetShown(goNotEnough, any && !enough);
  if (uiNotification) {
    if (enough) {
      uiNotification->SetNotification(ENotificationType::Upgrade);
    } else {
      uiNotification->HideNotification();
    }
  }
  // The summed price has more kinds than the panel has cells: what is missing goes first, so a refusal
  // never comes with every shown item met.
  GameResourceList shown = plan.cost;
  // With B and D short, a price of A, B, C, D is shown as B, D, A, C: each group keeps its own
  // order.
  std::stable_partition(shown.begin(), shown.end(),
                        [](const GameResourcePtr& item) { return !UserResource::IsEnoughResource(item); });
  ShowCost(uiGameResourceRequires, shown);
}

void UITabLegion::OnClickUpgradeAllLevelByState() {
  LegionUpgradePlan plan = Plan();
  UserLegionData* legion = PlayerLegion();
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  if (plan.cost.empty() || plan.heroes.empty() || !legion || !costs) return;
  // A refusal leaves before the quests, the resources and the levels are touched.
  if (!UserResource::IsEnoughResources(plan.cost)) {
    PlayButton(EButtonAudioType::Click);
    UIManager* screens = UIManager::Find();
    if (auto* notice = screens ? screens->OpenUI<CanvasInsufficientResource>() : nullptr)
      notice->Open(nullptr, EShopSectorType::None, UserResource::Shortfall(plan.cost));
    RefreshUpgradeAllLevel();
    return;
  }
  PlayButton(EButtonAudioType::Upgrade);
  // The quests advance by heroes, not by clicks: a plan with three entries reports 3.
  int count = static_cast<int>(plan.heroes.size());
  if (QuestManager* quests = QuestManager::Find()) {
    quests->NotifyDailyQuest(EDailyQuestTarget::UpgradeLegion, count, true);
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::UpgradeLegion, count, true);
  }
  // The whole sum is taken once, ahead of the loop, and not hero by hero.
  UserResource::Consume(plan.cost);
  for (const LegionSaveDataPtr& record : plan.heroes) {
    // Has to be read before the upgrade, since TrackLevelUp compares it with the record's level
    // afterwards.
    int previous = record->level;
    legion->UpgradeLevelHero(record->id, *costs);
    TrackLevelUp(*record, previous);
  }
  if (UserDataManager* manager = UserDataManager::Find())
    manager->SaveUserData(plan.mixedLevels ? "OnClickUpgradeLowerLevelLegionsToHighest"
                                           : "OnClickUpgradeAllLevel");
  for (const auto& ref : selectors_) {
    UILegionHeroSelector* cell = ref.Get();
    if (!cell) continue;
    // Each live cell is redrawn, raised or not; the feedback then plays just on those whose hero
    // was in the plan.
    cell->Show(cell->HeroId(), true);
    bool raised = std::any_of(plan.heroes.begin(), plan.heroes.end(),
                              [&](const LegionSaveDataPtr& record) { return record->id == cell->HeroId(); });
    if (raised) cell->PlayUpgradeLevelFeedback();
  }
  // Levels and resources have both moved, so the next plan may have another price, or none, which
  // hides the button.
  RefreshUpgradeAllLevel();
}

}  // namespace emberwall
