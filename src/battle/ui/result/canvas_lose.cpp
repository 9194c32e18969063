/*
 * Fills the result screen of a lost run and plays its opening, on top of the payment and exit flow
 * inherited from CanvasRunResult. SetResult does the immediate work in one pass, then starts
 * TaskOpenAnimated, which plays the feedbacks, reveals the reward cells and brings in the
 * shortcuts. The two halves meet in _shownNavigations: SetupNavigation hides the shortcuts and
 * lists the ones allowed, and the task activates what is listed. The wave values must likewise be
 * remembered before ShowWaves or the task asks ShowsWaves about them.
 */
#include "battle/ui/result/canvas_lose.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_result.h"
#include "battle/flow/modes/boss_raid_level_manager.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/result/lobby_shortcut_dots.h"
#include "battle/ui/result/ui_navigation.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extension_text.h"
#include "player/legion_queries.h"
#include "player/legion_upgrade_plan.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

void CanvasLose::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasLose::btnContinueNoX2>("btnContinueNoX2"));
  info.fields.push_back(MakeField<&CanvasLose::navLegion>("navLegion", true));
  info.fields.push_back(MakeField<&CanvasLose::navRecruit>("navRecruit", true));
  info.fields.push_back(MakeField<&CanvasLose::navArtifact>("navArtifact", true));
  info.fields.push_back(MakeField<&CanvasLose::navFortress>("navFortress", true));
  info.fields.push_back(MakeField<&CanvasLose::obRaidDamage>("obRaidDamage", true));
  info.fields.push_back(MakeField<&CanvasLose::txtRaidDamage>("txtRaidDamage", true));
}

namespace {

// Without a save or its tutorial data the feature counts as locked, so its shortcut stays hidden.
bool IsFeatureUnlocked(EFeatureUnlock feature) {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data && data->TutorialData && data->TutorialData->IsFeatureUnlocked(feature);
}

// The legion tab's own rule: its upgrade-all press is there and affordable.
bool LegionCanUpgrade() {
  UserLegionData* legion = PlayerLegion();
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  if (!legion || !costs) return false;
  LegionUpgradePlan plan = PlanUpgradeAllLevels(legion->GetLegionDataList(), *costs);
  // An empty cost means the plan has nothing to buy, and it is ruled out first so that it cannot
  // pass as affordable.
  return !plan.cost.empty() && UserResource::IsEnoughResources(plan.cost);
}

void ShowDot(UINavigation* navigation, ENotificationType type) {
  UINotification* dot = navigation ? navigation->Notification() : nullptr;
  if (!dot) return;
  // None hides the dot explicitly, so a dot left from an earlier setup does not linger.
  if (type == ENotificationType::None) {
    dot->HideNotification();
  } else {
    dot->SetNotification(type);
  }
}

}  // namespace

void CanvasLose::OnInit() {
  CanvasRunResult::OnInit();
  // The base class binds the ordinary continue button; this second one shares its handler, so both
  // leave in the same way.
  btnContinueNoX2->onClick.Add(*this, &CanvasLose::OnClickContinue);
  // The pause is lifted before the result animates, since the reveal steps wait on ember::Delay,
  // the scaled-time wait.
  GameManager::Ins().SetPauseState(false);
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasNotificationInGame>();
}

void CanvasLose::SetResult(const LevelResult& levelResult) {
  // ShowRewardCells appends cells and returns early when there are no rewards, so without this
  // step the cells and amounts of an earlier result would remain.
  ClearRewardCells();
  RememberWaves(levelResult);
  ShowWaves();
  ShowRaidDamage();
  ShowRewardCells(levelResult);
  SetupNavigation();
  // The task is not awaited: the banner starts without waiting for the opening to finish, and the
  // two run side by side.
  TaskOpenAnimated();
  PlayBanner();
}

// Unset shortcuts are left out, so callers can use each pointer without a test.
std::vector<UINavigation*> CanvasLose::Navigations() const {
  std::vector<UINavigation*> all;
  for (const auto* ref : {&navLegion, &navRecruit, &navArtifact, &navFortress})
    if (UINavigation* navigation = ref->Get()) all.push_back(navigation);
  return all;
}

void CanvasLose::SetupNavigation() {
  _shownNavigations.clear();
  // Every shortcut is hidden, including those of locked features, because nothing later in this
  // setup hides them. The order in which they are listed below is the order in which they appear.
  for (UINavigation* navigation : Navigations()) navigation->GetNode().SetActive(false);
  const LobbyShortcutDots dots = ReadLobbyShortcutDots::Call();
  if (UINavigation* legion = navLegion.Get()) {
    ShowDot(legion, LegionCanUpgrade() ? ENotificationType::Upgrade : ENotificationType::None);
    _shownNavigations.push_back(legion);
  }
  if (UINavigation* recruit = navRecruit.Get()) {
    ShowDot(recruit, dots.recruitNew ? ENotificationType::New : ENotificationType::None);
    _shownNavigations.push_back(recruit);
  }
  if (UINavigation* artifact = navArtifact.Get(); artifact && IsFeatureUnlocked(EFeatureUnlock::Artifact)) {
    // This dot arrives as a notification type already and is passed on as it is, whereas the other
    // shortcuts turn a yes or no into one.
    ShowDot(artifact, dots.artifact);
    _shownNavigations.push_back(artifact);
  }
  if (UINavigation* fortress = navFortress.Get();
      fortress && IsFeatureUnlocked(EFeatureUnlock::FortressWall)) {
    ShowDot(fortress, dots.fortressLearnable ? ENotificationType::New : ENotificationType::None);
    _shownNavigations.push_back(fortress);
  }
}

// Both must agree: the mode shows waves at all, and this result actually carried a wave.
bool CanvasLose::ShowsWaves(EGamePlayMode mode) const { return !HidesWaves(mode) && _hasWave; }

// The count is written before the screen opens: the row is on screen through the whole opening.
void CanvasLose::ShowWaves() {
  // A run lost on wave 8 of 20 reads "7/20", and a highest wave of 0 reads "0/20", as the count is
  // held at zero. Where the row has no node of its own, the label's node is switched instead.
  const bool shown = ShowsWaves(GameManager::Ins().GamePlayMode());
  ember::Node* waves = obWave ? obWave.Get() : &txtWave->GetNode();
  waves->SetActive(shown);
  // The wave lost does not count as survived.
  if (shown) txtWave->SetText(fmt::format("{}/{}", std::max(_maxWave - 1, 0), _totalWave));
}

// A raid has no waves to count: its row says how much of the boss the raid took, as its end settled it.
void CanvasLose::ShowRaidDamage() {
  ember::Node* row = obRaidDamage.Get();
  if (!row) return;
  GameManager* game = GameManager::Find();
  // The cast yields null both for a missing level manager and for a level that is no raid. The
  // percentage is then -1, which hides the row, while a raid that settled at 0 still shows "0%".
  const auto* raid = dynamic_cast<const BossRaidLevelManager*>(game ? game->GetLevelManager() : nullptr);
  const int percent = raid ? raid->SettledDamagePercent() : -1;
  row->SetActive(percent >= 0);
  if (ember::ui::Label* text = txtRaidDamage.Get(); text && percent >= 0)
    text->SetText(fmt::format("{}%", percent));
}

ember::Task<void> CanvasLose::TaskOpenAnimated() {
  const EGamePlayMode mode = GameManager::Ins().GamePlayMode();
  ShowStageNumber();
  co_await Play(feedbackPreDynamic);

  if (ShowsWaves(mode)) co_await Play(feedbackWavePreDynamic);
  co_await RevealRewardCells();

  // One of the two endings plays, depending on whether the mode offers a bonus. It is started
  // without a wait, so the shortcuts begin to arrive while it runs.
  if (UtilityFeedback* ending =
          (HasNoBonus(mode) ? feedbackPostDynamicNoX2Reward : feedbackPostDynamic).Get())
    ending->PlayFeedbacksInstant();
  // The shortcuts come in one after another.
  const std::vector<ember::Ref<UINavigation>> shown = _shownNavigations;
  // The loop walks a copy because a new SetResult could rebuild the member list while the task is
  // suspended. Each reference is resolved only when its turn comes, as its shortcut may be gone by
  // then.
  for (const auto& ref : shown) {
    UINavigation* navigation = ref.Get();
    if (!navigation) continue;
    navigation->GetNode().SetActive(true);
    co_await navigation->ShowNavigation();
  }
  co_await ember::NextFrame();
}

void CanvasLose::DisableButtons() {
  CanvasRunResult::DisableButtons();
  if (ember::ui::Button* button = btnContinueNoX2.Get()) button->SetInteractable(false);
  // The shortcuts are ways out too, so they are disabled together with the continue buttons.
  for (UINavigation* navigation : Navigations()) navigation->DisableButton();
}

void CanvasLose::OnClickContinue() {
  // The lobby destination is set before Leave, which ends by cleaning up the gameplay scene and
  // loading the lobby.
  GameManager::Ins().SetNavigation(GetNavigationFromGameMode(GameManager::Ins().GamePlayMode()));
  Leave();
}

}  // namespace emberwall
