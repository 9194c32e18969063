// Every hero's basic attack: while the hero has a live main target it attacks once per attack interval,
// plays "attack" at max(final attack speed, 0.7) and, on the clip's "attack" event, sends one delivery from
// its muzzle towards the target. The timer runs during the animation, so the interval is 1 / final attack
// speed from start to start unless the clip is longer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/hero_ability_effect_applier.h"
#include "engine/async/task.h"

namespace ember {
class CancellationSource;
}

namespace emberwall {
class HeroAbilityDelivery;
class HeroProjectile;
}  // namespace emberwall

namespace emberwall {

// The normal attack's record: the status effects every hit applies.
class NormalAttackAbilityData : public AbilityData {
 public:
  EffectDataList effectDataList;
  DESCRIBE(NormalAttackAbilityData, AbilityData, effectDataList)
};

class HeroNormalAttackAbility : public HeroActiveAbilityBase {
 public:
  // The slowest the attack clip plays.
  static constexpr float kMinScaleTime = 0.7f;
  // The second shot of AdditionalAttack follows the first after this, seconds of game time.
  static constexpr float kAdditionalAttackDelay = 0.05f;

  HeroNormalAttackAbility();
  ~HeroNormalAttackAbility() override;

  float flySpeed = 0;  // world units a second
  float lifeTime = 0;  // seconds
  NormalAttackAbilityData normalAttackData;

  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  bool CanActivate() override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  virtual void OnAnimationAttackComplete();
  void ResetCountdownNormalAttack();
  float ScaleTime() const;
  // One more shot shortly after, without the attack sound.
  void AdditionalAttack();
  // The shot an attack throws in place of its plain one: a delivery of `entry` from the muzzle towards
  // FinalPosTarget, silent and giving no mana, at 100 % of the hero's damage (may be critical) unless
  // `prepare` sets it up otherwise before it leaves. Null when none was spawned.
  HeroAbilityDelivery* FireSkillShot(const PoolEntry& entry, const EffectDataList& effects,
                                     const std::function<void(HeroAbilityDelivery&)>& prepare = {});
  // The start of a hero's own kind of skill shot: a T from `entry` at the muzzle, already moving straight at
  // FinalPosTarget, for the caller to set up and send off. Null when none was spawned.
  template <class T>
  T* SpawnDirectedShot(const PoolEntry& entry) {
    return static_cast<T*>(SpawnDirectedShot(ember::TypeOf<T>(), entry, FinalPosTarget()));
  }
  // The same, moving straight at `aim`.
  template <class T>
  T* SpawnDirectedShot(const PoolEntry& entry, ember::Vec2 aim) {
    return static_cast<T*>(SpawnDirectedShot(ember::TypeOf<T>(), entry, aim));
  }
  const char* AnimationName() const override { return "attack"; }

 protected:
  void OnDestroy() override;
  // Sends one delivery from the muzzle towards FinalPosTarget.
  void FireProjectile(bool play_sound, bool cone_as_direct, bool regen_mana = true);
  ember::Task<void> AdditionalAttackAsync();
  HeroProjectile* SpawnDirectedShot(const ember::TypeInfo& type, const PoolEntry& entry, ember::Vec2 aim);

  std::unique_ptr<ember::CancellationSource> _cts;

  DESCRIBE(HeroNormalAttackAbility, HeroActiveAbilityBase, flySpeed, lifeTime)
};

}  // namespace emberwall
