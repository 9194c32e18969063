/*
 * Finds a battle pass's reward rows by track and level, turns experience into a level, and checks
 * the season table. The free track's rows sit in the table itself and the paid ones inside their
 * tracks; GetLevelRewards hides that difference, so the lookup by level needs only a track id.
 * Experience is measured against the free rows alone, whichever track is asked about elsewhere.
 */
#include "config/battle_pass_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(BattlePassConfig, BattlePassDataConfig, "IAPBattlePassDataConfig", OnFirstUse, 0)

const BattlePassTrackReward* BattlePassDataConfig::GetTrack(std::string_view trackId) const {
  if (trackId.empty()) return nullptr;
  for (const BattlePassTrackReward& track : tracks) {
    if (track.id == trackId) return &track;
  }
  return nullptr;
}

const std::vector<BattlePassLevelReward>* BattlePassDataConfig::GetLevelRewards(
    std::string_view trackId) const {
  // An empty id means the free track here, whereas GetTrack answers it with null.
  if (trackId.empty() || trackId == BattlePassTrackReward::FREE_TRACK_ID) return &levelRewards;
  const BattlePassTrackReward* track = GetTrack(trackId);
  return track ? &track->levelRewards : nullptr;
}

const BattlePassLevelReward* BattlePassDataConfig::GetRewardByLevel(std::string_view trackId,
                                                                    int level) const {
  const std::vector<BattlePassLevelReward>* rows = GetLevelRewards(trackId);
  // Levels below 1 stop here, since `level - 1` would turn into a huge index further down.
  if (level <= 0 || !rows) return nullptr;
  for (const BattlePassLevelReward& row : *rows) {
    if (row.level == level) return &row;
  }
  // No row carries the number, so the position decides: with rows all left at level 0, level 2
  // gives the row at index 1.
  auto position = static_cast<std::size_t>(level - 1);
  return position < rows->size() ? &(*rows)[position] : nullptr;
}

int BattlePassDataConfig::GetLevelByExp(int exp) const {
  if (levelRewards.empty()) return 0;
  // Level 1 is held from the start, whatever the experience; 0 is returned only when there are no
  // rows.
  int level = 1;
  for (const BattlePassLevelReward& row : levelRewards) {
    if (row.level <= 0) continue;
    // Past level 1, a requirement of 0 counts as not set and is never reached. With 0, 100 and 250
    // for levels 1 to 3, 120 experience gives level 2.
    bool reached = row.level == 1 || (row.requiredExp > 0 && row.requiredExp <= exp);
    // Keeps the highest level reached, so the result does not depend on row order.
    if (reached && row.level > level) level = row.level;
  }
  return level;
}

namespace {

// `list` is the path put into the report, which lets the free rows and each paid track share these
// checks.
void CheckLevels(ember::ContentReport& report, const std::string& file, const std::string& list,
                 const std::vector<BattlePassLevelReward>& rows) {
  if (rows.empty()) report.Problem(file, list, "expected levels from 1");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BattlePassLevelReward& row = rows[i];
    if (row.level != static_cast<int>(i) + 1) {
      report.Problem(file, Place(list, i, "level"), "expected level " + std::to_string(i + 1));
    }
    // Experience is cumulative: each level past the first needs more than the one before.
    int before = i == 0 ? -1 : rows[i - 1].requiredExp;
    if (i > 0 && row.requiredExp <= before) {
      report.Problem(file, Place(list, i, "requiredExp"), "expected more experience than the level before");
    }
  }
}

}  // namespace

TABLE_RULE(BattlePassSeason) {
  const auto* pass = tables.Get<BattlePassDataConfig>("IAPBattlePassDataConfig");
  if (!pass) return;
  const std::string file = "IAPBattlePassDataConfig.json";
  if (pass->id.empty()) report.Problem(file, "id", "expected a season id");
  if (pass->durationDays < 1) report.Problem(file, "durationDays", "expected 1 day or more");
  if (pass->extraRewardRequiredExp < 1) report.Problem(file, "extraRewardRequiredExp", "expected 1 or more");
  CheckLevels(report, file, "levelRewards", pass->levelRewards);
  for (std::size_t t = 0; t < pass->tracks.size(); ++t) {
    const BattlePassTrackReward& track = pass->tracks[t];
    // GetLevelRewards sends both of these ids to the free rows, so a paid track using one could
    // not be reached through it.
    if (track.id.empty() || track.id == BattlePassTrackReward::FREE_TRACK_ID) {
      report.Problem(file, Place("tracks", t, "id"), "expected the id of a paid track");
    }
    CheckLevels(report, file, Place("tracks", t, "levelRewards"), track.levelRewards);
  }
}

}  // namespace emberwall
