// One enemy, boss or golem ability: its wind-up, channel and recover phases, and its numbers kept as
// modifiable stat blocks so that unlocks, boss phases and run rules add source-tagged modifiers and take
// them away again. The unit's attack state calls UpdateCasting every frame on the current ability.
//
// Phase times count from the start of the cast (the elapsed time is never reset between phases): with the
// fallbacks an ability takes effect 0.42 s after its start and completes 0.83 s after it. The wind-up and
// the recover are divided by `scaleTime`; the channel is not. The state is set before each hook runs, so a
// hook may start the next ability or kill the unit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "engine/core/object.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class AbilityArea;
class AbilityCaster;
template <typename T>
class StatBlock;
template <typename T>
struct StatBlockBase;
template <typename T>
struct StatBlockModifier;

class ActiveAbilityBase : public CachedBehaviour {
 public:
  ActiveAbilityBase();
  ~ActiveAbilityBase() override;

  std::string abilityID;
  EAbilityKind eAbilityKind = EAbilityKind::NormalAttack;
  ember::Ref<AbilityCaster> abilityCaster;
  std::unique_ptr<StatBlock<AbilityParam>> abilityData;
  std::unique_ptr<AbilityArea> abilityArea;
  ember::Ref<ember::Node> tfAtkMuzzle;  // optional: where deliveries start
  PoolEntry poolEntry;                  // the delivery's template
  AbilityPlayState abilityPlayState = AbilityPlayState::None;
  float scaleTime = 1;  // speed of the wind-up and the recover

  virtual bool CanActivate() = 0;
  // Drops every parameter and area modifier; base values stay.
  virtual void ClearAbility();
  virtual void OnStartAbility() {}
  virtual void OnActivate() {}
  virtual void OnEndChannel() {}
  virtual void OnComplete() {}
  virtual void OnUpdate() {}
  // One frame of the phases.
  virtual void UpdateCasting();

  // Windup from elapsed 0, then OnStartAbility.
  void Activate();
  bool IsCasting() const { return abilityPlayState != AbilityPlayState::None; }
  void SetAbilityState(AbilityPlayState state) { abilityPlayState = state; }
  float ElapsedTime() const { return _elapsedTime; }

  void InitData(const std::vector<StatBlockBase<AbilityParam>>& data);
  void AddDataModifier(const std::vector<StatBlockModifier<AbilityParam>>& modifiers,
                       const std::string& sourceId);
  // How many parameter modifiers of the source went; area modifiers stay.
  int RemoveModifiersBySource(const std::string& sourceId);
  void InitArea(ShapeKind kind, const std::vector<StatBlockBase<ShapeParam>>& data);
  void AddAreaModifier(const std::vector<StatBlockModifier<ShapeParam>>& modifiers,
                       const std::string& sourceId);
  // The final value, or `fallback` when the key has no value.
  float GetStat(AbilityParam param, float fallback) const;
  float GetStat(ShapeParam param, float fallback) const;
  void SetAbilityBase(AbilityParam param, float value);

  // The parameters with their fallbacks (seconds, world units).
  float Range() const;
  float CastTime() const;
  float RecoverTime() const;
  float Duration() const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  float _elapsedTime = 0;  // seconds since the wind-up began

  DESCRIBE(ActiveAbilityBase, CachedBehaviour, abilityID, eAbilityKind, poolEntry, scaleTime)
};

}  // namespace emberwall
