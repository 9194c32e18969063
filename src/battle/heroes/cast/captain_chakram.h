// Captain Chakram, the Mythic blade thrower: its attack is a blade that now and then bounces from enemy to
// enemy; its skill throws a fan of chakrams that fly out, may spin in place and may come back; its ultimate
// throws a fan of blades that ricochet off the battlefield's edges and may make every throw bounce to the
// full while they fly.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "engine/async/task.h"

namespace ember {
class CancellationSource;
}

namespace emberwall {

class CaptainChakram : public MythicHeroBase {
  DESCRIBE(CaptainChakram, MythicHeroBase)
};

// The blades of a fan of `count` over `fanAngleDeg` about `base`: blade i leaves at step x i - fan / 2
// degrees, so a single blade leaves at -fan / 2. With an odd count, the middle
// blade turns a further step x that factor (0: an even fan).
std::vector<ember::Vec2> FanDirections(ember::Vec2 base, int count, float fanAngleDeg,
                                       float centerStepFactor = 0);

class FlickerbladeNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: a throw bounces
  int bounceCountMin = 0;  // enemies a bouncing throw hits in all
  int bounceCountMax = 0;
  float bounceRange = 0;
  float damagePercent = 0;  // per hit
  bool isEffect = false;    // the throw carries the ability's effects
  bool isPassive1 = false;  // throws may bounce at all
  DESCRIBE(FlickerbladeNormalAttackData, AbilityData, chanceActive, bounceCountMin, bounceCountMax,
           bounceRange, damagePercent, isEffect, isPassive1)
};

class FlickerbladeNormalAttack : public HeroNormalAttackAbility {
 public:
  FlickerbladeNormalAttackData flickerbladeData;
  PoolEntry poolEntrySkill;  // the blade
  EffectDataList _effectDataList;

  FlickerbladeNormalAttack();
  ~FlickerbladeNormalAttack() override;
  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // For `duration` seconds every throw hits `bounceValue` enemies; a newer window replaces a running one.
  void ForceMaxBounce(int bounceValue, float duration);
  bool IsForcingMaxBounce() const { return _forceMaxBounce; }

 private:
  ember::Task<void> ForceMaxBounceAsync(float duration);

  bool _isActiveSkill = false;
  bool _forceMaxBounce = false;
  int _forcedBounceValue = 0;
  std::unique_ptr<ember::CancellationSource> _bounceCts;

  DESCRIBE(FlickerbladeNormalAttack, HeroNormalAttackAbility, poolEntrySkill, _effectDataList)
};

// A thrown blade: it hits one enemy a frame, and while it has hits left it bounces on to the nearest other
// enemy in range; with none, the hits left over land on the last enemy at once.
class FlickerbladeProjectile : public HeroProjectile {
 public:
  void Setup(const FlickerbladeNormalAttackData& data);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  EnemyControllerBase* GetNextBounceTarget(const EnemyControllerBase& currentEnemy) const;
  int RemainingBounces() const { return _remainingBounces; }

 private:
  int _remainingBounces = 0;
  float _bouncingRange = 0;
  float _baseDamagePercent = 0;
  KeptEnemy _lastEnemy;
  KeptEnemy _prevEnemy;
  bool _hasRegenMp = false;

  DESCRIBE(FlickerbladeProjectile, HeroProjectile)
};

class CycloneCharkramData : public AbilityData {
 public:
  float cooldown = 0;
  float damagePercentPerTick = 0;
  float tickInterval = 0;
  float spinDuration = 0;
  float flySpeed = 0;
  float travelDistance = 0;
  float aoeRadius = 0;
  int projectileCount = 0;
  float fanAngleDeg = 0;
  bool isPassive2 = false;  // spin at the end of the flight
  bool isPassive3 = false;  // come back to the launch point
  EffectDataList effectDataList;
  DESCRIBE(CycloneCharkramData, AbilityData, cooldown, damagePercentPerTick, tickInterval, spinDuration,
           flySpeed, travelDistance, aoeRadius, projectileCount, fanAngleDeg, isPassive2, isPassive3,
           effectDataList)
};

class HeroAbilityCycloneCharkram : public HeroSkillAbility {
 public:
  CycloneCharkramData cycloneData;
  PoolEntry poolEntrySkill;
  float defaultCooldown = 6;
  int defaultProjectileCount = 3;
  float defaultFanAngleDeg = 60;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void RecordChanged(const KeptRecord& kept) override;

 private:
  void FillDefaults();

  DESCRIBE(HeroAbilityCycloneCharkram, HeroSkillAbility, poolEntrySkill, defaultCooldown,
           defaultProjectileCount, defaultFanAngleDeg)
};

// One chakram: out along its direction hitting each enemy once, then a spin that strikes its circle every
// tick, then back to where it was thrown, hitting each enemy once more.
class CycloneCharkramDelivery : public HeroProjectile {
 public:
  void Setup(const CycloneCharkramData& data);
  void CheckHit() override;
  void ReturnToPool() override;
  bool IsSpinning() const { return _isSpinning; }
  bool IsReturning() const { return _isReturning; }

 private:
  void DoTravelHit();
  void DoTickDamage();
  void BeginReturn();
  void End();

  float aoeRadius = 0, spinDuration = 0, tickInterval = 0, travelDistance = 0;
  float _travelDistanceSqr = 0;
  bool _isSpinning = false, _isEnding = false, _isReturning = false, _returnToCaster = false,
       _enableSpin = false;
  float _spinTimer = 0, _tickTimer = 0;
  ember::Vec2 _returnTarget{0, 0};
  KeptEnemies _travelHitEnemies;

  DESCRIBE(CycloneCharkramDelivery, HeroProjectile)
};

class RicochetData : public AbilityData {
 public:
  float damagePercent = 0;
  float flySpeed = 0;
  float lifeTime = 0;
  int projectileCount = 0;
  float fanAngleDeg = 0;
  int maxBounceCount = 0;  // edge contacts a blade lives through, the last ending it; 0: unlimited
  float bonusDurationPerKill = 0;
  bool isPassive4 = false;  // throws bounce to the full while the blades fly
  bool isPassive5 = false;  // kills extend a blade's life
  EffectDataList effectDataList;
  DESCRIBE(RicochetData, AbilityData, damagePercent, flySpeed, lifeTime, projectileCount, fanAngleDeg,
           maxBounceCount, bonusDurationPerKill, isPassive4, isPassive5, effectDataList)
};

class HeroAbilityRicochet : public HeroUltAbility {
 public:
  static constexpr const char* STR_NORMAL_ATTACK = "NormalAttack";
  RicochetData ricochetData;
  PoolEntry poolEntrySkill;
  int defaultProjectileCount = 3;
  float defaultFanAngleDeg = 60;
  float defaultLifeTime = 10;
  float defaultFlySpeed = 14;
  float centerStepFactor = 1;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void RecordChanged(const KeptRecord& kept) override;

 private:
  void FillDefaults();

  DESCRIBE(HeroAbilityRicochet, HeroUltAbility, poolEntrySkill, defaultProjectileCount, defaultFanAngleDeg,
           defaultLifeTime, defaultFlySpeed, centerStepFactor)
};

// A ricochet blade: it flies on, hitting each enemy once between two edge contacts, and bounces off the
// battlefield's edges.
class RicochetProjectile : public HeroProjectile {
 public:
  float maxRandomBounceAngle = 15;

  void Setup(const RicochetData& data, ember::Vec2 initialDir);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  ember::Vec2 Direction() const { return _direction; }

 protected:
  void Update() override;

 private:
  void HandleBounce();

  float _bonusDurationPerKill = 0;
  bool _extendDurationOnKill = false;
  float _minX = 0, _minY = 0, _width = 0, _height = 0;
  ember::Vec2 _direction{0, 1};
  int _remainingBounces = 0;
  ember::Vec2 _prevPosition{0, 0};
  KeptEnemies _hitEnemiesThisBounce;

  DESCRIBE(RicochetProjectile, HeroProjectile, maxRandomBounceAngle)
};

}  // namespace emberwall
