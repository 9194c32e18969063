/*
 * Keeps the raid's single stage record, its weekly setup and its daily plays. Stage gives the
 * methods that read or advance the record a way to reach it, creating a missing one, so even the
 * getters may change the data. A weekly reset replaces the record and the setup but leaves the
 * daily plays alone. RepairBossRaidData brings values that are out of range back within their
 * limits.
 */
#include "player/boss_raid_data.h"

#include <algorithm>
#include <limits>

#include "config/boss_raid_global_data_config.h"
#include "foundation/time_manager_utc.h"
#include "player/boss_raid_repair.h"
#include "player/boss_raid_rotation.h"
#include "player/play_counters.h"
#include "player/section_host.h"

namespace emberwall {

void BossRaidDifficultySaveData::SetHighestDamagePercent(int percent) {
  highestDamagePercent = std::max(highestDamagePercent, std::clamp(percent, 0, 100));
}

void BossRaidData::Initialize(const BossRaidGlobalDataConfig& raid) {
  stageSaveData = std::make_shared<BossRaidDifficultySaveData>(1);
  buffIds.clear();
  buffedElement = raid.GetRandomElementType();
  buffIds = raid.GetRandomBuffIds();
  selectedStage = 1;
  selectedBossId = WeeklyRaidBossId(raid, TimeManagerUTC::ToDayIndexUtc());
  // A new save has its first weekly reset on the next Monday.
  lastWeeklyResetDayIndex = TimeManagerUTC::ToDayIndexUtc();
  lastDailyPlayDayIndex = -1;
}

bool RepairBossRaidData(BossRaidData& data, const BossRaidGlobalDataConfig* raid) {
  bool changed = false;
  auto repair = [&changed](int& value, int low, int high) {
    // std::clamp needs low <= high, so a negative limit from the config is raised to low: with a
    // limit of -1, the plays become 0.
    const int mended = std::clamp(value, low, std::max(low, high));
    changed |= mended != value;
    value = mended;
  };
  // A missing record stands for stage 1 unplayed, as every reader takes it.
  if (data.stageSaveData) {
    repair(data.stageSaveData->stage, 1, std::numeric_limits<int>::max());
    repair(data.stageSaveData->highestDamagePercent, 0, 100);
  }
  repair(data.selectedStage, 1, std::numeric_limits<int>::max());
  // With no config the daily limits are unknown, so just negative counts are mended.
  const int freePerDay = raid ? raid->freePlayPerDay : std::numeric_limits<int>::max();
  const int adsPerDay = raid ? raid->adsPlayPerDay : std::numeric_limits<int>::max();
  repair(data.freePlayRemaining, 0, freePerDay);
  repair(data.adsPlayRemaining, 0, adsPerDay);
  // An empty id is kept as no choice. With an empty boss table WeeklyRaidBossId could offer only
  // an empty id, so the saved one stays.
  if (raid && !data.selectedBossId.empty() && !raid->bossRaidInfoDataConfigs.empty() &&
      !raid->GetBossRaidInfoDataConfig(data.selectedBossId)) {
    data.selectedBossId = WeeklyRaidBossId(*raid, TimeManagerUTC::ToDayIndexUtc());
    changed = true;
  }
  return changed;
}

bool BossRaidData::TryResetDaily(int free_play_per_day, int ads_play_per_day) {
  return PlayCounters::TryResetDaily(lastDailyPlayDayIndex, freePlayRemaining, adsPlayRemaining,
                                     free_play_per_day, ads_play_per_day, TimeManagerUTC::ToDayIndexUtc());
}

bool BossRaidData::TryConsumeFreePlay() { return PlayCounters::TryConsume(freePlayRemaining); }
bool BossRaidData::TryConsumeAdsPlay() { return PlayCounters::TryConsume(adsPlayRemaining); }

bool BossRaidData::TryResetWeeklyEvent(const BossRaidGlobalDataConfig& raid) {
  if (TimeManagerUTC::IsInCurrentUtcWeek(lastWeeklyResetDayIndex)) return false;
  ResetWeeklyEventData(raid);
  // Recorded here and not in ResetWeeklyEventData, so calling that method directly does not count
  // as this week's reset.
  lastWeeklyResetDayIndex = TimeManagerUTC::ToDayIndexUtc();
  return true;
}

void BossRaidData::ResetWeeklyEventData(const BossRaidGlobalDataConfig& raid) {
  stageSaveData = std::make_shared<BossRaidDifficultySaveData>(1);
  buffIds = raid.GetRandomBuffIds();
  buffedElement = raid.GetRandomElementType();
  selectedBossId = WeeklyRaidBossId(raid, TimeManagerUTC::ToDayIndexUtc());
  selectedStage = 1;
}

// Picks the boss from the day alone, so every day of a week gives the same one, and the table's
// bosses take turns in order.
std::string WeeklyRaidBossId(const BossRaidGlobalDataConfig& raid, int day_index) {
  const int bosses = static_cast<int>(raid.bossRaidInfoDataConfigs.size());
  if (bosses == 0) return {};
  // Day 0 (1 January 1970) was a Thursday: weeks counted from Mondays.
  const int week = (day_index + 3) / 7;
  // The second modulo keeps a negative week in range: with 3 bosses, week -1 gives -1, then 2.
  return raid.GetBossId(((week % bosses) + bosses) % bosses).value_or("");
}

BossRaidDifficultySaveData& BossRaidData::Stage(int missing_stage) {
  if (!stageSaveData) stageSaveData = std::make_shared<BossRaidDifficultySaveData>(missing_stage);
  return *stageSaveData;
}

void BossRaidData::CreateStageSaveData(int stage, const BossRaidGlobalDataConfig& raid) {
  if (!raid.GetRewardDataConfig(stage)) return;
  // A missing record is created at `stage` itself and then has nothing to move on from.
  BossRaidDifficultySaveData& record = Stage(stage);
  if (record.stage < stage && record.highestDamagePercent > 99) {
    record.stage = stage;
    record.highestDamagePercent = 0;
    SectionHost::Current().SaveUserData("CreateStageSaveData");
  }
}

std::shared_ptr<BossRaidDifficultySaveData> BossRaidData::GetStageSaveData(int stage) {
  // Called for its effect: it makes sure the pointer used next is not null.
  Stage(1);
  return stageSaveData->stage == stage ? stageSaveData : nullptr;
}

int BossRaidData::GetHighestDamagePercent(int stage) {
  const BossRaidDifficultySaveData& record = Stage(1);
  // The record holds one stage, so lower ones are taken as beaten.
  if (stage < record.stage) return 100;
  return stage == record.stage ? record.highestDamagePercent : 0;
}

void BossRaidData::SetHighestDamagePercent(int stage, int percent) {
  BossRaidDifficultySaveData& record = Stage(stage);
  // With the record on stage 3 at 40, a result of 25 there keeps 40, one of 60 on stage 4 moves it
  // to stage 4 at 60, and one on stage 2 is dropped.
  if (record.stage < stage) {
    record.stage = stage;
    record.highestDamagePercent = 0;
  } else if (record.stage > stage) {
    return;
  }
  record.SetHighestDamagePercent(percent);
}

}  // namespace emberwall
