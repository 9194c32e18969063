/*
 * Works out the final value on demand and keeps it until the base or the modifier list changes.
 * Changes clear _dirty, and the next FinalValue sums the list again.
 */
#include "battle/combat/modifiable_stat.h"

#include <algorithm>

namespace emberwall {

float ModifiableStat::FinalValue() const {
  if (_dirty) return _finalCache;
  float flat = 0;
  float percent = 0;
  for (const StatModifier& mod : _mods) {
    if (mod.kind == StatModKind::Flat) {
      flat += mod.value;
    } else if (mod.kind == StatModKind::PercentAdd) {
      percent += mod.value;
    }
  }
  // Base 10 with Flat 2 and PercentAdd 20 and 30 gives (50 / 100 + 1) x (2 + 10) = 18.
  _finalCache = (percent / 100.0f + 1.0f) * (flat + _baseValue);
  _dirty = true;
  return _finalCache;
}

void ModifiableStat::SetBase(float v) {
  _baseValue = v;
  _dirty = false;
}

void ModifiableStat::AddModifier(StatModifier m) {
  _mods.push_back(std::move(m));
  _dirty = false;
}

int ModifiableStat::RemoveModifiersBySource(std::optional<std::string_view> source) {
  const auto removed = std::erase_if(_mods, [&source](const StatModifier& mod) {
    if (!source) return !mod.hasSource;
    return mod.hasSource && mod.sourceId == *source;
  });
  // When nothing matched, the sums are unchanged and the cached value stays valid.
  if (removed > 0) _dirty = false;
  return static_cast<int>(removed);
}

void ModifiableStat::ClearAllModifiers() {
  if (_mods.empty()) return;
  _mods.clear();
  _dirty = false;
}

}  // namespace emberwall
