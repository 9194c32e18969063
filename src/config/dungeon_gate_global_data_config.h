// The two gate modes, the golden dwarf warehouse and the spell caster archives: timed runs through numbered
// gates. Both tables hold the gate's main reward kind (its amount grows with the gate number), the gems every
// gate adds, the day's quick clears ("blitz" chances), how many gates the list shows, the run's countdown,
// which of the player's heroes start on the board, and the two growth terms of the enemies' hit points. The
// archives add their own waves and enemy stats.
#pragma once

#include <string>
#include <vector>

#include "config/enemy_basic_stat_global_data_config.h"
#include "config/global_data_config.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/sheet_import.h"
#include "config/sub_chapter_wave_data_config.h"
#include "foundation/game_enums.h"

namespace emberwall {

class DungeonGateGlobalDataConfig : public GlobalDataConfig {
 public:
  EResourceType baseRewardResource = EResourceType::None;
  BigNumber baseGemRewardAmount;
  int bliztChance = 0;  // quick clears a UTC day
  int cappingGate = 0;  // the list shows gates 1 to this
  float timeLimit = 0;  // seconds of a run's countdown
  // At a run's start, per entry, the player's `count` highest-level heroes of the tier...
  std::vector<HeroTierCount> listHeroesHighestTierToSummon;
  // ...then `count` random heroes of the tier from the collection.
  std::vector<HeroTierCount> randomHeroesToSummon;
  float aGate = 0;  // gate growth term of the enemies' hit points
  float rGate = 0;  // gate growth rate

  DESCRIBE(DungeonGateGlobalDataConfig, void, baseRewardResource, baseGemRewardAmount, bliztChance,
           cappingGate, timeLimit, listHeroesHighestTierToSummon, randomHeroesToSummon, aGate, rGate)
};

class GoldenDwarfWarehouseGlobalDataConfig final : public DungeonGateGlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "GoldenDwarfWarehouseGlobalDataConfig"; }

  std::string goBg;  // the battlefield background's template
  std::string sprFog;

  DESCRIBE(GoldenDwarfWarehouseGlobalDataConfig, DungeonGateGlobalDataConfig, goBg, sprFog)
};

class SpellCasterArchivesGlobalDataConfig final : public DungeonGateGlobalDataConfig, public ISheetLoadable {
 public:
  std::string_view SheetLoadName() const override { return "SpellCasterArchivesGlobalDataConfig"; }
  // The archives are authored in their file; the import has nothing to bring.
  void LoadDataFromSheetAsync() override {}

  // Enemies of every wave's profiles, bosses not counted (world bosses are).
  int GetEnemyCount() const;
  int GetBossCount() const;
  // Null for an empty id or one without a row.
  const EnemyBasicStatDataConfig* GetEnemyBasicStatDataConfig(const std::string& id) const;

  SubChapterWaveDataConfig gameModeWaveConfig;
  std::vector<EnemyBasicStatDataConfig> enemyBasicStatDataConfigs;
  std::string goBg;
  std::string sprFog;

  DESCRIBE(SpellCasterArchivesGlobalDataConfig, DungeonGateGlobalDataConfig, gameModeWaveConfig,
           enemyBasicStatDataConfigs, goBg, sprFog)
};

}  // namespace emberwall
