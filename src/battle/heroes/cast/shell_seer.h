// Shell Seer, the Legend oracle of the tides: her shots now and then become the sigil of the sea, which
// sharpens the aim of every hero on the board for a while; her skill raises a row of tidal waves from the
// wall that sweep up the field; and her ultimate calls down a megastar that strikes the whole field twice
// and gives mana to the heroes beside her.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/hit_event_area_delivery.h"
#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class ShellSeer : public HeroRangeBase {
  DESCRIBE(ShellSeer, HeroRangeBase)
};

// ---- Normal attack: the sigil of the sea

class ShellSeerNormalAttackData : public AbilityData {
 public:
  float comboChance = 0;  // percent: an attack becomes the sigil
  float duration = 0;     // seconds of the critical-chance bonus
  float critPercent = 0;  // fraction: the bonus is critPercent x 100 percent
  EffectDataList effectDataList;
  DESCRIBE(ShellSeerNormalAttackData, AbilityData, comboChance, duration, critPercent, effectDataList)
};

class ShellSeerNormalAttack : public HeroNormalAttackAbility {
 public:
  ShellSeerNormalAttackData shellSeerData;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // Every hero on the board gains the timed critical-chance bonus; each occupied cell shows it.
  void SigilOfSea();
  void ApplyEffect(HeroBase& hero) const;

  DESCRIBE(ShellSeerNormalAttack, HeroNormalAttackAbility)
};

// ---- Tidebound: the skill

class TideboundData : public AbilityData {
 public:
  float damagePercent = 0;
  float cooldown = 0;
  int countProject = 0;  // waves a cast
  EffectDataList effectDataList;
  DESCRIBE(TideboundData, AbilityData, damagePercent, cooldown, countProject, effectDataList)
};

class HeroAbilityTidebound : public HeroSkillAbility {
 public:
  static constexpr float kSpread = 3;       // the waves after the first rise up to this far to either side
  static constexpr float kRiseLength = 30;  // a wave flies straight up towards this far

  float flySpeed = 0;
  float lifeTime = 0;
  TideboundData tideboundData;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityTidebound, HeroSkillAbility, flySpeed, lifeTime)
};

// One wave: it rises from the wall and strikes each enemy its rectangle meets once.
class TideboundDelivery : public HeroProjectile {
 public:
  static constexpr const char* STR_ANIM_NAME_SKILL = "loop";

  ember::Vec2 area{2, 1};  // full size of the struck rectangle, standing on the wave
  ember::Vec2 offset{0, 0};
  SkeletonController skeletonController;  // the figure under the delivery's node

  void Activate() override;
  void CheckHit() override;
  void ReturnToPool() override;
  ember::Vec2 Center() const;

  DESCRIBE(TideboundDelivery, HeroProjectile, area, offset)

 protected:
  void Awake() override;

 private:
  KeptEnemies enemies;  // struck by this wave
};

// ---- Megastar: the ultimate

class MegastarData : public AbilityData {
 public:
  float damagePercent = 0;        // of each of the two strikes
  int mpRecover = 0;              // mana to each hero on a neighbouring cell; below 0 none
  EffectDataList effectDataList;  // the second strike's
  DESCRIBE(MegastarData, AbilityData, damagePercent, mpRecover, effectDataList)
  UPGRADE_KEEPS(mpRecover)
};

class HeroAbilityMegastar : public HeroUltAbility {
 public:
  MegastarData megastarData;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // Mana to the heroes on the cells around hers.
  void AdditionalBuff();

  DESCRIBE(HeroAbilityMegastar, HeroUltAbility)
};

// The megastar: it strikes its rectangle on the first two "hit" events of its "ult" clip, the second time
// with its effects. Each enemy struck rolls its own critical on the hero's plain damage.
class MegastarDelivery : public HitEventAreaDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_SKILL = "ult";

  float firstHitPercentScalar = 0;   // percent
  float secondHitPercentScalar = 0;  // percent

  MegastarDelivery() { area = {10, 8}; }
  // It strikes about its point.
  ember::Vec2 Center() const override { return WorldPosition(); }

  DESCRIBE(MegastarDelivery, HitEventAreaDelivery)

 protected:
  const char* ClipName() const override { return STR_ANIM_NAME_SKILL; }
  EAbilityKind StrikeKind() const override { return EAbilityKind::Ultimate; }
  int Strikes() const override { return 2; }
  void Strike(EnemyControllerBase& enemy, int strike) override;
};

}  // namespace emberwall
