/*
 * Decides which kind of floor the tower has at a number, draws a wave set for it, and finds the
 * tradeoff cards and their texts. A caller turns the floor into an enemy type, and that type
 * selects one of three pools to draw from. Lookups and draws return pointers into the table's own
 * vectors, or null when there is no match, so they hold only while the table stays unchanged. The
 * table rule checks the pools and cards against the enemy, sprite and text tables, so that what is
 * drawn can be used.
 */
#include "config/infinity_tower_global_data_config.h"

#include <set>

#include "config/enemy_basic_stat_global_data_config.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/plain_reward_kind.h"
#include "config/sprite_global_data_config.h"
#include "config/table_text.h"
#include "engine/core/engine.h"

namespace emberwall {

EMBER_TABLE(InfinityTowerConfig, InfinityTowerGlobalDataConfig, "InfinityTowerGlobalDataConfig", OnFirstUse,
            0)

std::string InfinityTowerTradeoffDataConfig::GetBuffDescription() const {
  return TableText("TowerBuffDescription", id);
}

std::string InfinityTowerTradeoffDataConfig::GetDebuffDescription() const {
  return TableText("TowerDebuffDescription", id);
}

// The pattern repeats every ten floors: 4, 8, 14 and 18 are Elite, 10 and 20 are Boss, and the
// others from 1 up are Normal. Floor 0 would also count as Boss, so floors are expected to start
// at 1.
EnemyType InfinityTowerGlobalDataConfig::GetFloorType(int floor) {
  int step = floor % 10;
  if (step == 0) return EnemyType::Boss;
  return step == 4 || step == 8 ? EnemyType::Elite : EnemyType::Normal;
}

// Returns the first row with the rule; the table rule reports a second one, as it could not be
// reached from here.
const InfinityTowerTradeoffDataConfig* InfinityTowerGlobalDataConfig::GetTradeoffConfig(
    EInfinityTowerTradeoffType tradeoff_type) const {
  for (const auto& row : tradeoffDataConfigs) {
    if (row.tradeoffType == tradeoff_type) return &row;
  }
  return nullptr;
}

// Compares ids as they are, so an empty id would match a row whose id is empty;
// GetTradeoffDataConfig never matches such a row.
const InfinityTowerTradeoffDataConfig* InfinityTowerGlobalDataConfig::GetTradeOffById(
    const std::string& id) const {
  for (const auto& row : tradeoffDataConfigs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const InfinityTowerTradeoffDataConfig* InfinityTowerGlobalDataConfig::GetTradeoffDataConfig(
    const std::string& id) const {
  for (const auto& row : tradeoffDataConfigs) {
    if (!row.id.empty() && row.id == id) return &row;
  }
  return nullptr;
}

namespace {

// Maps a type to its pool. Any type without a pool gives null, which Draw takes as nothing to
// draw.
const std::vector<SubChapterWaveDataConfig>* PoolOf(const InfinityTowerGlobalDataConfig& tower,
                                                    EnemyType type) {
  switch (type) {
    case EnemyType::Normal: return &tower.normalFloorDataConfigs;
    case EnemyType::Elite: return &tower.eliteFloorDataConfigs;
    case EnemyType::Boss: return &tower.bossFloorDataConfigs;
    default: return nullptr;
  }
}

// Picks one entry with the engine's shared random generator, so each call moves its sequence on.
// The empty test comes first because there is no index below a size of 0.
const SubChapterWaveDataConfig* Draw(const std::vector<SubChapterWaveDataConfig>* pool) {
  if (!pool || pool->empty()) return nullptr;
  return &(*pool)[ember::Engine::Current().Rng().Below(pool->size())];
}

}  // namespace

const SubChapterWaveDataConfig* InfinityTowerGlobalDataConfig::GetSubChapterWaveDataConfig(
    EnemyType enemy_type) const {
  return Draw(PoolOf(*this, enemy_type));
}

// The index picks a fixed entry only for Normal floors. Elite and Boss ignore it and draw at
// random, so repeated calls with the same arguments can differ.
const SubChapterWaveDataConfig* InfinityTowerGlobalDataConfig::GetSubChapterWaveDataConfig(
    EnemyType enemy_type, int index) const {
  if (enemy_type != EnemyType::Normal) return Draw(PoolOf(*this, enemy_type));
  // An index past the pool gives null and does not wrap round to the start.
  if (index < 0 || index >= static_cast<int>(normalFloorDataConfigs.size())) return nullptr;
  return &normalFloorDataConfigs[static_cast<std::size_t>(index)];
}

namespace {

constexpr const char* kTowerFile = "InfinityTowerGlobalDataConfig.json";

}  // namespace

// Every floor type draws from a pool whose waves are numbered and whose enemies have stats, a codex row and
// a kill ladder; the cards name a rule, a family with an icon and their two texts; a play costs tickets and
// pays plain amounts.
TABLE_RULE(InfinityTowerFloorsAndCards) {
  const auto* tower = tables.Get<InfinityTowerGlobalDataConfig>("InfinityTowerGlobalDataConfig");
  if (!tower) return;
  // These three tables may be absent; each check against one is then skipped and the others still
  // run.
  const auto* stats = tables.Get<EnemyBasicStatGlobalDataConfig>("EnemyBasicStatGlobalDataConfig");
  const auto* codex = tables.Get<EnemyCodexGlobalDataConfig>("EnemyCodexGlobalDataConfig");
  const auto* ladders = tables.Get<EnemySlainProgressGlobalDataConfig>("EnemySlainProgressGlobalDataConfig");
  const std::pair<const char*, const std::vector<SubChapterWaveDataConfig>*> pools[] = {
      {"normalFloorDataConfigs", &tower->normalFloorDataConfigs},
      {"eliteFloorDataConfigs", &tower->eliteFloorDataConfigs},
      {"bossFloorDataConfigs", &tower->bossFloorDataConfigs}};
  // The list name travels with its pool so that a problem can point at its exact place, down to
  // the wave and the enemy.
  for (const auto& [name, pool] : pools) {
    if (pool->empty()) report.Problem(kTowerFile, name, "every floor type needs a wave set to draw");
    for (std::size_t f = 0; f < pool->size(); ++f) {
      const auto& waves = (*pool)[f].enemyWaveDataConfigs;
      std::string place = std::string(name) + "[" + std::to_string(f) + "].enemyWaveDataConfigs";
      if (waves.empty()) report.Problem(kTowerFile, place, "a floor needs a wave");
      for (std::size_t w = 0; w < waves.size(); ++w) {
        std::string wave_place = place + "[" + std::to_string(w) + "]";
        // Ids follow the position plus one: the wave at position 0 has id 1, and a gap or a swap
        // is reported at each wave that is out of place.
        if (waves[w].id != static_cast<int>(w) + 1) {
          report.Problem(kTowerFile, wave_place + ".id",
                         "expected " + std::to_string(w + 1) + ": waves are numbered from 1");
        }
        for (std::size_t p = 0; p < waves[w].profileDataConfigs.size(); ++p) {
          const std::string& id = waves[w].profileDataConfigs[p].id;
          std::string at = wave_place + ".profileDataConfigs[" + std::to_string(p) + "].id";
          if (stats && !stats->GetEnemyBasicStatDataConfig(id))
            report.Problem(kTowerFile, at, id + " has no stats");
          if (codex && !codex->GetEnemyCodexDataConfig(id))
            report.Problem(kTowerFile, at, id + " has no codex row");
          if (ladders && !ladders->GetLadder(id)) report.Problem(kTowerFile, at, id + " has no kill ladder");
        }
      }
    }
  }
  if (tower->tradeoffDataConfigs.empty())
    report.Problem(kTowerFile, "tradeoffDataConfigs", "the tower offers cards");
  const auto* sprites = tables.Get<SpriteGlobalDataConfig>("SpriteGlobalDataConfig");
  // Both sets live across the whole loop, since ids and rules must be unique over all the cards
  // and not just within one.
  std::set<std::string> ids;
  std::set<EInfinityTowerTradeoffType> types;
  for (std::size_t t = 0; t < tower->tradeoffDataConfigs.size(); ++t) {
    const auto& row = tower->tradeoffDataConfigs[t];
    std::string place = "tradeoffDataConfigs[" + std::to_string(t) + "]";
    // insert gives false in second when the id is already there, so the later of two equal ids is
    // reported. An empty id is reported without entering the set.
    if (row.id.empty() || !ids.insert(row.id).second)
      report.Problem(kTowerFile, place + ".id", "expected an id of its own");
    // A missing rule is reported as such and kept out of the set, so two rows without one are not
    // also called duplicates.
    if (row.tradeoffType == EInfinityTowerTradeoffType::None)
      report.Problem(kTowerFile, place + ".tradeoffType", "expected the rule the card brings");
    else if (!types.insert(row.tradeoffType).second)
      report.Problem(kTowerFile, place + ".tradeoffType",
                     "a rule has one card: lookups by rule take the first");
    // The icon is looked up only for a card that names a family, and only when the sprite table is
    // present.
    if (row.cardType == EInfinityTowerCardType::None)
      report.Problem(kTowerFile, place + ".cardType", "expected the card's family");
    else if (sprites && sprites->GetInfinityTowerCardSprite(row.cardType).empty())
      report.Problem(kTowerFile, place + ".cardType",
                     "the family has no card icon in SpriteGlobalDataConfig");
    // Buffs and debuffs go through the same null check; comparing the list's address tells which
    // field name to report.
    for (const auto* list : {&row.buffParams, &row.debuffParams}) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*list)[i]) {
          report.Problem(
              kTowerFile,
              place + (list == &row.buffParams ? ".buffParams[" : ".debuffParams[") + std::to_string(i) + "]",
              "expected a parameter record, not null");
        }
      }
    }
    // An empty id has already been reported above and could not name a text, so the two lookups
    // are left out.
    if (!row.id.empty()) {
      tables.RequireText(report, kTowerFile, place + ".id", "TowerBuffDescription", row.id);
      tables.RequireText(report, kTowerFile, place + ".id", "TowerDebuffDescription", row.id);
    }
  }
  if (tower->playRequire <= BigNumber(0))
    report.Problem(kTowerFile, "playRequire", "a play costs blood tickets");
  // Unlike the play price, 0 is allowed here.
  if (tower->refreshTradeoff < 0) report.Problem(kTowerFile, "refreshTradeoff", "expected 0 or more");
  if (tower->resourceRewards.empty()) report.Problem(kTowerFile, "resourceRewards", "a run pays a reward");
  for (std::size_t r = 0; r < tower->resourceRewards.size(); ++r) {
    // Each reward is tested on its own, so one of an unfit kind is reported by its index and the
    // rest are still checked.
    if (!IsPlainRewardKind(tower->resourceRewards[r])) {
      report.Problem(kTowerFile, "resourceRewards[" + std::to_string(r) + "]",
                     "expected a kind granted as a plain amount");
    }
  }
}

}  // namespace emberwall
