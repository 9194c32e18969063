// StatBlock<T> is the set of parameters of one ability or area, keyed by an enum (AbilityParam, ShapeParam).
// A key exists once it was given a base or a modifier, and is never removed; reading a missing key gives the
// caller's fallback and creates nothing. Keys stay in the order they were first given, so that walking a
// block is the same on every run.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/combat/modifiable_stat.h"

namespace emberwall {

// One key's base value, as configuration writes it.
template <typename T>
struct StatBlockBase {
  T type{};
  float value = 0;
};

// One key's modifier, as configuration writes it; whoever adds the list gives the source.
template <typename T>
struct StatBlockModifier {
  T type{};
  StatModKind kind = StatModKind::Flat;
  float value = 0;
};

template <typename T>
class StatBlock {
 public:
  StatBlock() = default;

  void Ensure(T t, float base_value) {
    if (!Find(t)) _stats.emplace_back(t, ModifiableStat(base_value));
  }
  void SetBase(T t, float v) {
    Ensure(t, v);
    Find(t)->SetBase(v);
  }
  float Get(T t, float fallback) const {
    const ModifiableStat* stat = Find(t);
    return stat ? stat->FinalValue() : fallback;
  }
  bool Has(T t) const { return Find(t) != nullptr; }
  void AddModifier(T t, StatModifier mod) {
    Ensure(t, 0);
    Find(t)->AddModifier(std::move(mod));
  }
  int RemoveModifiersBySource(std::optional<std::string_view> source_id) {
    int removed = 0;
    for (auto& [key, stat] : _stats) removed += stat.RemoveModifiersBySource(source_id);
    return removed;
  }
  void ClearAllModifiers() {
    for (auto& [key, stat] : _stats) stat.ClearAllModifiers();
  }

  void SetBases(const std::vector<StatBlockBase<T>>& bases) {
    for (const StatBlockBase<T>& base : bases) SetBase(base.type, base.value);
  }
  void AddModifiers(const std::vector<StatBlockModifier<T>>& mods, std::string_view source_id) {
    for (const StatBlockModifier<T>& mod : mods)
      AddModifier(mod.type, StatModifier(mod.kind, mod.value, std::string(source_id)));
  }

  ModifiableStat* Find(T t) {
    for (auto& [key, stat] : _stats)
      if (key == t) return &stat;
    return nullptr;
  }
  const ModifiableStat* Find(T t) const {
    for (const auto& [key, stat] : _stats)
      if (key == t) return &stat;
    return nullptr;
  }
  std::size_t Count() const { return _stats.size(); }

 private:
  // A handful of keys per block: a flat list beats a map for the per-frame reads.
  std::vector<std::pair<T, ModifiableStat>> _stats;
};

}  // namespace emberwall
