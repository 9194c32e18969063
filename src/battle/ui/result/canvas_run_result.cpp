/*
 * Runs the common course of a result screen: build the reward cells, reveal them, optionally
 * double one resource after an ad, then pay and return to the lobby. Subclasses call the protected
 * steps in their own order, with ClearRewardCells before ShowRewardCells. The merged _rewards list
 * ties the parts together: the cells are made from it, ClaimBonus rewrites it, and GrantRewards
 * hands it to the level. Both Leave and RunBonusAsync settle the payment before ReturnToLobby,
 * which pays nothing itself and cleans up the gameplay scene.
 */
#include "battle/ui/result/canvas_run_result.h"

#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/level_result.h"
#include "battle/ui/canvas_in_game_lucky.h"
#include "config/formulas.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/quest_enums.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/error_reporting.h"
#include "foundation/extension_text.h"
#include "foundation/game_modes.h"
#include "player/quest_progress.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/ads_manager.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {
namespace {

const GeneralGlobalDataConfig& General() {
  return GlobalDataConfigLoader::Instance<GeneralGlobalDataConfig>("GeneralGlobalDataConfig");
}

EGamePlayMode PlayMode() { return GameManager::Ins().GamePlayMode(); }

// What the bonus doubles: the mode's own resource (the archives' potions, every other mode's gold).
EResourceType BonusResource(EGamePlayMode mode) { return GameModeOf(mode).bonusResource; }

}  // namespace

void CanvasRunResult::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasRunResult;
  // The fields registered with true below are those the code tests before use. The others, such as
  // the two buttons and the cell prefab, are dereferenced directly and have to be assigned.
  info.fields.push_back(MakeField<&C::tfResourceRewards>("tfResourceRewards"));
  info.fields.push_back(MakeField<&C::uiGameResourcePrefab>("uiGameResourcePrefab"));
  info.fields.push_back(MakeField<&C::txtWave>("txtWave"));
  info.fields.push_back(MakeField<&C::obWave>("obWave", true));
  info.fields.push_back(MakeField<&C::btnBonus>("btnBonus"));
  info.fields.push_back(MakeField<&C::btnContinue>("btnContinue"));
  info.fields.push_back(MakeField<&C::chapterInfoLse>("chapterInfoLse", true));
  info.fields.push_back(MakeField<&C::rig>("rig", true));
  info.fields.push_back(MakeField<&C::feedbackPreDynamic>("feedbackPreDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackWavePreDynamic>("feedbackWavePreDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackPostDynamic>("feedbackPostDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackPostDynamicNoX2Reward>("feedbackPostDynamicNoX2Reward", true));
}

bool CanvasRunResult::HidesWaves(EGamePlayMode mode) { return !GameModeOf(mode).resultShowsWaves; }

bool CanvasRunResult::HasNoBonus(EGamePlayMode mode) { return !GameModeOf(mode).resultBonus; }

// The stage text writes itself into its label; the result comes before the screen's start.
void CanvasRunResult::Awake() {
  UICanvas::Awake();
  if (LocalizeStringEvent* chapter = chapterInfoLse.Get()) chapter->ShowInOwnLabel(*this);
}

void CanvasRunResult::Open() {
  UICanvas::Open();
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasInGameLucky>();
}

void CanvasRunResult::OnInit() {
  UICanvas::OnInit();
  btnBonus->onClick.Add(*this, &CanvasRunResult::OnClickBonus);
  // OnClickContinue is pure virtual here, so the click runs the subclass's version.
  btnContinue->onClick.Add(*this, [this] { OnClickContinue(); });
}

// ---- The result ---------------------------------------------------------------------------------------

void CanvasRunResult::ClearRewardCells() {
  for (const auto& cell : uiGameResources) {
    // A cell may already have been destroyed elsewhere, hence the test of each reference.
    if (UIGameResource* live = cell.Get()) live->GetNode().Destroy();
  }
  uiGameResources.clear();
  _rewards.clear();
}

void CanvasRunResult::ShowRewardCells(const LevelResult& result) {
  if (!result.rewards || result.rewards->empty()) return;
  // Merging makes the cells and the payout work on the same rows: 60 and 40 of one resource become
  // a single row of 100, shown in one cell.
  _rewards = UserResourceManager::MergeAllResources(*result.rewards);
  for (const GameResourcePtr& reward : _rewards) {
    ember::Node& node = ember::Clone(uiGameResourcePrefab->GetNode(), *tfResourceRewards);
    node.SetActive(true);
    UIGameResource* cell = node.GetComponent<UIGameResource>();
    cell->Setup(ShownResourceOf(*reward));
    // This only prepares the appearance; RevealRewardCells plays it later, cell by cell.
    cell->SetupAnim();
    uiGameResources.push_back(cell);
  }
}

void CanvasRunResult::RememberWaves(const LevelResult& result) {
  // The numbers are copied, so later steps of the opening do not depend on the result object still
  // being alive.
  _hasWave = result.hasWave;
  _maxWave = result.maxWave;
  _totalWave = result.totalWave;
}

void CanvasRunResult::PlayBanner() {
  ember::ui::SkeletonGraphic* banner = rig.Get();
  if (!banner || !banner->HasRig()) return;
  // Old tracks and the old pose are cleared so that a replayed banner begins from its setup pose.
  banner->Instance().State().ClearTracks();
  banner->Instance().SetToSetupPose();
  auto start = banner->Play(RIG_STATE_START, false, 0);
  // The handler holds a reference instead of the bare pointer, because the banner may be gone when
  // the start animation completes. The start plays once and its completion switches to the loop.
  ember::Ref<ember::ui::SkeletonGraphic> kept(banner);
  start->on_complete.Add(*this, [kept](ember::anim::TrackEntry&) {
    if (ember::ui::SkeletonGraphic* shown = kept.Get()) shown->Play(RIG_STATE_LOOP, true, 0);
  });
}

ember::Task<void> CanvasRunResult::Play(ember::Ref<UtilityFeedback> feedback) {
  UtilityFeedback* played = feedback.Get();
  // A missing feedback finishes at once with no wait, so callers can await this for optional
  // feedbacks without testing them.
  if (!played) co_return;
  played->PlayFeedbacksInstant();
  co_await ember::Delay(played->GetDuration());
}

ember::Task<void> CanvasRunResult::RevealRewardCells() {
  for (std::size_t i = 0; i < uiGameResources.size(); ++i) {
    // The first cell appears without a wait. With the default delays, three cells appear at 0,
    // 0.15 and 0.3 seconds, and the method finishes at about 0.7 after the closing wait.
    if (i > 0) co_await ember::Delay(delayBetweenReward);
    if (AudioMixerManager* audio = AudioMixerManager::Find(); audio && mySoundID != EAudioType::None)
      audio->PlayAudioOneShot(mySoundID, 1.0f + 0.1f * static_cast<float>(i));  // a tenth higher a row
    if (UIGameResource* cell = uiGameResources[i].Get()) cell->PlayAnimAppear();
  }
  co_await ember::Delay(timeDelay);
}

bool CanvasRunResult::ShowStageNumber() {
  auto* campaign = dynamic_cast<CampaignLevelManager*>(LevelManager::Find());
  LocalizeStringEvent* chapter = chapterInfoLse.Get();
  // The answer is about the run and not the label: a campaign reports true even where the screen
  // has no stage text.
  if (!chapter) return campaign != nullptr;
  chapter->GetNode().SetActive(campaign != nullptr);
  if (!campaign) return false;
  auto [chapterId, subChapter] = campaign->GetCurrentChapterAndSubChapter();
  // The argument goes in before the refresh, which rebuilds the text from it.
  chapter->SetArguments({std::to_string(Formula::GetChapterFromSub(chapterId, subChapter))});
  chapter->RefreshString();
  return true;
}

// ---- The bonus ----------------------------------------------------------------------------------------

void CanvasRunResult::OnClickBonus() {
  // The ad can outlast the screen, so the callback holds a reference and does nothing if the
  // screen is gone.
  _bonusAd.Show("result_bonus", [self = ember::Ref<CanvasRunResult>(this)] {
    if (CanvasRunResult* screen = self.Get()) screen->ClaimBonus();
  });
}

void CanvasRunResult::ClaimBonus() {
  GameManager::Ins().SetNavigation(GetNavigationFromGameMode(PlayMode()));
  // The screen stays open for delaySeconds after the bonus is granted, and disabled buttons keep a
  // second way out from being taken meanwhile.
  DisableButtons();
  const EResourceType bonus = BonusResource(PlayMode());
  // The merged list holds one item a type: double that copy, never the level's own rows.
  GameResourcePtr doubled;
  for (GameResourcePtr& reward : _rewards) {
    if (!reward->IsType(bonus)) continue;
    // The original amount is set aside before the row is doubled. With 120 gold, _bonusExtra holds
    // 120 and the row becomes 240; RunBonusAsync later pays one or the other. Both are clones, so
    // the reward object that was in the list keeps its amount.
    if (!_bonusExtra) _bonusExtra = reward->CloneWithAmount(reward->GetAmount());
    reward = reward->CloneWithAmount(reward->GetAmount() * BigNumber(2));
    if (!doubled) doubled = reward;
  }
  for (const auto& row : uiGameResources) {
    UIGameResource* cell = row.Get();
    // If no reward was of the bonus type, doubled is still null and no cell changes.
    if (!cell || !doubled || cell->ResourceType() != bonus) continue;
    cell->SetActionX2GoldReward(true);
    cell->UpdateAmount(doubled->GetAmount());
    if (ember::Node* anim = cell->goAnim.Get()) anim->SetActive(false);
    cell->PlayAnimAppear();
  }
  // The watched ad counts towards the daily, weekly and achievement goals whether or not a row was
  // doubled.
  if (QuestProgress* quests = QuestProgress::Current()) {
    quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, false);
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, false);
    quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
  }
  RunBonusAsync();
}

ember::Task<void> CanvasRunResult::RunBonusAsync() {
  // A delay of zero or less leaves at once. With useUnscaledTime the wait lasts the same at any
  // game speed.
  if (delaySeconds > 0) {
    if (useUnscaledTime)
      co_await ember::DelayRealtime(delaySeconds);
    else
      co_await ember::Delay(delaySeconds);
  }
  // A level that paid its rewards as it ended gets the bonus's added part alone, saved at once.
  LevelManager* level = LevelManager::Find();
  // This decides between the two amounts. If 120 gold was already paid, only the extra 120 is
  // added, for 240 in total. If not, GrantRewards passes on the list whose row already reads 240.
  // Paying the doubled list in the first case would give the base amount twice.
  if (level && level->AreRewardsGranted()) {
    if (_bonusExtra) {
      UserResource::AddGameResource(GameResourceList{_bonusExtra});
      if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("ResultBonus");
    }
    // Cleared after payment, so the same extra cannot be added again.
    _bonusExtra.reset();
  } else {
    GrantRewards();
  }
  GameManager::Ins().SetGameSpeed(General().normalGameSpeed);
  ReturnToLobby();
}

// ---- Leaving ------------------------------------------------------------------------------------------

void CanvasRunResult::DisableButtons() {
  // Subclasses extend this by calling it and then disabling their own buttons.
  SetInteractable(btnBonus, false);
  SetInteractable(btnContinue, false);
}

// The level pays its end rewards once, whichever of the ways out comes first.
void CanvasRunResult::GrantRewards() {
  // The level keeps track of what has been paid, and it receives _rewards as it stands now,
  // including a doubled row. Without a level nothing is paid.
  if (LevelManager* level = LevelManager::Find()) level->GrantUnpaidRewards(_rewards);
}

void CanvasRunResult::Leave() {
  DisableButtons();
  // Payment looks up the level, so it has to come before ReturnToLobby cleans up the gameplay
  // scene.
  GrantRewards();
  GameManager::Ins().SetGameSpeed(General().normalGameSpeed);
  ReturnToLobby();
}

// Unlike the continue and bonus paths, this sets no lobby destination; a caller that wants one
// sets it beforehand.
void CanvasRunResult::OnClickNavigation() { Leave(); }

bool CanvasRunResult::ShouldShowReturnLobbyInterstitial() const {
  auto* campaign = dynamic_cast<CampaignLevelManager*>(LevelManager::Find());
  if (!campaign) return false;
  auto [chapter, subChapter] = campaign->GetCurrentChapterAndSubChapter();
  // The configured stage itself is included: with a minimum of 3, stages 1 and 2 return without an
  // ad and stage 3 onwards shows one. Runs outside the campaign never do.
  return Formula::GetChapterFromSub(chapter, subChapter) >= General().returnLobbyInterstitialMinChapter;
}

void CanvasRunResult::ReturnToLobby() {
  // The name is copied into a string of its own, because the ad callback captures it and may run
  // after this screen is destroyed.
  const std::string screen(Type().name);
  ErrorReportingService::WatchCrashCandidate(screen + ".ReturnToLobby",
                                             "Cleaning gameplay before lobby return");
  // The answer is read from the running campaign level, so it must be taken before the cleanup on
  // the next line.
  const bool interstitial = ShouldShowReturnLobbyInterstitial();
  GameManager::Ins().CleanUpScene(EGameScene::GamePlay);
  if (!interstitial) {
    LoadLobby(screen);
    return;
  }
  // The screen may be gone with the scene by the time the ad closes; the lobby still loads.
  AdsManager::Ins().ShowInterstitial([screen] { LoadLobby(screen); }, "return_lobby");
}

// Being static, it needs no screen object and can still run from the ad callback once the gameplay
// scene is gone.
void CanvasRunResult::LoadLobby(const std::string& screen) {
  ErrorReportingService::WatchCrashCandidate(screen + ".LoadLobby", "Loading lobby scene");
  SceneHandler::Ins().LoadScene(EGameScene::Lobby, ELoadSceneType::Transition, EGamePlayMode::None);
}

}  // namespace emberwall
