// ModifiableStat is one float parameter of an ability or area (cast time, cooldown, radius...) with the
// modifiers features add to it. Final value = (PercentAdd sum / 100 + 1) x (base + Flat sum), in single
// precision: percents add up rather than compound, and a PercentAdd total of -100 gives 0. The final value is
// cached, because abilities read their parameters every frame.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/combat/stat_modifier.h"

namespace emberwall {

class ModifiableStat {
 public:
  explicit ModifiableStat(float base_value) : _baseValue(base_value) {}

  float FinalValue() const;
  float BaseValue() const { return _baseValue; }
  const std::vector<StatModifier>& Modifiers() const { return _mods; }

  void SetBase(float v);
  void AddModifier(StatModifier m);
  // Removes every modifier of that source (none: those added without a source), keeping the others' order;
  // how many went.
  int RemoveModifiersBySource(std::optional<std::string_view> source);
  void ClearAllModifiers();

 private:
  float _baseValue;
  std::vector<StatModifier> _mods;
  mutable bool _dirty = false;  // true exactly while _finalCache holds the current final value
  mutable float _finalCache = 0;
};

}  // namespace emberwall
