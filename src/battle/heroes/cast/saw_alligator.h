// Saw Alligator, the Epic poison brute: on a cooldown it hurls a giant saw at its target that cuts every
// enemy it passes once and, when its record says so, stops after a set distance and spins in place, cutting
// everything within its reach at each tick until its spin is over. The saw is its only attack.
#pragma once

#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class SawAlligator : public HeroRangeBase {
  DESCRIBE(SawAlligator, HeroRangeBase)
};

class SawAlligatorNormalAttackData : public AbilityData {
 public:
  float Cooldown = 0;          // seconds
  float DamagePercent = 0;     // a cut in flight
  float DamageDotPercent = 0;  // a spin tick
  float LifeTime = 0;          // carried; the saw's life is computed from the others
  float FlySpeed = 0;
  float TravelDistance = 0;  // where it stops, when it spins
  float TickInterval = 0;    // seconds between spin ticks
  float DotDuration = 0;     // seconds of spin
  float AoeRadius = 0;       // reach of a spin tick
  bool EnableDotAfterTravel = false;
  DESCRIBE(SawAlligatorNormalAttackData, AbilityData, Cooldown, DamagePercent, DamageDotPercent, LifeTime,
           FlySpeed, TravelDistance, TickInterval, DotDuration, AoeRadius, EnableDotAfterTravel)
};

class HeroAbilitySawAlligatorNormalAttack : public HeroSkillAbility {
 public:
  static constexpr float kMinSpeed = 0.01f;
  static constexpr float kExtraLife = 0.25f;

  SawAlligatorNormalAttackData sawAlligatorData;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // TravelDistance / max(FlySpeed, 0.01), the spin when it spins, and a quarter second more.
  static float SawLife(const SawAlligatorNormalAttackData& data);

  DESCRIBE(HeroAbilitySawAlligatorNormalAttack, HeroSkillAbility)
};

class GiantSawDelivery : public HeroProjectile {
 public:
  void Setup(const SawAlligatorNormalAttackData& data);
  void CheckHit() override;
  void CheckTravelHit();
  void BeginDot();
  void DoTick();
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  bool IsDotActive() const { return _isDotActive; }

 protected:
  KeptEnemies _hitEnemies;
  float _travelDistance = 0;
  float _travelDistanceSqr = 0;
  float _tickInterval = 0;
  float _tickTimer = 0;
  float _dotDuration = 0;
  float _dotTimer = 0;
  float _dotDamage = 0;
  float _aoeRadius = 0;
  bool _enableDotAfterTravel = false;
  bool _isDotActive = false;

  DESCRIBE(GiantSawDelivery, HeroProjectile)
};

}  // namespace emberwall
