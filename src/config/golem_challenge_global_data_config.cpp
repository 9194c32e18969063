/*
 * Answers which golem a challenge fields, under which id at a given level and with which stats,
 * and holds the content rule for that table. The lookups are linear scans that return pointers or
 * references into the loaded table, so results live as long as it does. Stats are found in two
 * steps, first the row of the mode type, then the golem's id within it. The rule reuses these
 * lookups, so it tests the data the way the game reads it, and compares the golem ids with the
 * codex, kill ladder, sprite and campaign tables.
 */
#include "config/golem_challenge_global_data_config.h"

#include <algorithm>
#include <set>

#include "config/campaign_chapter_global_data_config.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/data/enum.h"

namespace emberwall {

// OnFirstUse keeps this table out of Init: FindTable reads it when it is first asked for.
// RegisteredTables sorts such tables by asset name, not by order.
EMBER_TABLE(GolemChallengeConfig, GolemChallengeGlobalDataConfig, "GolemChallengeGlobalDataConfig",
            OnFirstUse, 0)

const std::string& GolemChallengeDataConfig::GetGolemIdAtLevel(int level) const {
  // An empty list must leave here, because last would be -1 and std::clamp needs its lower bound
  // not above its upper one.
  if (levelUpGolemId.empty()) return id;
  int last = static_cast<int>(levelUpGolemId.size()) - 1;
  // With the list "a", "", "c", level 1 gives "a", level 2 gives the row's own id, level 9 clamps
  // to index 2 and gives "c", and level 0 clamps to index 0 and gives "a".
  const std::string& entry = levelUpGolemId[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
  return entry.empty() ? id : entry;
}

const EnemyBasicStatDataConfig* GolemStatSubChapterDataConfig::GetGolemStatById(EModeType mode_type,
                                                                                const std::string& id) const {
  // Null covers two cases alike: no row for the mode type, or a row that lacks the golem. Call
  // GetGolemStats to tell them apart.
  const std::vector<EnemyBasicStatDataConfig>* stats = GetGolemStats(mode_type);
  return stats ? FindEnemyStat(*stats, id) : nullptr;
}

const std::vector<EnemyBasicStatDataConfig>* GolemStatSubChapterDataConfig::GetGolemStats(
    EModeType mode_type) const {
  for (const auto& row : golemStatModeDatas) {
    // An empty list in a matching row still returns a non-null pointer, and the search stops there
    // even if a later row of the same type has stats.
    if (row.modeType == mode_type) return &row.golemStats;
  }
  return nullptr;
}

const GolemChallengeDataConfig* GolemChallengeGlobalDataConfig::GetRandomGolemChallengeDataConfig() const {
  // Without rows there is no valid index to draw, so this test has to come before the draw.
  if (golemChallengeDataConfig.empty()) return nullptr;
  return &golemChallengeDataConfig[ember::Engine::Current().Rng().Below(golemChallengeDataConfig.size())];
}

const GolemChallengeDataConfig* GolemChallengeGlobalDataConfig::GetGolemConfigById(
    const std::string& id) const {
  for (const auto& row : golemChallengeDataConfig) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const EnemyBasicStatDataConfig* GolemChallengeGlobalDataConfig::GetGolemStatById(
    EModeType mode_type, const std::string& id) const {
  return golemStatConfig ? golemStatConfig->GetGolemStatById(mode_type, id) : nullptr;
}

namespace {

constexpr const char* kFile = "GolemChallengeGlobalDataConfig.json";

// Every id a challenge can field: the row's own and each level's.
std::vector<std::pair<std::string, std::string>> FieldedIds(const GolemChallengeGlobalDataConfig& golems) {
  // Pairs each id with its place in the JSON for the report. A row "a" with levels "b" and ""
  // gives "a" at [0].id and "b" at [0].levelUpGolemId[0]. Repeated ids stay in, so each place that
  // names one is reported.
  std::vector<std::pair<std::string, std::string>> ids;
  for (std::size_t g = 0; g < golems.golemChallengeDataConfig.size(); ++g) {
    const auto& row = golems.golemChallengeDataConfig[g];
    std::string place = "golemChallengeDataConfig[" + std::to_string(g) + "]";
    ids.emplace_back(row.id, place + ".id");
    for (std::size_t l = 0; l < row.levelUpGolemId.size(); ++l) {
      // An empty level entry falls back to the row's id in GetGolemIdAtLevel, and that id is
      // already listed.
      if (!row.levelUpGolemId[l].empty())
        ids.emplace_back(row.levelUpGolemId[l], place + ".levelUpGolemId[" + std::to_string(l) + "]");
    }
  }
  return ids;
}

}  // namespace

// A challenge comes at a real wave and again after a real interval, pays something, and every golem it can
// field has stats in each mode row, a codex row, a kill ladder and an icon.
TABLE_RULE(GolemChallengesCanBeFought) {
  const auto* golems = tables.Get<GolemChallengeGlobalDataConfig>("GolemChallengeGlobalDataConfig");
  // Null here means the table did not load, which CheckTables has already reported.
  if (!golems) return;
  // This and the next checks report without returning, so one run shows all their problems
  // together.
  if (golems->golemChallengeDataConfig.empty())
    report.Problem(kFile, "golemChallengeDataConfig", "a challenge needs a golem to pin");
  if (golems->firstGolemWave < 1) report.Problem(kFile, "firstGolemWave", "expected wave 1 or later");
  if (golems->golemWaveInterval < 1) report.Problem(kFile, "golemWaveInterval", "expected 1 wave or more");
  if (golems->golemMaxLevel < 1) report.Problem(kFile, "golemMaxLevel", "expected level 1 or more");
  if (golems->challengeNotificationDuration <= 0)
    report.Problem(kFile, "challengeNotificationDuration", "expected seconds above 0");
  if (golems->golemChallengeCompletedDataConfig.rewardResource.GetAmount() <= BigNumber(0)) {
    report.Problem(kFile, "golemChallengeCompletedDataConfig.rewardResource", "a challenge offers a reward");
  }
  // Everything below reads through golemStatConfig, so the rule has to stop here when it is null.
  if (!golems->golemStatConfig) {
    report.Problem(kFile, "golemStatConfig", "the golems need their stats");
    return;
  }
  const auto& modes = golems->golemStatConfig->golemStatModeDatas;
  // The GetGolemStatById overload without a mode type reads the Normal row, so that row is needed
  // whatever modes the campaign uses.
  if (!golems->golemStatConfig->GetGolemStats(EModeType::Normal))
    report.Problem(kFile, "golemStatConfig.golemStatModeDatas", "expected a Normal mode row");
  std::set<EModeType> seen;
  for (std::size_t m = 0; m < modes.size(); ++m) {
    std::string place = "golemStatConfig.golemStatModeDatas[" + std::to_string(m) + "]";
    // insert's second is false when the mode type was already seen. With two Normal rows, the one
    // at index 1 is reported, since GetGolemStats stops at index 0.
    if (!seen.insert(modes[m].modeType).second)
      report.Problem(kFile, place + ".modeType", "a mode type has one row: later ones are never read");
    for (std::size_t s = 0; s < modes[m].golemStats.size(); ++s) {
      const auto& stat = modes[m].golemStats[s];
      if (stat.hp.Value() <= BigNumber(0) || stat.hps <= 0) {
        report.Problem(kFile, place + ".golemStats[" + std::to_string(s) + "]",
                       "expected hit points and seconds between attacks above 0");
      }
    }
  }
  // Each of these may be null when its own file failed to load; the checks that need it are then
  // skipped rather than reporting every golem.
  const auto* codex = tables.Get<EnemyCodexGlobalDataConfig>("EnemyCodexGlobalDataConfig");
  const auto* ladders = tables.Get<EnemySlainProgressGlobalDataConfig>("EnemySlainProgressGlobalDataConfig");
  const auto* sprites = tables.Get<SpriteGlobalDataConfig>("SpriteGlobalDataConfig");
  for (const auto& [id, place] : FieldedIds(*golems)) {
    // Tests each mode row separately, so an id absent from two rows gives two problems, each
    // naming its mode.
    for (const auto& mode : modes) {
      if (!FindEnemyStat(mode.golemStats, id))
        report.Problem(
            kFile, place,
            id + " has no stats in the " + std::string(ember::EnumName(mode.modeType)) + " mode row");
    }
    if (codex && !codex->GetEnemyCodexDataConfig(id)) report.Problem(kFile, place, id + " has no codex row");
    if (ladders && !ladders->GetLadder(id)) report.Problem(kFile, place, id + " has no kill ladder");
  }
  if (sprites) {
    for (std::size_t g = 0; g < golems->golemChallengeDataConfig.size(); ++g) {
      // The icon is looked up by the row's own id; ids from levelUpGolemId are not part of this
      // check.
      const std::string& id = golems->golemChallengeDataConfig[g].id;
      bool found = false;
      for (const auto& icon : sprites->golemChallengeSpriteDataConfigs) found = found || icon.id == id;
      if (!found) {
        report.Problem(kFile, "golemChallengeDataConfig[" + std::to_string(g) + "].id",
                       id + " has no challenge icon in SpriteGlobalDataConfig");
      }
    }
  }
  // A challenge wave takes its golem stats by the wave's mode type.
  if (const auto* campaign = tables.Get<CampaignChapterGlobalDataConfig>("CampaignChapterGlobalDataConfig")) {
    // A set, so a mode used by many waves is reported once.
    std::set<EModeType> used;
    for (const auto& chapter : campaign->campaignChapterDataConfigs) {
      for (const auto& sub : chapter.subCampaignChapterDataConfigs) {
        // A sub-chapter without wave data adds no modes, and the pointer must be tested before its
        // waves are read.
        if (!sub.subChapterWaveDataConfig) continue;
        for (const auto& wave : sub.subChapterWaveDataConfig->enemyWaveDataConfigs)
          used.insert(wave.modeType);
      }
    }
    for (EModeType mode : used) {
      // Waves of mode None ask for no golem row. If Normal waves exist but the Normal row does
      // not, this adds a second problem to the one reported above.
      if (mode != EModeType::None && !golems->golemStatConfig->GetGolemStats(mode)) {
        report.Problem(kFile, "golemStatConfig.golemStatModeDatas",
                       "expected a " + std::string(ember::EnumName(mode)) +
                           " mode row: campaign waves of that mode offer golems");
      }
    }
  }
}

}  // namespace emberwall
