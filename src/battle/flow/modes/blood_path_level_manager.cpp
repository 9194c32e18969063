/*
 * Runs the waves of one blood path stage from setup to payout. Init resolves the stage's wave
 * table and subscribes to the events that end the level or count its bosses. NextWave copies a
 * wave's row, starts the spawner and, after a delay, announces the wave and pays for the one
 * before it. EndLevelAsync builds the final rewards, pays and saves them, then shows the result.
 * The summon price step and the wave coins go through BloodPathManager's static lookups, which
 * return the base value when there is no manager.
 */
#include "battle/flow/modes/blood_path_level_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_end_analytics.h"
#include "battle/flow/level_steps.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/wall/scene_wall.h"
#include "battle/waves/mob_manager.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/formulas.h"
#include "config/game_play_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "foundation/big_number.h"
#include "foundation/error_reporting.h"
#include "player/blood_path_data.h"
#include "player/quest_progress.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource_manager.h"

namespace emberwall {

namespace {

// Null when any link of the chain is missing, so callers need to test just this one pointer.
BloodPathData* Save() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->BloodPathData.get() : nullptr;
}

const GamePlayGlobalDataConfig* Tuning() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().GamePlayConfig() : nullptr;
}

}  // namespace

void BloodPathLevelManager::Init() {
  ErrorReportingService::WatchCrashCandidate("BloodPathLevelManager.Init",
                                             "Resolving blood path chapter configuration");
  ResetReviveState();
  if (BloodPathData* save = Save()) {
    currentChapter = save->SelectedChapter.Value();
    currentSubChapter = save->SelectedSubChapter.Value();
  }
  ErrorReportingService::SetContext("campaign_chapter", std::to_string(currentChapter));
  ErrorReportingService::SetContext("campaign_sub_chapter", std::to_string(currentSubChapter));
  const CampaignChapterGlobalDataConfig* chapters =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().CampaignChapterConfig() : nullptr;
  subChapterDataConfig =
      chapters ? chapters->GetSubChapterWaveDataConfig(currentChapter, currentSubChapter) : nullptr;
  // Without a wave table the level cannot be played, so Init stops before it subscribes to events
  // or creates levelResult. NextWave tests the same pointer and then starts nothing.
  if (!subChapterDataConfig) {
    ErrorReportingService::RecordException(
        std::make_exception_ptr(std::runtime_error(fmt::format(
            "Missing blood path wave config for chapter {}/{}.", currentChapter, currentSubChapter))),
        "BloodPathLevel", "Resolving blood path chapter configuration");
    return;
  }
  const GamePlayGlobalDataConfig* tuning = Tuning();
  summonPrice = std::make_shared<ember::Property<int>>(tuning ? tuning->baseCoinSummonPrice : 0);
  // A first reading of the step. A debuff on SpinCost calls this again when it is activated, which
  // replaces the value.
  SetSummonPriceIncrease();
  TakeSceneWall(playerWall);
  // Waves count from 1. Loading only prepares the row; no enemy is spawned until NextWave is
  // called.
  currentWave = 1;
  LoadSubChapter(1);

  Listen(EventID::SubChapterCompleted, [this](const std::any&) { EndLevel(ELevelStatus::Win); });
  // Lose posts this event when no revive option is shown.
  Listen(EventID::SubChapterFailed, [this](const std::any&) { EndLevel(ELevelStatus::Lose); });
  Listen(EventID::SummonHero, [this](const std::any& payload) { TrackSummonedLegion(payload); });
  Listen(EventID::BossAppeared, [this](const std::any&) { ++bossWave; });
  // This count feeds the gold, experience and compass formulas in DetermineRewards.
  Listen(EventID::BossSlain, [this](const std::any&) { ++bossSlainCount; });
  if (QuestProgress* quests = QuestProgress::Current())
    quests->NotifyAchievement(EAchievementTarget::PlayGame, 1, false);
  levelResult = std::make_shared<LevelResult>();
  if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
    notices->StartWaveProgress(*subChapterDataConfig);
}

void BloodPathLevelManager::SetSummonPriceIncrease() {
  const GamePlayGlobalDataConfig* tuning = Tuning();
  // Computed from the table's base and not from the current step, so repeated calls do not add up:
  // a base of 2 with a debuff adding 1 gives 3 however often this runs.
  summonPriceIncrease =
      BloodPathManager::IntStatOrBase(EStatKey::SpinCost, tuning ? tuning->baseCoinSummonPriceIncrease : 0);
}

void BloodPathLevelManager::CleanUp() { RemoveEventListeners(); }

int BloodPathLevelManager::GetChapterId() const {
  return Formula::GetChapterFromSub(currentChapter, currentSubChapter);
}

void BloodPathLevelManager::AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const {
  fields["chapter_id"] = std::int64_t{GetChapterId()};
}

std::string BloodPathLevelManager::GetLevelStartAnalyticsKey() const {
  return fmt::format("chapter:{}", GetChapterId());
}

void BloodPathLevelManager::LoadSubChapter(int wave) {
  // When no copy comes back, the previously loaded wave stays in place.
  if (auto loaded = CopySubChapterWave(subChapterDataConfig, wave)) waveDataConfig = std::move(loaded);
}

void BloodPathLevelManager::NextWave() {
  if (!subChapterDataConfig) return;
  // Checked before the spawner starts, so the final wave is announced ahead of its enemies.
  if (currentWave == totalWave) {
    isFinalWave = true;
    EventDispatcher::Instance().PostEvent(EventID::FinalWave, true);
  }
  SetPassedWave();
  // SetPassedWave is empty in this mode, so currentWave is still the wave to start. Beyond
  // totalWave nothing more is spawned.
  if (currentWave > totalWave) return;
  const EnemyWaveDataConfig* row = subChapterDataConfig->GetEnemyWaveDataConfig(currentWave);
  if (!row) return;
  // The spawner writes the path's timings into the profiles: it gets a copy, never the table's row.
  waveDataConfig = std::make_shared<EnemyWaveDataConfig>(row->Clone());
  if (MobManager* mob = GameManager::Ins().GetMobManager()) mob->StartSpawningEnemy(*waveDataConfig);
  PostWaveEventsAsync(currentWave);
}

ember::Task<> BloodPathLevelManager::PostWaveEventsAsync(int wave) {
  // Keeps this wave's row alive across the delay, even if NextWave puts another one into
  // waveDataConfig meanwhile.
  std::shared_ptr<EnemyWaveDataConfig> config = waveDataConfig;
  co_await ember::Delay(delayPostEvent);
  EventDispatcher::Instance().PostEvent(EventID::NextWave,
                                        static_cast<const EnemyWaveDataConfig*>(config.get()));
  // Starting a wave pays for having survived the one before: wave 4 pays the rewards of row 3.
  // Where there is no earlier row, the wave is announced but nothing is paid.
  const EnemyWaveDataConfig* previous = subChapterDataConfig->GetEnemyWaveDataConfig(wave - 1);
  if (!previous) co_return;
  // The member keeps the table's own amounts, while the event below carries the adjusted ones.
  waveRewards = previous->waveRewards.value_or(std::vector<InGameResource>{});
  std::vector<InGameResource> paid;
  for (const InGameResource& reward : waveRewards) {
    if (reward.GetResourceType() != EInGameResourceType::Coin) continue;
    InGameFortressWallManager* wall = InGameFortressWallManager::Find();
    const int bounty =
        wall ? static_cast<int>(wall->GetMinorNodeValue(EMinorFortressWallNodeType::Bounty)) : 0;
    // The wall's bounty is added before the path's rule, so the rule scales it too: 100 coins and
    // a bounty of 10 at a factor of 0.7 pay 77.
    const float coins = BloodPathManager::FloatStatOrBase(
        EStatKey::CoinPerWaveClear, static_cast<float>(reward.GetAmount().ToInt() + bounty));
    paid.emplace_back(EInGameResourceType::Coin, BigNumber(RoundHalfEven(coins)));
    // One coin entry is paid per wave, so the bounty is added at most once.
    break;
  }
  // The second pass appends the other resources unchanged, which leaves the coins at the front of
  // the list.
  for (const InGameResource& reward : waveRewards) {
    if (reward.GetResourceType() != EInGameResourceType::Coin) paid.push_back(reward);
  }
  EventDispatcher::Instance().PostEvent(EventID::WaveSurvived, paid);
}

void BloodPathLevelManager::Lose() {
  // When the revive option is shown, the failure is not posted and the level is not ended from
  // here.
  if (!TryShowReviveOption()) EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
}

GameResourceList BloodPathLevelManager::DetermineRewards() const {
  GameResourceList rewards;
  const GamePlayGlobalDataConfig* tuning = Tuning();
  if (!tuning) return rewards;
  const int slain = enemySlainCount;
  const int bosses = bossSlainCount;
  for (EResourceType type : tuning->bloodPathResourceRewards) {
    // A type without a formula below keeps 0 and is dropped by the check after the switch, so the
    // table may list it without adding an empty reward.
    double amount = 0;
    switch (type) {
      case EResourceType::Gold: amount = Formula::GetNormalCampaignWaveGoldReward(slain, bosses); break;
      case EResourceType::Exp: amount = Formula::GetNormalCampaignWaveExpReward(slain, bosses); break;
      case EResourceType::Compass: amount = Formula::GetNormalCampaignCompassReward(bosses); break;
      default: break;
    }
    if (amount > 0) rewards.push_back(std::make_shared<GameResource>(type, BigNumber(amount)));
  }
  return rewards;
}

void BloodPathLevelManager::SendLevelEnd(bool win) {
  TrackLevelEnd(*this, EGamePlayMode::BloodPath, "chapter_id", GetChapterId(), win);
}

ember::Task<> BloodPathLevelManager::EndLevelAsync() {
  co_await ember::Delay(1);
  // The list is emptied and refilled, not replaced, because the level result shares this same
  // object once SetResult has run.
  endGameRewards->clear();
  SetLevelResult();
  GameResourceList rewards = DetermineRewards();
  if (levelStatus == ELevelStatus::Win) {
    const BloodPathGlobalDataConfig* table =
        GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().BloodPathConfig() : nullptr;
    GameResourceList first =
        table ? table->GetBloodPathSubChapterRewards(currentChapter, currentSubChapter, true)
              : GameResourceList{};
    // A win pays the kill rewards and the first-clear rewards as one merged list; a loss keeps the
    // kill rewards alone.
    rewards = UserResourceManager::MergeAllResources(rewards, first);
  } else if (levelStatus != ELevelStatus::Lose) {
    // Any status but Win or Lose stops here, before rewards are paid or saved.
    throw std::out_of_range("levelStatus");
  }
  endGameRewards->insert(endGameRewards->end(), rewards.begin(), rewards.end());
  levelResult->SetResult(levelStatus, endGameRewards, currentWave, totalWave, true);
  const bool win = levelStatus == ELevelStatus::Win;
  SendLevelEnd(win);
  // Paid with the stage marked won, in the same save: a won stage is never played again, so a game cut off
  // on its result would otherwise lose the pay for good. The result screen has only its bonus left to pay.
  GrantUnpaidRewards(*endGameRewards);
  if (win) {
    if (BloodPathData* save = Save()) save->SetFinishedSubCampaignChapter(currentChapter, currentSubChapter);
  }
  SaveEndLevelUserData();
  // Not awaited, so this task does not wait for the delay before the result screen.
  ShowLevelResultAsync(*this, win);
}

std::optional<LevelManager::BannerLine> BloodPathLevelManager::OpeningBannerLine() const {
  // Shows the linear number from GetChapterId, not the chapter and sub-chapter pair.
  return BannerLine{"InGame", "BloodPathBanner", "Blood Path: Stage {0}", {std::to_string(GetChapterId())}};
}

}  // namespace emberwall
