// Blaze Blade, the Rare fire swordsman: plain shots at the nearest enemy, and now and then a blaze slash
// that cuts through every enemy in its way and may set each one to explode.
#pragma once

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class BlazeBlade : public HeroRangeBase {
  DESCRIBE(BlazeBlade, HeroRangeBase)
};

class BlazeBladeNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;   // percent: an attack becomes a blaze slash
  float damagePercent = 0;  // the slash's, of the hero's final damage
  bool isEffect = false;    // the slash sets an explosion on each enemy it cuts
  DESCRIBE(BlazeBladeNormalAttackData, AbilityData, chanceActive, damagePercent, isEffect)
};

class BlazeBladeNormalAttack : public HeroNormalAttackAbility {
 public:
  BlazeBladeNormalAttackData blazeBladeNormalAttackData;
  PoolEntry poolEntrySkill;  // the blaze slash

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool IsActiveSkill() const { return _isActiveSkill; }

 protected:
  EffectDataList _effectDataList;  // the slash's: one explosion, set up with the ability
  bool _isActiveSkill = false;

  DESCRIBE(BlazeBladeNormalAttack, HeroNormalAttackAbility, poolEntrySkill)
};

// The blaze slash: it flies straight through the field, cutting each enemy once, one new enemy a frame,
// never dodged and never expiring on a hit; it gives no mana.
class BlazeSlashDelivery : public HeroProjectile {
 public:
  void Setup(const BlazeBladeNormalAttackData& data);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  std::size_t HitCount() const { return _hitEnemies.size(); }

 protected:
  KeptEnemies _hitEnemies;

  DESCRIBE(BlazeSlashDelivery, HeroProjectile)
};

}  // namespace emberwall
