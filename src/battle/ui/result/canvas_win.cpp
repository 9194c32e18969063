/*
 * Fills the victory screen from a LevelResult and then reveals it step by step. SetResult and
 * SetResultTutorial are the two ways in: each wipes what an earlier result left, writes the reward
 * cells and wave text, and starts a coroutine that awaits one feedback after another. Crowns are
 * filled inside that coroutine, which also stores the _subChapterData that OpenCrownInfo reads on
 * a later click. The play mode is read from GameManager when needed and decides between gold and
 * potions, whether waves show, and whether the fortress shortcut appears.
 */
#include "battle/ui/result/canvas_win.h"

#include <fmt/format.h>

#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/level_result.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/canvas_in_game_crown_mission_info.h"
#include "battle/ui/result/lobby_shortcut_dots.h"
#include "battle/ui/result/ui_navigation.h"
#include "config/formulas.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/extension_text.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

EGamePlayMode PlayMode() { return GameManager::Ins().GamePlayMode(); }

}  // namespace

void CanvasWin::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasWin;
  // Fields registered with true may be left unset, so the code reads them through Get() and a null
  // check. btnContinueTutorial is required, and OnInit dereferences it directly.
  info.fields.push_back(MakeField<&C::imgCrowns>("imgCrowns", true));
  info.fields.push_back(MakeField<&C::btnCrownInfo>("btnCrownInfo", true));
  info.fields.push_back(MakeField<&C::btnContinueTutorial>("btnContinueTutorial"));
  info.fields.push_back(MakeField<&C::goGold>("goGold", true));
  info.fields.push_back(MakeField<&C::goPotion>("goPotion", true));
  info.fields.push_back(MakeField<&C::navFortress>("navFortress", true));
  info.fields.push_back(MakeField<&C::feedbackSubPreDynamic>("feedbackSubPreDynamic", true));
}

void CanvasWin::OnInit() {
  CanvasRunResult::OnInit();
  btnContinueTutorial->onClick.Add(*this, &CanvasWin::OnClickContinue);
  if (UINavigation* fortress = navFortress.Get()) {
    bool bloodStones = false;
    for (const GameResourcePtr& reward : _rewards)
      bloodStones = bloodStones || reward->IsType(EResourceType::BloodStone);
    // All three conditions must hold: a blood path run that brought only gold hides the shortcut,
    // and so does one with blood stones when no wall talent can be learnt.
    fortress->GetNode().SetActive(ReadLobbyShortcutDots::Call().fortressLearnable && bloodStones &&
                                  PlayMode() == EGamePlayMode::BloodPath);
  }
  // Exactly one of the two bonus nodes is on, since both calls derive from the same flag.
  const bool potions = PlayMode() == EGamePlayMode::SpellCasterArchives;
  SetShown(goGold, !potions);
  SetShown(goPotion, potions);
}

// ---- The result ---------------------------------------------------------------------------------------

void CanvasWin::Clear() {
  ClearRewardCells();
  if (ember::Node* rows = tfResourceRewards.Get()) {
    // Counting down keeps the remaining indices valid even if Destroy takes a row out of the list
    // at once. The test before the decrement also handles zero children without wrapping the
    // unsigned index.
    for (std::size_t i = rows->ChildCount(); i-- > 0;) {
      ember::Node& row = rows->Child(i);
      // Switched off first, so the row is out of sight whenever the destruction itself takes
      // place.
      row.SetActive(false);
      row.Destroy();
    }
  }
}

// Both entry points start from hidden crowns; SetChapterAndCrownInfo alone turns them back on, so
// a run without a stage number keeps them hidden.
void CanvasWin::HideCrowns() {
  for (const auto& crown : imgCrowns) {
    if (ember::ui::Image* image = crown.Get()) image->GetNode().SetActive(false);
  }
  if (ember::ui::Button* info = btnCrownInfo.Get()) info->GetNode().SetActive(false);
}

void CanvasWin::SetResult(const LevelResult& result) {
  Clear();
  // The waves are remembered first because ShowWaves reads _hasWave, _maxWave and _totalWave
  // rather than the result.
  RememberWaves(result);
  ShowWaves();
  HideCrowns();
  ShowRewardCells(result);
  // The task is not awaited, so the banner and the red dot do not wait for the reveal to end. The
  // crowns must be hidden before this call, as the coroutine may show them.
  OpenAnimatedAsync();
  PlayBanner();
  if (UINavigation* fortress = navFortress.Get()) {
    if (UINotification* dot = fortress->Notification()) {
      if (ReadLobbyShortcutDots::Call().fortressLearnable) {
        dot->SetNotification(ENotificationType::New);
      } else {
        // Hidden explicitly, so a dot left from an earlier result does not stay on.
        dot->HideNotification();
      }
    }
  }
}

void CanvasWin::SetResultTutorial(const LevelResult& result) {
  Clear();
  HideCrowns();
  ShowRewardCells(result);
  // Only the wave reached is written, such as "7", where ShowWaves would write "7/10". This path
  // neither remembers the waves nor switches the row on or off.
  txtWave->SetText(fmt::format("{}", result.maxWave));
  OpenAnimatedTutorialAsync();
  PlayBanner();
}

// ---- The reveal ---------------------------------------------------------------------------------------

ember::Task<void> CanvasWin::OpenAnimatedAsync() {
  // Each step starts only when the one before has finished, so the rewards never pop in before the
  // opening and wave feedbacks are over.
  co_await PlayPreDynamicAnimAsync();
  co_await PlaySubPreDynamicAnimAsync();
  co_await PlayDynamicAnimAsync();
  co_await PlayPostDynamicAnimAsync(feedbackPostDynamic);
}

ember::Task<void> CanvasWin::OpenAnimatedTutorialAsync() {
  // The tutorial skips the wave step and ends with the feedback for a screen without the doubled
  // reward.
  co_await PlayPreDynamicAnimAsync();
  co_await PlayDynamicAnimAsync();
  co_await PlayPostDynamicAnimAsync(feedbackPostDynamicNoX2Reward);
}

ember::Task<void> CanvasWin::PlayPreDynamicAnimAsync() {
  // The cast gives null when there is no level manager or it is not a campaign one, and
  // SetChapterAndCrownInfo then does nothing.
  if (ShowStageNumber()) SetChapterAndCrownInfo(dynamic_cast<CampaignLevelManager*>(LevelManager::Find()));
  co_await Play(feedbackPreDynamic);
}

void CanvasWin::SetWaveRowActive(bool active) {
  // Without a separate row node, the label's own node is switched instead.
  ember::Node* row = obWave ? obWave.Get() : &txtWave->GetNode();
  row->SetActive(active);
}

// The count is written before the screen opens: the row is on screen through the whole opening, and a crown
// mission's row shows its waves under the crowns too.
void CanvasWin::ShowWaves() {
  const bool shown = !HidesWaves(PlayMode()) && _hasWave;
  SetWaveRowActive(shown);
  // Reaching wave 12 of 20 reads "12/20". A hidden row keeps its old text.
  if (shown) txtWave->SetText(fmt::format("{}/{}", _maxWave, _totalWave));
}

ember::Task<void> CanvasWin::PlaySubPreDynamicAnimAsync() {
  const EGamePlayMode mode = PlayMode();
  // The same test as in ShowWaves, so no wave feedback plays for a row that is hidden.
  if (HidesWaves(mode) || !_hasWave) co_return;
  co_await Play(mode == EGamePlayMode::Crowmission ? feedbackSubPreDynamic : feedbackWavePreDynamic);
}

ember::Task<void> CanvasWin::PlayDynamicAnimAsync() {
  if (uiGameResources.empty()) co_return;
  co_await RevealRewardCells();
}

// The feedback is passed as a Ref by value, so the coroutine keeps its own copy. With none set,
// the step still waits one frame.
ember::Task<void> CanvasWin::PlayPostDynamicAnimAsync(ember::Ref<UtilityFeedback> feedback) {
  if (UtilityFeedback* ending = feedback.Get()) ending->PlayFeedbacksInstant();
  co_await ember::NextFrame();
}

void CanvasWin::SetChapterAndCrownInfo(CampaignLevelManager* campaign) {
  if (!campaign || imgCrowns.empty()) return;
  for (const auto& crown : imgCrowns) {
    if (ember::ui::Image* image = crown.Get()) image->GetNode().SetActive(true);
  }
  auto [chapterId, subChapter] = campaign->GetCurrentChapterAndSubChapter();
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  // Any missing link, be it the save manager, the user data or the campaign data, ends in null.
  // The assignment also drops the sub-chapter of an earlier result.
  _subChapterData = data && data->CampaignData
                        ? data->CampaignData->GetSubCampaignChapterData(chapterId, subChapter)
                        : nullptr;
  if (!_subChapterData) return;
  const auto& crowns = _subChapterData->subChapterCrownDataList;
  // Stops at the shorter list: with three images and two crown entries, images 0 and 1 are
  // coloured and image 2 keeps its colour.
  for (std::size_t k = 0; k < crowns.size() && k < imgCrowns.size(); ++k) {
    ember::ui::Image* image = imgCrowns[k].Get();
    if (!image || !crowns[k]) continue;
    image->color = crowns[k]->isCompleted ? cCrownEnabled : cCrownDisabled;
  }
  // The crown details are a screen of their own; without it the button stays hidden.
  ember::ui::Button* info = btnCrownInfo.Get();
  UIManager* screens = UIManager::Find();
  if (!info || !screens || !IsScreenBuilt<CanvasInGameCrownMissionInfo>(*screens)) return;
  info->GetNode().SetActive(true);
  // Removed before being added, so showing a second result does not make one click open the
  // details twice.
  info->onClick.Remove(*this, &CanvasWin::OpenCrownInfo);
  info->onClick.Add(*this, &CanvasWin::OpenCrownInfo);
}

void CanvasWin::OpenCrownInfo() {
  if (!_subChapterData) return;
  if (auto* details = OpenRunScreen<CanvasInGameCrownMissionInfo>())
    details->SetupCrownMission(_subChapterData->subChapterCrownDataList);
}

// ---- Leaving ------------------------------------------------------------------------------------------

void CanvasWin::DisableButtons() {
  // The base class disables its own buttons; the tutorial button and the fortress shortcut exist
  // only here and are added to that.
  CanvasRunResult::DisableButtons();
  if (ember::ui::Button* button = btnContinueTutorial.Get()) button->SetInteractable(false);
  if (UINavigation* fortress = navFortress.Get()) fortress->DisableButton();
}

void CanvasWin::OnClickContinue() {
  GameManager& game = GameManager::Ins();
  // The destination is worked out from the mode just played, so it is set before SetAfterGameMode
  // runs; leaving comes last, once both are in place.
  game.SetNavigation(GetNavigationFromGameMode(game.GamePlayMode()));
  game.SetAfterGameMode();
  Leave();
}

}  // namespace emberwall
