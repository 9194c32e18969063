// Ghost Blade, the Epic dark swordsman: plain shots at the nearest enemy, and a reap call, a great spinning
// blade thrown out to its target and back that cuts every enemy on its way once; its upgrades make it larger.
#pragma once

#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class GhostBlade : public HeroRangeBase {
  DESCRIBE(GhostBlade, HeroRangeBase)
};

class GhostsBladeReapCallData : public AbilityData {
 public:
  float damagePercent = 0;
  float cooldown = 0;      // seconds, before reductions
  float sizeIncrease = 0;  // 0.5 makes the blade 1.5 times larger
  EffectDataList effectDataList;
  DESCRIBE(GhostsBladeReapCallData, AbilityData, damagePercent, cooldown, sizeIncrease, effectDataList)
};

class B3ReapCallAbility : public HeroSkillAbility {
 public:
  static constexpr float kArcWidth = 5;

  GhostsBladeReapCallData data;
  float flySpeed = 9;
  float lifeTime = 3;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(B3ReapCallAbility, HeroSkillAbility, flySpeed, lifeTime)
};

// The thrown blade: out to the target along one bulge and back along the other, each enemy cut once per
// throw; its hit radius and its picture grow by (1 + sizeIncrease).
class BoomerangDelivery : public HeroProjectile {
 public:
  void Setup(const GhostsBladeReapCallData& data);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  float CurrentSize() const { return _currentSize; }
  std::size_t HitCount() const { return _hitEnemies.size(); }

 protected:
  KeptEnemies _hitEnemies;
  float _currentSize = 0;

  DESCRIBE(BoomerangDelivery, HeroProjectile)
};

}  // namespace emberwall
