/*
 * Checks the tables of the two gate modes and counts the enemies of the archives' waves. Rules
 * common to both modes sit in one function that takes the shared base class, so a new common field
 * is checked in one place. The archives then get further checks, as they bring their own waves:
 * wave numbers must run without gaps, and each enemy id must be found in the archives' stats, the
 * codex and the kill ladders.
 */
#include "config/dungeon_gate_global_data_config.h"

#include "config/enemy_codex_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/plain_reward_kind.h"

namespace emberwall {

EMBER_TABLE(GoldenDwarfConfig, GoldenDwarfWarehouseGlobalDataConfig, "GoldenDwarfWarehouseGlobalDataConfig",
            OnFirstUse, 0)
EMBER_TABLE(SpellCasterArchivesConfig, SpellCasterArchivesGlobalDataConfig,
            "SpellCasterArchivesGlobalDataConfig", OnFirstUse, 0)

namespace {

// Adds up the profiles' amounts, not the profiles: two normal ones of 10 and 5 and a boss profile
// of 1 give 15 for `bosses` false and 1 for true. A profile falls on one side only, so the two
// counts together make the total.
int CountProfiles(const SubChapterWaveDataConfig& waves, bool bosses) {
  int count = 0;
  for (const auto& wave : waves.enemyWaveDataConfigs) {
    for (const auto& profile : wave.profileDataConfigs) {
      if (profile.IsBossWave() == bosses) count += profile.amount;
    }
  }
  return count;
}

void CheckGate(const DungeonGateGlobalDataConfig& gate, const std::string& file,
               ember::ContentReport& report) {
  // The gate's reward is a kind and an amount: a piece, hero or essence of no one would grant nothing.
  if (!IsPlainRewardKind(gate.baseRewardResource))
    report.Problem(file, "baseRewardResource", "expected a kind granted as a plain amount");
  if (gate.baseGemRewardAmount < BigNumber(0))
    report.Problem(file, "baseGemRewardAmount", "expected 0 or more");
  if (gate.bliztChance < 0) report.Problem(file, "bliztChance", "expected 0 or more");
  if (gate.cappingGate < 1) report.Problem(file, "cappingGate", "the list shows gate 1 at least");
  if (gate.timeLimit <= 0) report.Problem(file, "timeLimit", "expected seconds above 0");
  // One filled list is enough. When both are empty the problem is filed under the first list's
  // name.
  if (gate.listHeroesHighestTierToSummon.empty() && gate.randomHeroesToSummon.empty())
    report.Problem(file, "listHeroesHighestTierToSummon", "a run starts with heroes on the board");
  // Goes over pointers, so the lists are not copied and the address tells which one is at hand.
  // That picks the field name for the report.
  for (const auto* list : {&gate.listHeroesHighestTierToSummon, &gate.randomHeroesToSummon}) {
    const char* name = list == &gate.listHeroesHighestTierToSummon ? "listHeroesHighestTierToSummon"
                                                                   : "randomHeroesToSummon";
    for (std::size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i].count < 1)
        report.Problem(file, std::string(name) + "[" + std::to_string(i) + "].count", "expected 1 or more");
    }
  }
}

}  // namespace

int SpellCasterArchivesGlobalDataConfig::GetEnemyCount() const {
  return CountProfiles(gameModeWaveConfig, false);
}

int SpellCasterArchivesGlobalDataConfig::GetBossCount() const {
  return CountProfiles(gameModeWaveConfig, true);
}

const EnemyBasicStatDataConfig* SpellCasterArchivesGlobalDataConfig::GetEnemyBasicStatDataConfig(
    const std::string& id) const {
  // An empty id never reaches the search, so a profile without an id is reported as having no
  // stats.
  return id.empty() ? nullptr : FindEnemyStat(enemyBasicStatDataConfigs, id);
}

// Each gate pays a plain amount, counts down, starts with heroes and shows gate 1 at least.
TABLE_RULE(GateModesArePlayable) {
  // The warehouse is checked before the archives are fetched, because a missing archives table
  // ends the rule.
  if (const auto* dwarf =
          tables.Get<GoldenDwarfWarehouseGlobalDataConfig>("GoldenDwarfWarehouseGlobalDataConfig"))
    CheckGate(*dwarf, "GoldenDwarfWarehouseGlobalDataConfig.json", report);
  const auto* archives =
      tables.Get<SpellCasterArchivesGlobalDataConfig>("SpellCasterArchivesGlobalDataConfig");
  if (!archives) return;
  const std::string file = "SpellCasterArchivesGlobalDataConfig.json";
  CheckGate(*archives, file, report);
  // The archives spawn their own waves: numbered from 1, each enemy with its stats here, a codex row and a
  // kill ladder.
  const auto* codex = tables.Get<EnemyCodexGlobalDataConfig>("EnemyCodexGlobalDataConfig");
  const auto* ladders = tables.Get<EnemySlainProgressGlobalDataConfig>("EnemySlainProgressGlobalDataConfig");
  const auto& waves = archives->gameModeWaveConfig.enemyWaveDataConfigs;
  if (waves.empty())
    report.Problem(file, "gameModeWaveConfig.enemyWaveDataConfigs", "the archives need waves");
  for (std::size_t w = 0; w < waves.size(); ++w) {
    std::string place = "gameModeWaveConfig.enemyWaveDataConfigs[" + std::to_string(w) + "]";
    // The id must be the index plus 1, so order counts as well as gaps. Ids 1, 2, 4, 5 give two
    // problems: 3 expected at index 2 and 4 expected at index 3.
    if (waves[w].id != static_cast<int>(w) + 1)
      report.Problem(file, place + ".id",
                     "expected " + std::to_string(w + 1) + ": waves are numbered from 1");
    for (std::size_t p = 0; p < waves[w].profileDataConfigs.size(); ++p) {
      const std::string& id = waves[w].profileDataConfigs[p].id;
      std::string at = place + ".profileDataConfigs[" + std::to_string(p) + "].id";
      // The three tests are independent, so one profile can give three problems, and an id used in
      // several profiles is reported at each.
      if (!archives->GetEnemyBasicStatDataConfig(id))
        report.Problem(file, at, id + " has no stats in the archives");
      // A codex or ladder table that is not there skips only its own test.
      if (codex && !codex->GetEnemyCodexDataConfig(id)) report.Problem(file, at, id + " has no codex row");
      if (ladders && !ladders->GetLadder(id)) report.Problem(file, at, id + " has no kill ladder");
    }
  }
}

}  // namespace emberwall
