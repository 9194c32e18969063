/*
 * Registers the enemy stat table and answers lookups in it by enemy id, in row order, so the first
 * row with an id wins. The mask methods fold a row's lists into bit sets on each call and cache
 * nothing. A table rule walks the same rows and reports an empty id and an attack period or hit
 * points that are not above 0.
 */
#include "config/enemy_basic_stat_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_text.h"
#include "foundation/extension_text.h"

namespace emberwall {

EMBER_TABLE(EnemyStatConfig, EnemyBasicStatGlobalDataConfig, "EnemyBasicStatGlobalDataConfig", OnFirstUse, 0)

int ElementBit(ElementType element) { return ToMask(element); }

namespace {
int BitsOf(const std::vector<ElementType>& elements) {
  // The bits are ORed, so an element listed twice counts once and an empty list gives 0.
  int bits = 0;
  for (ElementType element : elements) bits |= ElementBit(element);
  return bits;
}
}  // namespace

int EnemyBasicStatDataConfig::ImmuneStatuses() const {
  int bits = 0;
  // The enumerators are distinct powers of two, so they combine without loss: Stunned and Slowed
  // give 1 | 4 = 5.
  for (EEnemyStatus status : immuneStatuses) bits |= static_cast<int>(status);
  return bits;
}
int EnemyBasicStatDataConfig::WeaknessMask() const { return BitsOf(weaknessMask); }
int EnemyBasicStatDataConfig::ResistMask() const { return BitsOf(resistMask); }

const EnemyBasicStatDataConfig* FindEnemyStat(const std::vector<EnemyBasicStatDataConfig>& rows,
                                              const std::string& id) {
  for (const auto& row : rows) {
    // The pointer aims into the caller's vector and dangles once that vector is resized or
    // destroyed.
    if (row.id == id) return &row;
  }
  return nullptr;
}

std::string EnemyBasicStatGlobalDataConfig::GetNameById(const std::string& id) {
  return TableText("EnemyName", id);
}

EnemyType EnemyBasicStatGlobalDataConfig::GetEnemyType(const std::string& id) const {
  const EnemyBasicStatDataConfig* row = GetEnemyBasicStatDataConfig(id);
  // An unknown id reads as Normal, whereas a row's own default type is None.
  return row ? row->type : EnemyType::Normal;
}

// An enemy attacks at a pace and for a damage, and is worth hit points.
TABLE_RULE(EnemyStatsArePlayable) {
  const auto* stats = tables.Get<EnemyBasicStatGlobalDataConfig>("EnemyBasicStatGlobalDataConfig");
  if (!stats) return;
  for (std::size_t i = 0; i < stats->enemyBasicStatDataConfigs.size(); ++i) {
    const auto& row = stats->enemyBasicStatDataConfigs[i];
    std::string place = "enemyBasicStatDataConfigs[" + std::to_string(i) + "]";
    if (row.id.empty())
      report.Problem("EnemyBasicStatGlobalDataConfig.json", place + ".id", "an enemy has an id");
    if (row.hps <= 0) {
      report.Problem("EnemyBasicStatGlobalDataConfig.json", place + ".hps",
                     "expected the seconds between two attacks, above 0");
    }
    if (!(row.hp.Value() > BigNumber(0))) {
      report.Problem("EnemyBasicStatGlobalDataConfig.json", place + ".hp", "expected hit points above 0");
    }
  }
}

}  // namespace emberwall
