/*
 * Runs one campaign level from the choice of its waves to its result screen. Init settles which
 * sub-chapter is played and subscribes to the battle's events, Begin starts the first wave, and
 * NextWave hands each wave to the mob manager and announces it after a delay. Defeat passes
 * through Lose, which may offer a revive first. EndLevelAsync then computes rewards, reports,
 * saves and shows the result. These steps share currentWave, the slain counts and
 * subChapterDataConfig, which stays null when no configuration was found, and Begin and NextWave
 * then do nothing.
 */
#include "battle/flow/campaign_level_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_end_analytics.h"
#include "battle/flow/level_steps.h"
#include "battle/flow/run_screens.h"
#include "battle/run/crown_missions.h"
#include "battle/run/sub_chapter_buffs.h"
#include "battle/run/user_in_game_resource_manager.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/result/canvas_lose.h"
#include "battle/ui/result/canvas_win.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/wall/scene_wall.h"
#include "battle/waves/mob_manager.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/formulas.h"
#include "config/game_play_global_data_config.h"
#include "config/game_resource.h"
#include "config/game_theme_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "foundation/error_reporting.h"
#include "foundation/game_events.h"
#include "player/quest_progress.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

namespace {

const CampaignChapterGlobalDataConfig* ChapterTable() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().CampaignChapterConfig() : nullptr;
}

// Gives None without a game manager, so the mode checks below match neither Campaign nor
// Crowmission.
EGamePlayMode PlayMode() {
  GameManager* game = GameManager::Find();
  return game ? game->GamePlayMode() : EGamePlayMode::None;
}

// Null when the manager, the user data or its campaign part is absent; callers must check.
UserCampaignData* CampaignSave() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->CampaignData.get() : nullptr;
}

void SetChapterContext(int chapter, int sub_chapter) {
  ErrorReportingService::SetContext("campaign_chapter", std::to_string(chapter));
  ErrorReportingService::SetContext("campaign_sub_chapter", std::to_string(sub_chapter));
}

}  // namespace

// Looks only at the table: neither preset levelWaves nor the fallback of ResolveSubChapter counts
// here.
bool CampaignLevelManager::HasConfiguredSubChapter(int chapterId, int subChapterId) {
  const CampaignChapterGlobalDataConfig* table = ChapterTable();
  return table && table->GetSubChapterWaveDataConfig(chapterId, subChapterId) != nullptr;
}

bool CampaignLevelManager::ResolveSubChapter() {
  // Waves set directly on the manager win over the table, and the chapter numbers stay as
  // selected.
  if (levelWaves) {
    subChapterDataConfig = levelWaves.get();
    return true;
  }
  const CampaignChapterGlobalDataConfig* table = ChapterTable();
  subChapterDataConfig =
      table ? table->GetSubChapterWaveDataConfig(currentChapter, currentSubChapter) : nullptr;
  if (subChapterDataConfig) return true;
  if (table) {
    const auto& chapters = table->CampaignChapterDataConfigs();
    // Searches from the last chapter and its last sub-chapter backwards for one that has waves. If
    // 9/1 is requested but 8/3 is the last one configured, 8/3 is played. The break leaves only
    // the inner loop; the outer one stops on its own condition.
    for (auto chapter = chapters.rbegin(); chapter != chapters.rend() && !subChapterDataConfig; ++chapter) {
      const auto& subs = chapter->subCampaignChapterDataConfigs;
      for (auto sub = subs.rbegin(); sub != subs.rend(); ++sub) {
        if (!sub->subChapterWaveDataConfig) continue;
        ErrorReportingService::SetContext("campaign_requested_chapter", std::to_string(currentChapter));
        ErrorReportingService::SetContext("campaign_requested_sub_chapter",
                                          std::to_string(currentSubChapter));
        ErrorReportingService::SetContext("campaign_config_fallback", "true");
        ErrorReportingService::WatchCrashCandidate("CampaignLevelManager.Init",
                                                   "Using latest configured campaign subchapter fallback");
        // The selection is overwritten too, so progress, signals and analytics name the level
        // really played, while the requested pair survives in the error context.
        currentChapter = chapter->id;
        currentSubChapter = sub->id;
        subChapterDataConfig = sub->subChapterWaveDataConfig.get();
        break;
      }
    }
  }
  if (subChapterDataConfig) return true;
  ErrorReportingService::SetContext("campaign_config_missing", "true");
  ErrorReportingService::WatchCrashCandidate("CampaignLevelManager.Init",
                                             "No configured campaign subchapter; initialization skipped");
  return false;
}

void CampaignLevelManager::Init() {
  ErrorReportingService::WatchCrashCandidate("CampaignLevelManager.Init",
                                             "Resolving campaign chapter configuration");
  ResetReviveState();
  std::tie(currentChapter, currentSubChapter) = GameManager::Ins().GetCampaignChapterSelection();
  SetChapterContext(currentChapter, currentSubChapter);
  // Leaves before any listener is registered or any wave is loaded.
  if (!ResolveSubChapter()) return;
  // Set a second time because the fallback may have changed both numbers since the first call.
  SetChapterContext(currentChapter, currentSubChapter);

  const GamePlayGlobalDataConfig* tuning = GlobalDataConfigLoader::Ins().GamePlayConfig();
  // Without tuning data the summon price and its increase are both 0.
  summonPrice = std::make_shared<ember::Property<int>>(tuning ? tuning->baseCoinSummonPrice : 0);
  summonPriceIncrease = tuning ? tuning->baseCoinSummonPriceIncrease : 0;
  TakeSceneWall(playerWall);
  currentWave = 1;
  LoadSubChapter(1);
  // The hero buff manager keeps them until the heroes come, and applies them to each as it reaches the board.
  SubChapterBuffDebuffApplier::Apply(subChapterDataConfig);

  Listen(EventID::SubChapterCompleted, [this](const std::any&) { LevelCompleted(); });
  Listen(EventID::SubChapterFailed, [this](const std::any&) { LevelFailed(); });
  Listen(EventID::SummonHero, [this](const std::any& payload) { TrackSummonedLegion(payload); });
  // Appearances and kills are counted apart; DetermineRewards pays for the slain bosses only.
  Listen(EventID::BossAppeared, [this](const std::any&) { ++bossWave; });
  Listen(EventID::BossSlain, [this](const std::any&) { ++bossSlainCount; });

  if (QuestProgress* quests = QuestProgress::Current()) {
    quests->NotifyDailyQuest(EDailyQuestTarget::PlayCampaign, 1, false);
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::PlayCampaign, 1, false);
    quests->NotifyAchievement(EAchievementTarget::PlayGame, 1, false);
  }
  levelResult = std::make_shared<LevelResult>();
  rewardMultiplier = GameManager::Ins().RewardMultiplier();
}

// Undoes the Listen calls of Init, whose handlers capture this manager.
void CampaignLevelManager::CleanUp() { RemoveEventListeners(); }

void CampaignLevelManager::AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const {
  fields["chapter_id"] = std::int64_t{GetChapterId()};
}

std::string CampaignLevelManager::GetLevelStartAnalyticsKey() const {
  return fmt::format("chapter:{}", GetChapterId());
}

// Combines chapter and sub-chapter into one number; level start and level end both report it as
// chapter_id, so the two can be matched.
int CampaignLevelManager::GetChapterId() const {
  return Formula::GetChapterFromSub(currentChapter, currentSubChapter);
}

std::string CampaignLevelManager::GetCurrentChapterName() const {
  const CampaignChapterGlobalDataConfig* table = ChapterTable();
  const CampaignChapterDataConfig* chapter = table ? table->GetChapterDataConfig(currentChapter) : nullptr;
  return chapter ? chapter->GetName() : std::string();
}

void CampaignLevelManager::LoadSubChapter(int wave) {
  if (auto loaded = CopySubChapterWave(subChapterDataConfig, wave)) {
    // The member owns the copy that waveDataConfig points into. Replacing it frees the former
    // copy, so the pointer has to be renewed right after. If no copy comes back, both keep their
    // former value.
    loadedWave_ = std::move(loaded);
    waveDataConfig = loadedWave_.get();
  }
}

void CampaignLevelManager::Begin() {
  if (!subChapterDataConfig) return;
  // A node being destroyed starts no wave, though the progress display is still set up.
  if (!GetNode().IsDestroying()) NextWave();
  if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
    notices->StartWaveProgress(*subChapterDataConfig);
}

void CampaignLevelManager::NextWave() {
  if (!subChapterDataConfig) return;
  // With totalWave 10, a currentWave of 10 announces the final wave and still spawns it; at 11 the
  // check further down returns without spawning.
  if (currentWave == totalWave) {
    isFinalWave = true;
    EventDispatcher::Instance().PostEvent(EventID::FinalWave, true);
  }
  SetPassedWave();
  if (currentWave > totalWave) return;
  waveDataConfig = subChapterDataConfig->GetEnemyWaveDataConfig(currentWave);
  if (!waveDataConfig) return;
  if (MobManager* mob = GameManager::Ins().GetMobManager()) mob->StartSpawningEnemy(*waveDataConfig);
  // Not awaited: spawning has already begun when the events go out. The wave number is passed by
  // value, so a later change of currentWave cannot alter what is announced.
  PostWaveEventsAsync(currentWave);
}

ember::Task<> CampaignLevelManager::PostWaveEventsAsync(int wave) {
  co_await ember::Delay(delayPostEvent);
  const EnemyWaveDataConfig* config = subChapterDataConfig->GetEnemyWaveDataConfig(wave);
  EventDispatcher::Instance().PostEvent(EventID::NextWave, config);
  // Starting wave 3 means wave 2 was survived, so wave 2's rewards are sent, after the NextWave
  // event. If the preceding wave has no configuration, WaveSurvived is not posted.
  if (const EnemyWaveDataConfig* previous = subChapterDataConfig->GetEnemyWaveDataConfig(wave - 1)) {
    // A wave without rewards still posts the event, with an empty list.
    waveRewards = previous->waveRewards.value_or(std::vector<InGameResource>{});
    EventDispatcher::Instance().PostEvent(EventID::WaveSurvived, waveRewards);
  }
}

void CampaignLevelManager::Lose() {
  // The level fails only when no revive is offered; the event then reaches LevelFailed through the
  // listener set in Init.
  if (!TryShowReviveOption()) EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
}

void CampaignLevelManager::SetLevelResult() {
  LevelManager::SetLevelResult();
  if (levelStatus == ELevelStatus::Lose) SetPassedCampaignWaveLose();
}

void CampaignLevelManager::SetPassedCampaignWaveLose() {
  UserCampaignData* campaign = CampaignSave();
  if (!campaign) return;
  // Losing with currentWave at 5 marks waves 1 to 3 as passed and stores 4 as the survived count;
  // losing at wave 1 marks none and stores 0.
  for (int wave = 1; wave <= currentWave - 2; ++wave)
    campaign->SetPassedSubCampaignChapterWave(currentChapter, currentSubChapter, wave);
  campaign->SetSurvivedSubCampaignChapterWaves(currentChapter, currentSubChapter, currentWave - 1);
}

void CampaignLevelManager::DetermineRewards() {
  const GamePlayGlobalDataConfig* tuning =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().GamePlayConfig() : nullptr;
  if (!tuning) return;
  const int slain = enemySlainCount;
  const int bosses = bossSlainCount;
  const float m = rewardMultiplier;
  const bool crown = PlayMode() == EGamePlayMode::Crowmission;
  GameResourceList rewards;
  for (EResourceType type : tuning->campaignResourceRewards) {
    // Stays empty for a type the switch does not handle, and for BigPotion outside Crowmission, so
    // no reward entry is made.
    std::optional<float> amount;
    switch (type) {
      // The multiplier applies to the formula's result: a multiplier of 2 turns 150 gold into 300.
      case EResourceType::Gold: amount = m * Formula::GetNormalCampaignWaveGoldReward(slain, bosses); break;
      case EResourceType::Exp: amount = m * Formula::GetNormalCampaignWaveExpReward(slain, bosses); break;
      case EResourceType::Potion: amount = m * Formula::GetNormalPotion(slain, bosses); break;
      case EResourceType::Compass: amount = m * Formula::GetNormalCampaignCompassReward(bosses); break;
      case EResourceType::BigPotion:
        if (crown) amount = m * Formula::GetNormalBigPotion(bosses);
        break;
      default: break;
    }
    if (amount)
      rewards.push_back(std::make_shared<GameResource>(type, BigNumber(static_cast<double>(*amount))));
  }
  // Drops amounts of zero or less so that they do not appear among the rewards; going backwards
  // keeps the remaining indices valid.
  for (std::size_t i = rewards.size(); i-- > 0;) {
    if (rewards[i]->GetAmount() <= BigNumber(0))
      rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Appends to what the list already holds, so a second call for the same level would pay these
  // rewards twice.
  endGameRewards->insert(endGameRewards->end(), rewards.begin(), rewards.end());
}

int CampaignLevelManager::GetCrowmissionStarCount() const {
  int stars = 0;
  // A null mission earns no star: of three missions, one null, one incomplete and one complete,
  // the count is 1.
  for (const auto& mission : levelResult->crownMissions) stars += mission && mission->CheckComplete() ? 1 : 0;
  return stars;
}

void CampaignLevelManager::SetWinResult() {
  // Only Campaign mode records the sub-chapter as finished; the signal below is fired whatever the
  // mode.
  if (PlayMode() == EGamePlayMode::Campaign) {
    if (UserCampaignData* campaign = CampaignSave())
      campaign->SetFinishedSubCampaignChapter(currentChapter, currentSubChapter);
  }
  GameEvents::Fire(CampaignChapterCompletedSignal(currentChapter, currentSubChapter));
}

void CampaignLevelManager::SendLevelEnd(bool win) {
  const EGamePlayMode mode = PlayMode();
  ember::platform::AnalyticsFields fields;
  if (mode == EGamePlayMode::Campaign) {
    UserCampaignData* campaign = CampaignSave();
    // Reports 0 when there is no campaign save.
    fields["lose_streak"] = std::int64_t{campaign ? campaign->LoseStreak.Value() : 0};
  }
  if (mode == EGamePlayMode::Crowmission) fields["star_count"] = std::int64_t{GetCrowmissionStarCount()};
  TrackLevelEnd(*this, mode, "chapter_id", GetChapterId(), win, std::move(fields));
}

ember::Task<> CampaignLevelManager::EndLevelAsync() {
  co_await ember::Delay(1);
  SetLevelResult();
  // Must come before SetResult, which is given the reward list for the result screen.
  DetermineRewards();
  levelResult->SetResult(levelStatus, endGameRewards, currentWave, totalWave, true);
  switch (levelStatus) {
    case ELevelStatus::Win:
      // Sent before SetWinResult, so the lose streak is read before this win is recorded. The save
      // comes after SetWinResult, once the finished sub-chapter is in the user data.
      SendLevelEnd(true);
      SetWinResult();
      SaveEndLevelUserData();
      ShowLevelResultAsync(*this, true);
      break;
    case ELevelStatus::Lose:
      SendLevelEnd(false);
      GameEvents::Fire(CampaignChapterLostSignal(currentChapter, currentSubChapter, currentWave));
      SaveEndLevelUserData();
      ShowLevelResultAsync(*this, false);
      break;
    // A level that was neither won nor lost must not reach this point, and is refused rather than
    // shown as either.
    default: throw std::out_of_range("levelStatus");
  }
}

}  // namespace emberwall
