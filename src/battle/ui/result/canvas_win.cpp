#include "battle/ui/result/canvas_win.h"

#include <fmt/format.h>

#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/level_result.h"
#include "battle/flow/run_screens.h"
#include "battle/formulas.h"
#include "battle/ui/canvas_in_game_crown_mission_info.h"
#include "battle/ui/result/ui_navigation.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/quest_enums.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/error_reporting.h"
#include "foundation/extension_text.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/quests/quest_manager.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource_manager.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/floating_notification.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_notification.h"
#include "shell/ads_manager.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {
namespace {

void SetInteractable(const ember::Ref<ember::ui::Button>& button, bool on) {
  if (ember::ui::Button* found = button.Get()) found->SetInteractable(on);
}

void SetActive(const ember::Ref<ember::Node>& node, bool on) {
  if (ember::Node* found = node.Get()) found->SetActive(on);
}

// The modes whose result shows no wave row: their runs are not counted in waves.
bool ShouldHideWave(EGamePlayMode mode) {
  return mode == EGamePlayMode::GoldenDwarfWarehouse || mode == EGamePlayMode::SpellCasterArchives ||
         mode == EGamePlayMode::InfinityTower || mode == EGamePlayMode::BossRaid;
}

// The bonus doubles the spell caster archives' potions and every other mode's gold.
EResourceType BonusResource(EGamePlayMode mode) {
  return mode == EGamePlayMode::SpellCasterArchives ? EResourceType::Potion : EResourceType::Gold;
}

const GeneralGlobalDataConfig& General() {
  return GlobalDataConfigLoader::Instance<GeneralGlobalDataConfig>("GeneralGlobalDataConfig");
}

EGamePlayMode PlayMode() { return GameManager::Ins().GamePlayMode(); }

CampaignLevelManager* CampaignLevel() { return dynamic_cast<CampaignLevelManager*>(LevelManager::Find()); }

}  // namespace

void CanvasWin::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasWin;
  info.fields.push_back(MakeField<&C::tfResourceRewards>("tfResourceRewards"));
  info.fields.push_back(MakeField<&C::uiGameResourcePrefab>("uiGameResourcePrefab"));
  info.fields.push_back(MakeField<&C::txtWave>("txtWave"));
  info.fields.push_back(MakeField<&C::obWave>("obWave", true));
  info.fields.push_back(MakeField<&C::chapterInfoLse>("chapterInfoLse", true));
  info.fields.push_back(MakeField<&C::imgCrowns>("imgCrowns", true));
  info.fields.push_back(MakeField<&C::btnCrownInfo>("btnCrownInfo", true));
  info.fields.push_back(MakeField<&C::btnBonus>("btnBonus"));
  info.fields.push_back(MakeField<&C::btnContinue>("btnContinue"));
  info.fields.push_back(MakeField<&C::btnContinueTutorial>("btnContinueTutorial"));
  info.fields.push_back(MakeField<&C::goGold>("goGold", true));
  info.fields.push_back(MakeField<&C::goPotion>("goPotion", true));
  info.fields.push_back(MakeField<&C::navFortress>("navFortress", true));
  info.fields.push_back(MakeField<&C::rig>("rig", true));
  info.fields.push_back(MakeField<&C::feedbackPreDynamic>("feedbackPreDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackSubPreDynamic>("feedbackSubPreDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackWavePreDynamic>("feedbackWavePreDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackPostDynamic>("feedbackPostDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackPostDynamicNoX2Reward>("feedbackPostDynamicNoX2Reward", true));
}

// The stage text writes itself into its label; the result comes before the screen's start.
void CanvasWin::Awake() {
  UICanvas::Awake();
  LocalizeStringEvent* chapter = chapterInfoLse.Get();
  if (!chapter) return;
  ember::Ref<ember::ui::Label> label(chapter->GetNode().GetComponent<ember::ui::Label>());
  chapter->OnUpdateString.Add(*this, [label](const std::string& value) {
    if (ember::ui::Label* shown = label.Get()) shown->SetText(value);
  });
}

void CanvasWin::OnInit() {
  UICanvas::OnInit();
  btnBonus->onClick.Add(*this, &CanvasWin::OnClickBonus);
  btnContinue->onClick.Add(*this, &CanvasWin::OnClickContinue);
  btnContinueTutorial->onClick.Add(*this, &CanvasWin::OnClickContinue);
  if (UINavigation* fortress = navFortress.Get()) {
    bool bloodStones = false;
    for (const GameResourcePtr& reward : _rewards)
      bloodStones = bloodStones || reward->IsType(EResourceType::BloodStone);
    FortressWallManager* tree = FortressWallManager::Find();
    fortress->GetNode().SetActive(tree && tree->HasLearnableNode() && bloodStones &&
                                  PlayMode() == EGamePlayMode::BloodPath);
  }
  const bool potions = PlayMode() == EGamePlayMode::SpellCasterArchives;
  SetActive(goGold, !potions);
  SetActive(goPotion, potions);
}

// ---- The result ---------------------------------------------------------------------------------------

void CanvasWin::Clear() {
  for (const auto& cell : uiGameResources) {
    if (UIGameResource* live = cell.Get()) live->GetNode().Destroy();
  }
  uiGameResources.clear();
  if (ember::Node* rows = tfResourceRewards.Get()) {
    for (std::size_t i = rows->ChildCount(); i-- > 0;) {
      ember::Node& row = rows->Child(i);
      row.SetActive(false);
      row.Destroy();
    }
  }
}

void CanvasWin::HideCrowns() {
  for (const auto& crown : imgCrowns) {
    if (ember::ui::Image* image = crown.Get()) image->GetNode().SetActive(false);
  }
  if (ember::ui::Button* info = btnCrownInfo.Get()) info->GetNode().SetActive(false);
}

void CanvasWin::ShowRewardCells(const LevelResult& result) {
  if (!result.rewards || result.rewards->empty()) return;
  _rewards = UserResourceManager::MergeAllResources(*result.rewards);
  for (const GameResourcePtr& reward : _rewards) {
    ember::Node& node = ember::Clone(uiGameResourcePrefab->GetNode(), *tfResourceRewards);
    node.SetActive(true);
    UIGameResource* cell = node.GetComponent<UIGameResource>();
    cell->Setup(ShownResourceOf(*reward));
    cell->SetupAnim();
    uiGameResources.push_back(cell);
  }
}

void CanvasWin::SetResult(const LevelResult& result) {
  Clear();
  _hasResult = true;
  _hasWave = result.hasWave;
  _maxWave = result.maxWave;
  _totalWave = result.totalWave;
  HideCrowns();
  ShowRewardCells(result);
  OpenAnimatedAsync();
  PlayBanner();
  if (UINavigation* fortress = navFortress.Get()) {
    FortressWallManager* tree = FortressWallManager::Find();
    if (UINotification* dot = fortress->Notification()) {
      if (tree && tree->HasLearnableNode()) {
        dot->SetNotification(ENotificationType::New);
      } else {
        dot->HideNotification();
      }
    }
  }
}

void CanvasWin::SetResultTutorial(const LevelResult& result) {
  Clear();
  HideCrowns();
  ShowRewardCells(result);
  txtWave->SetText(fmt::format("{}", result.maxWave));
  OpenAnimatedTutorialAsync();
  PlayBanner();
}

void CanvasWin::PlayBanner() {
  ember::ui::SkeletonGraphic* banner = rig.Get();
  if (!banner || !banner->HasRig()) return;
  banner->Instance().State().ClearTracks();
  banner->Instance().SetToSetupPose();
  auto start = banner->Play(RIG_STATE_START, false, 0);
  ember::Ref<ember::ui::SkeletonGraphic> kept(banner);
  start->on_complete.Add(*this, [kept](ember::anim::TrackEntry&) {
    if (ember::ui::SkeletonGraphic* shown = kept.Get()) shown->Play(RIG_STATE_LOOP, true, 0);
  });
}

// ---- The reveal ---------------------------------------------------------------------------------------

ember::Task<void> CanvasWin::Play(ember::Ref<UtilityFeedback> feedback) {
  UtilityFeedback* played = feedback.Get();
  if (!played) co_return;
  played->PlayFeedbacksInstant();
  co_await ember::Delay(played->GetDuration());
}

ember::Task<void> CanvasWin::OpenAnimatedAsync() {
  co_await PlayPreDynamicAnimAsync();
  co_await PlaySubPreDynamicAnimAsync();
  co_await PlayDynamicAnimAsync();
  co_await PlayPostDynamicAnimAsync(feedbackPostDynamic);
}

ember::Task<void> CanvasWin::OpenAnimatedTutorialAsync() {
  co_await PlayPreDynamicAnimAsync();
  co_await PlayDynamicAnimAsync();
  co_await PlayPostDynamicAnimAsync(feedbackPostDynamicNoX2Reward);
}

ember::Task<void> CanvasWin::PlayPreDynamicAnimAsync() {
  CampaignLevelManager* campaign = CampaignLevel();
  if (LocalizeStringEvent* chapter = chapterInfoLse.Get()) {
    chapter->GetNode().SetActive(campaign != nullptr);
    if (campaign) SetChapterAndCrownInfo(campaign);
  }
  co_await Play(feedbackPreDynamic);
}

void CanvasWin::SetWaveRowActive(bool active) {
  ember::Node* row = obWave ? obWave.Get() : &txtWave->GetNode();
  row->SetActive(active);
}

ember::Task<void> CanvasWin::PlaySubPreDynamicAnimAsync() {
  const EGamePlayMode mode = PlayMode();
  if (ShouldHideWave(mode)) {
    SetWaveRowActive(false);
  } else if (mode == EGamePlayMode::Crowmission) {
    co_await Play(feedbackSubPreDynamic);
  } else if (_hasWave) {
    SetWaveRowActive(true);
    txtWave->SetText(fmt::format("{}/{}", _maxWave, _totalWave));
    co_await Play(feedbackWavePreDynamic);
  } else {
    SetWaveRowActive(false);
  }
}

ember::Task<void> CanvasWin::PlayDynamicAnimAsync() {
  if (uiGameResources.empty()) co_return;
  for (std::size_t i = 0; i < uiGameResources.size(); ++i) {
    if (AudioMixerManager* audio = AudioMixerManager::Find(); audio && mySoundID != EAudioType::None)
      audio->PlayAudioOneShot(mySoundID);
    if (UIGameResource* cell = uiGameResources[i].Get()) cell->PlayAnimAppear();
    if (i + 1 < uiGameResources.size()) co_await ember::Delay(delayBetweenReward);
  }
  co_await ember::Delay(timeDelay);
}

ember::Task<void> CanvasWin::PlayPostDynamicAnimAsync(ember::Ref<UtilityFeedback> feedback) {
  if (UtilityFeedback* ending = feedback.Get()) ending->PlayFeedbacksInstant();
  co_await ember::NextFrame();
}

void CanvasWin::SetChapterAndCrownInfo(CampaignLevelManager* campaign) {
  LocalizeStringEvent* chapter = chapterInfoLse.Get();
  if (!campaign || !chapter || imgCrowns.empty()) return;
  for (const auto& crown : imgCrowns) {
    if (ember::ui::Image* image = crown.Get()) image->GetNode().SetActive(true);
  }
  auto [chapterId, subChapter] = campaign->GetCurrentChapterAndSubChapter();
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  _subChapterData = data && data->CampaignData
                        ? data->CampaignData->GetSubCampaignChapterData(chapterId, subChapter)
                        : nullptr;
  if (!_subChapterData) return;
  chapter->SetArguments({std::to_string(Formula::GetChapterFromSub(chapterId, subChapter))});
  chapter->RefreshString();
  const auto& crowns = _subChapterData->subChapterCrownDataList;
  for (std::size_t k = 0; k < crowns.size() && k < imgCrowns.size(); ++k) {
    ember::ui::Image* image = imgCrowns[k].Get();
    if (!image || !crowns[k]) continue;
    image->color = crowns[k]->isCompleted ? cCrownEnabled : cCrownDisabled;
  }
  // The crown details are a screen of their own; without it the button stays hidden.
  ember::ui::Button* info = btnCrownInfo.Get();
  if (!info || !IsScreenBuilt<CanvasInGameCrownMissionInfo>(UIManager::Ins())) return;
  info->GetNode().SetActive(true);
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
  SetInteractable(btnBonus, false);
  SetInteractable(btnContinue, false);
  SetInteractable(btnContinueTutorial, false);
  if (UINavigation* fortress = navFortress.Get()) fortress->DisableButton();
}

// The level pays its end rewards once, whichever of the ways out comes first.
void CanvasWin::GrantRewards() {
  if (LevelManager* level = LevelManager::Find()) level->GrantUnpaidRewards(_rewards);
}

void CanvasWin::OnClickBonus() {
  if (_isShowingBonusAd) return;
  AdsManager& ads = AdsManager::Ins();
  if (!ads.IsRewardedReady()) {
    if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
      toast->ShowNotiAdsNotAvaiable();
    return;
  }
  _isShowingBonusAd = true;
  auto granted = std::make_shared<bool>(false);
  ember::Ref<CanvasWin> self(this);
  ads.ShowRewarded(
      [self, granted] {
        *granted = true;
        if (CanvasWin* screen = self.Get()) screen->ClaimBonus();
      },
      [self, granted] {
        if (CanvasWin* screen = self.Get()) screen->_isShowingBonusAd = false;
        if (*granted) return;
        if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
          toast->ShowNotiAdsWatchedNotCompletely();
      },
      "result_bonus");
}

void CanvasWin::ClaimBonus() {
  GameManager::Ins().SetNavigation(GetNavigationFromGameMode(PlayMode()));
  DisableButtons();
  const EResourceType bonus = BonusResource(PlayMode());
  // The merged list holds one item a type: double that copy, never the level's own rows.
  GameResourcePtr doubled;
  for (GameResourcePtr& reward : _rewards) {
    if (!reward->IsType(bonus)) continue;
    reward = reward->CloneWithAmount(reward->GetAmount() * BigNumber(2));
    if (!doubled) doubled = reward;
  }
  for (const auto& row : uiGameResources) {
    UIGameResource* cell = row.Get();
    if (!cell || !doubled || cell->ResourceType() != bonus) continue;
    cell->SetActionX2GoldReward(true);
    cell->UpdateAmount(doubled->GetAmount());
    if (ember::Node* anim = cell->goAnim.Get()) anim->SetActive(false);
    cell->PlayAnimAppear();
  }
  if (QuestManager* quests = QuestManager::Find()) {
    quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, false);
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, false);
    quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
  }
  RunBonusAsync();
}

ember::Task<void> CanvasWin::RunBonusAsync() {
  if (delaySeconds > 0) {
    if (useUnscaledTime)
      co_await ember::DelayRealtime(delaySeconds);
    else
      co_await ember::Delay(delaySeconds);
  }
  GrantRewards();
  GameManager::Ins().SetGameSpeed(General().normalGameSpeed);
  ReturnToLobby();
}

void CanvasWin::OnClickContinue() {
  GameManager& game = GameManager::Ins();
  game.SetNavigation(GetNavigationFromGameMode(game.GamePlayMode()));
  DisableButtons();
  GrantRewards();
  game.SetGameSpeed(General().normalGameSpeed);
  game.SetAfterGameMode();
  ReturnToLobby();
}

void CanvasWin::OnClickNavigation() {
  DisableButtons();
  GrantRewards();
  GameManager::Ins().SetGameSpeed(General().normalGameSpeed);
  ReturnToLobby();
}

bool CanvasWin::ShouldShowReturnLobbyInterstitial() const {
  CampaignLevelManager* campaign = CampaignLevel();
  if (!campaign) return false;
  auto [chapter, subChapter] = campaign->GetCurrentChapterAndSubChapter();
  return Formula::GetChapterFromSub(chapter, subChapter) >= General().returnLobbyInterstitialMinChapter;
}

void CanvasWin::ReturnToLobby() {
  ErrorReportingService::WatchCrashCandidate("CanvasWin.ReturnToLobby",
                                             "Cleaning gameplay before lobby return");
  const bool interstitial = ShouldShowReturnLobbyInterstitial();
  GameManager::Ins().CleanUpScene(EGameScene::GamePlay);
  if (!interstitial) {
    LoadLobby();
    return;
  }
  // The screen may be gone with the scene by the time the ad closes; the lobby still loads.
  AdsManager::Ins().ShowInterstitial(&CanvasWin::LoadLobby, "return_lobby");
}

void CanvasWin::LoadLobby() {
  ErrorReportingService::WatchCrashCandidate("CanvasWin.LoadLobby", "Loading lobby scene");
  SceneHandler::Ins().LoadScene(EGameScene::Lobby, ELoadSceneType::Transition, EGamePlayMode::None);
}

}  // namespace emberwall
