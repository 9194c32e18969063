// The base of every ability a hero has in a run: its normal attack, its skills, its ultimate and the few
// special kinds. The hero's caster sets it up, counts its cooldown and starts it; the hero's animation
// controller calls it back on the events of its animation, which is where a kind releases its delivery.
//
// A kind acts on the events of its own animation named like that animation's event ("attack", "skill",
// "ult"; `eventName` overrides it): the figures' clips also carry sound and impact events. An ability with
// no event name of its own hears every event of its animation.
//
// Its tunable numbers live in records of their own types (`<Ability>Data`, see ability_record.h), which
// unlocks upgrade (AddData) or replace (ModifyData); a kind lists its records in ListRecords, and a row of a
// type none of them has is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "battle/heroes/abilities/ability_record.h"
#include "battle/heroes/hero_animation_controller.h"
#include "config/level_unlock_behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class EnemyControllerBase;
class HeroBase;

// One record an ability keeps its numbers in. When `cooldown` points at the record's cooldown field, a
// skill's cooldown follows it after every change: through CalculateFinalCooldown, or as it stands when
// `reduced` is false.
struct KeptRecord {
  AbilityData* record = nullptr;
  const float* cooldown = nullptr;
  bool reduced = true;
};
using KeptRecords = std::vector<KeptRecord>;

// A random one of the hero's attack sounds (nothing for a hero that is gone).
void PlayHeroAttackSound(const HeroBase* hero);

class HeroActiveAbilityBase : public CachedBehaviour, public IAnimationListener {
 public:
  // ---- Template fields
  std::string abilityID;
  PoolEntry poolEntry;                          // the delivery this ability spawns
  ember::Ref<ember::Node> tfAtkMuzzle;          // optional: where projectiles start
  ElementType elementType = ElementType::None;  // shown only: every hit carries the hero's element
  float cooldown = 0;                           // seconds
  bool isStunAbility = false;
  PoolEntry lightningChainPoolEntry;
  // The event of the animation that fires this ability; empty: the kind's own.
  std::string eventName;

  // ---- State
  bool isCasting = false;
  float cooldownTimer = 0;  // seconds left; it may fire at 0 or below

  virtual void Setup(HeroBase* hero);
  virtual void AssignAnimation() {}
  virtual bool CanActivate() { return true; }
  virtual void Activate() {}
  void OnAnimationEvent(const std::string& event) override;
  virtual void OnActivate() {}
  // Folds an upgrade row into the kept record of its type, by that record's field rules.
  void AddData(const AbilityData& other);
  // A row replaces the kept record of its type whole.
  void ModifyData(const std::shared_ptr<AbilityData>& data);
  virtual void UpdateCooldown();
  virtual void ResetCooldown() { cooldownTimer = 0; }
  virtual void CancelAbility() { isCasting = false; }
  // The hero's main target when it is a live enemy.
  virtual EnemyControllerBase* ResolveTarget();
  // Loses `percent` % of the full cooldown, not below 0.
  virtual void ReduceCooldownPercent(float percent);
  // Loses `percent` % of what remains.
  virtual void ReduceRemainingCooldownPercent(float percent);

  const std::string& AbilityID() const { return abilityID; }
  bool IsChannelingKind() const { return _isChannelingKind; }
  void SetChannelingKind(bool value) { _isChannelingKind = value; }
  const PoolEntry* LightningChainPool() const { return isStunAbility ? &lightningChainPoolEntry : nullptr; }
  bool IsCasting() const { return isCasting; }
  void SetCasting(bool value) { isCasting = value; }
  HeroBase* Owner() const;
  // ResolveTarget, remembering where a live target stood.
  EnemyControllerBase* MainTarget();
  // The target's place, or the last place seen ((0, 0) before any).
  ember::Vec2 FinalPosTarget();
  // Live enemies whose hit circle reaches within the hero's final attack range; ties keep the first the
  // index gives. The lowest skips enemies at 0 hit points.
  EnemyControllerBase* FindHighestHpTargetInRange() const;
  EnemyControllerBase* FindLowestHpTargetInRange() const;

  // The name of the animation this ability plays and fires on.
  virtual const char* AnimationName() const { return ""; }
  // Whether the clip is one this ability plays: a cast ends when a clip of someone else replaces its own
  // (see HeroAnimationController). A kind whose cast runs through several clips names them all.
  virtual bool PlaysAnimation(const std::string& animName) const { return animName == AnimationName(); }
  // The event this ability fires on: `eventName`, else its animation's name.
  const std::string& FireEventName() const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  // The records unlocks change, a base kind's first.
  virtual void ListRecords(KeptRecords& records) {}
  // After AddData or ModifyData changed `kept`.
  virtual void RecordChanged(const KeptRecord& kept) {}
  // Where the ability's shots start: its muzzle, else the hero.
  ember::Vec2 MuzzlePosition(const HeroBase& hero) const;
  // A random one of the hero's attack sounds, as each shot of a plain attack plays it.
  void PlayAttackSound() const;

  ember::Ref<HeroBase> owner;
  bool _isChannelingKind = false;
  ember::Vec2 _finalPosTarget{0, 0};
  mutable std::string fire_event_;

  DESCRIBE(HeroActiveAbilityBase, CachedBehaviour, abilityID, poolEntry, elementType, cooldown, isStunAbility,
           lightningChainPoolEntry, eventName)
};

}  // namespace emberwall
