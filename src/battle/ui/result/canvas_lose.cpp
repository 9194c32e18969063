#include "battle/ui/result/canvas_lose.h"

#include <fmt/format.h>

#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/level_result.h"
#include "battle/formulas.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/quest_enums.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/error_reporting.h"
#include "foundation/extension_text.h"
#include "lobby/quests/quest_manager.h"
#include "player/user_resource_manager.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/floating_notification.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "shell/ads_manager.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {
namespace {

void SetInteractable(const ember::Ref<ember::ui::Button>& button, bool on) {
  if (ember::ui::Button* found = button.Get()) found->SetInteractable(on);
}

bool IsModeWithoutWaves(EGamePlayMode mode) {
  return mode == EGamePlayMode::GoldenDwarfWarehouse || mode == EGamePlayMode::SpellCasterArchives ||
         mode == EGamePlayMode::InfinityTower || mode == EGamePlayMode::BossRaid;
}

bool IsModeWithoutBonus(EGamePlayMode mode) {
  return mode == EGamePlayMode::GoldenDwarfWarehouse || mode == EGamePlayMode::SpellCasterArchives;
}

void NormalSpeed() {
  GameManager::Ins().SetGameSpeed(
      GlobalDataConfigLoader::Instance<GeneralGlobalDataConfig>("GeneralGlobalDataConfig").normalGameSpeed);
}

}  // namespace

void CanvasLose::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasLose;
  info.fields.push_back(MakeField<&C::tfResourceRewards>("tfResourceRewards"));
  info.fields.push_back(MakeField<&C::uiGameResourcePrefab>("uiGameResourcePrefab"));
  info.fields.push_back(MakeField<&C::txtWave>("txtWave"));
  info.fields.push_back(MakeField<&C::obWave>("obWave", true));
  info.fields.push_back(MakeField<&C::btnBonus>("btnBonus"));
  info.fields.push_back(MakeField<&C::btnContinue>("btnContinue"));
  info.fields.push_back(MakeField<&C::btnContinueNoX2>("btnContinueNoX2"));
  info.fields.push_back(MakeField<&C::chapterInfoLse>("chapterInfoLse", true));
  info.fields.push_back(MakeField<&C::rig>("rig", true));
  info.fields.push_back(MakeField<&C::feedbackPreDynamic>("feedbackPreDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackWavePreDynamic>("feedbackWavePreDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackPostDynamic>("feedbackPostDynamic", true));
  info.fields.push_back(MakeField<&C::feedbackPostDynamicNoX2Reward>("feedbackPostDynamicNoX2Reward", true));
}

// The stage text writes itself into its label; the result comes before the screen's start.
void CanvasLose::Awake() {
  UICanvas::Awake();
  LocalizeStringEvent* chapter = chapterInfoLse.Get();
  if (!chapter) return;
  ember::Ref<ember::ui::Label> label(chapter->GetNode().GetComponent<ember::ui::Label>());
  chapter->OnUpdateString.Add(*this, [label](const std::string& value) {
    if (ember::ui::Label* shown = label.Get()) shown->SetText(value);
  });
}

void CanvasLose::OnInit() {
  UICanvas::OnInit();
  btnBonus->onClick.Add(*this, &CanvasLose::OnClickBonus);
  btnContinue->onClick.Add(*this, &CanvasLose::OnClickContinue);
  btnContinueNoX2->onClick.Add(*this, &CanvasLose::OnClickContinue);
  GameManager::Ins().SetPauseState(false);
  UIManager::Ins().CloseUI<CanvasNotificationInGame>();
}

// ---- The result
// ---------------------------------------------------------------------------------------------

void CanvasLose::Clear() {
  for (const auto& cell : uiGameResources) {
    if (UIGameResource* live = cell.Get()) live->GetNode().Destroy();
  }
  uiGameResources.clear();
  _rewardTypes.clear();
}

void CanvasLose::SetResult(const LevelResult& levelResult) {
  Clear();
  _hasWave = levelResult.hasWave;
  _maxWave = levelResult.maxWave;
  _totalWave = levelResult.totalWave;
  _rewards =
      levelResult.rewards ? UserResourceManager::MergeAllResources(*levelResult.rewards) : GameResourceList{};
  for (const GameResourcePtr& reward : _rewards) {
    ember::Node& node = ember::Clone(uiGameResourcePrefab->GetNode(), *tfResourceRewards);
    node.SetActive(true);
    UIGameResource* cell = node.GetComponent<UIGameResource>();
    cell->Setup(ShownResourceOf(*reward));
    cell->SetupAnim();
    uiGameResources.push_back(cell);
    _rewardTypes.push_back(reward->GetResourceType());
  }
  TaskOpenAnimated();
  PlayBanner();
  // TODO(result-navigation): the legion, recruit, artifact and fortress shortcuts with their red dots.
}

void CanvasLose::PlayBanner() {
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

ember::Task<void> CanvasLose::Play(ember::Ref<UtilityFeedback> feedback) {
  UtilityFeedback* played = feedback.Get();
  if (!played) co_return;
  played->PlayFeedbacksInstant();
  co_await ember::Delay(played->GetDuration());
}

ember::Task<void> CanvasLose::TaskOpenAnimated() {
  EGamePlayMode mode = GameManager::Ins().GamePlayMode();
  LevelManager* level = LevelManager::Find();
  auto* campaign = dynamic_cast<CampaignLevelManager*>(level);
  if (LocalizeStringEvent* chapter = chapterInfoLse.Get()) {
    chapter->GetNode().SetActive(campaign != nullptr);
    if (campaign) {
      auto [chapterId, subChapter] = campaign->GetCurrentChapterAndSubChapter();
      chapter->SetArguments({std::to_string(Formula::GetChapterFromSub(chapterId, subChapter))});
      chapter->RefreshString();
    }
  }
  co_await Play(feedbackPreDynamic);

  ember::Node* waves = obWave ? obWave.Get() : &txtWave->GetNode();
  bool showWaves = !IsModeWithoutWaves(mode) && _hasWave;
  waves->SetActive(showWaves);
  if (showWaves) {
    // The wave lost does not count as survived.
    txtWave->SetText(fmt::format("{}/{}", _maxWave - 1, _totalWave));
    co_await Play(feedbackWavePreDynamic);
  }

  for (std::size_t i = 0; i < uiGameResources.size(); ++i) {
    if (i > 0) co_await ember::Delay(delayBetweenReward);
    if (AudioMixerManager* audio = AudioMixerManager::Find(); audio && mySoundID != EAudioType::None)
      audio->PlayAudioOneShot(mySoundID);  // TODO(audio-pitch): rising by 0.1 a cell
    if (UIGameResource* cell = uiGameResources[i].Get()) cell->PlayAnimAppear();
  }
  co_await ember::Delay(timeDelay);

  bool withoutBonus = IsModeWithoutBonus(mode);
  if (UtilityFeedback* ending = (withoutBonus ? feedbackPostDynamicNoX2Reward : feedbackPostDynamic).Get())
    ending->PlayFeedbacksInstant();
  co_await ember::NextFrame();
}

// ---- Leaving
// ------------------------------------------------------------------------------------------------

void CanvasLose::DisableButtons() {
  SetInteractable(btnBonus, false);
  SetInteractable(btnContinue, false);
  SetInteractable(btnContinueNoX2, false);
}

// The level pays its end rewards once, whichever of the ways out comes first.
void CanvasLose::GrantRewards() { LevelManager::Ins().GrantUnpaidRewards(_rewards); }

void CanvasLose::OnClickContinue() {
  GameManager::Ins().SetNavigation(GetNavigationFromGameMode(GameManager::Ins().GamePlayMode()));
  DisableButtons();
  GrantRewards();
  NormalSpeed();
  ReturnToLobby();
}

void CanvasLose::OnClickNavigation() {
  DisableButtons();
  GrantRewards();
  NormalSpeed();
  ReturnToLobby();
}

void CanvasLose::OnClickBonus() {
  if (_isShowingBonusAd) return;
  AdsManager& ads = AdsManager::Ins();
  if (!ads.IsRewardedReady()) {
    if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
      toast->ShowNotiAdsNotAvaiable();
    return;
  }
  _isShowingBonusAd = true;
  auto granted = std::make_shared<bool>(false);
  ember::Ref<CanvasLose> self(this);
  ads.ShowRewarded(
      [self, granted] {
        *granted = true;
        if (CanvasLose* screen = self.Get()) screen->ClaimBonus();
      },
      [self, granted] {
        if (CanvasLose* screen = self.Get()) screen->_isShowingBonusAd = false;
        if (*granted) return;
        if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
          toast->ShowNotiAdsWatchedNotCompletely();
      },
      "result_bonus");
}

void CanvasLose::ClaimBonus() {
  GameManager::Ins().SetNavigation(GetNavigationFromGameMode(GameManager::Ins().GamePlayMode()));
  DisableButtons();
  GameResourcePtr firstGold;
  for (GameResourcePtr& reward : _rewards) {
    if (!reward->IsType(EResourceType::Gold)) continue;
    reward = reward->CloneWithAmount(reward->GetAmount() * BigNumber(2));
    if (!firstGold) firstGold = reward;
  }
  for (std::size_t i = 0; i < uiGameResources.size(); ++i) {
    UIGameResource* cell = uiGameResources[i].Get();
    if (!cell || _rewardTypes[i] != EResourceType::Gold || !firstGold) continue;
    cell->SetActionX2GoldReward(true);
    cell->UpdateAmount(firstGold->GetAmount());
    cell->PlayAnimAppear();
  }
  if (QuestManager* quests = QuestManager::Find()) {
    quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, false);
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, false);
    quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
  }
  RunBonusAsync();
}

ember::Task<void> CanvasLose::RunBonusAsync() {
  if (delaySeconds > 0) {
    if (useUnscaledTime)
      co_await ember::DelayRealtime(delaySeconds);
    else
      co_await ember::Delay(delaySeconds);
  }
  GrantRewards();
  NormalSpeed();
  ReturnToLobby();
}

void CanvasLose::ReturnToLobby() {
  ErrorReportingService::WatchCrashCandidate("CanvasLose.ReturnToLobby",
                                             "Cleaning gameplay before lobby return");
  bool interstitial = false;
  if (auto* campaign = dynamic_cast<CampaignLevelManager*>(LevelManager::Find())) {
    auto [chapter, subChapter] = campaign->GetCurrentChapterAndSubChapter();
    interstitial = Formula::GetChapterFromSub(chapter, subChapter) >=
                   GlobalDataConfigLoader::Instance<GeneralGlobalDataConfig>("GeneralGlobalDataConfig")
                       .returnLobbyInterstitialMinChapter;
  }
  GameManager::Ins().CleanUpScene(EGameScene::GamePlay);
  if (!interstitial) {
    LoadLobby();
    return;
  }
  // The screen may be gone with the scene by the time the ad closes; the lobby still loads.
  AdsManager::Ins().ShowInterstitial(&CanvasLose::LoadLobby, "return_lobby");
}

void CanvasLose::LoadLobby() {
  ErrorReportingService::WatchCrashCandidate("CanvasLose.LoadLobby", "Loading lobby scene");
  SceneHandler::Ins().LoadScene(EGameScene::Lobby, ELoadSceneType::Transition, EGamePlayMode::None);
}

}  // namespace emberwall
