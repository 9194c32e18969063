// The blood path's debuffs. Each one changes some of the run's keyed stats (a StatMod each: a key, an
// operation and a value, which the blood path service walks in order when a value is asked for), and may
// act once when the level begins, mostly to make a part of the run that read its value before the debuffs
// existed read it again. A debuff's value comes from its table row, of either parameter kind, or its
// default when the row carries no parameter.
#pragma once

#include <memory>
#include <vector>

#include "battle/run/in_game_stat_applier.h"
#include "config/blood_path_global_data_config.h"

namespace emberwall {

EMBER_ENUM(EModOp, None = 0, Add = 1, Subtract = 2, Mul = 3, Divide = 4, Override = 5)

struct StatMod {
  EStatKey key = EStatKey::None;
  EModOp op = EModOp::None;
  float value = 0;
};

// The running value after every entry of `mods` with the key, in order; entries of op None are skipped.
float ApplyStatMods(const std::vector<StatMod>& mods, EStatKey key, float baseValue);

class BloodPathDebuffBase {
 public:
  virtual ~BloodPathDebuffBase() = default;
  // When the level begins.
  virtual void ActivateDebuff() {}
  virtual std::vector<StatMod> GetStatMods() const = 0;
  // When the run ends.
  virtual void CleanUp() {}

  void Setup(const BloodPathDebuffDataConfig* row) { config = row; }
  EBloodPathDebuff debuffType = EBloodPathDebuff::None;
  const BloodPathDebuffDataConfig* config = nullptr;

 protected:
  // The row's value, whether its parameter is an integer or a float, or `fallback` when the row has none.
  float ValueOr(float fallback) const;
};

struct BloodPathDebuffFactory {
  // A new debuff of the type, without its row; null for None and any value outside the twenty.
  static std::unique_ptr<BloodPathDebuffBase> Create(EBloodPathDebuff debuff);
};

}  // namespace emberwall
