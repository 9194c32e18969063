// Medusa, the Legend gorgon: once her passive is unlocked her attack now and then sends a mystic snake
// that strikes enemy after enemy, and her skill, Split Shot, fans darts towards her target and, with its
// passive, may cast itself again after each cast.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class Medusa : public HeroRangeBase {
  DESCRIBE(Medusa, HeroRangeBase)
};

class MedusaNormalAttackData : public AbilityData {
 public:
  int bounceCount = 0;      // enemies a snake strikes in all
  float bounceRange = 0;    // world units: where it looks for the next one
  float damagePercent = 0;  // of each strike
  bool hasPassive = false;  // the added record's value wins: an upgrade row repeats it
  float chanceActive = 0;   // percent
  DESCRIBE(MedusaNormalAttackData, AbilityData, bounceCount, bounceRange, damagePercent, hasPassive,
           chanceActive)
  UPGRADE_OVERWRITES(hasPassive)
};

class MedusaNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;  // the mystic snake
  MedusaNormalAttackData medusaNormalAttackData;

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(MedusaNormalAttack, HeroNormalAttackAbility, poolEntrySkill)

 private:
  bool _isActiveSkill = false;
};

class SplitShotData : public AbilityData {
 public:
  float cooldown = 0;
  float chanceActive = 0;  // percent, per cast: one more cast
  int numberBullets = 0;
  float angle = 0;          // degrees between neighbouring darts
  bool hasPassive = false;  // the added record's value wins
  float damagePercent = 0;  // carried; the darts deal their own 100 %
  DESCRIBE(SplitShotData, AbilityData, cooldown, chanceActive, numberBullets, angle, hasPassive,
           damagePercent)
  UPGRADE_OVERWRITES(hasPassive)
};

class HeroAbilitySplitShot : public HeroSkillAbility {
 public:
  static constexpr float kDistanceWhenOnTarget = 10;  // world units a dart flies for a target at the muzzle

  SplitShotData splitShotData;
  float flySpeed = 12;  // world units a second
  float lifeTime = 1.2f;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void Activate() override;
  void OnActivate() override;
  void OnAnimationAttackComplete() override;
  void ListRecords(KeptRecords& records) override;
  // A fan of `bulletCount` darts, `spreadAngle` degrees apart, symmetric about the way to the target.
  void SplitShot(int bulletCount, float spreadAngle);
  int CastsLeft() const { return _count; }

  DESCRIBE(HeroAbilitySplitShot, HeroSkillAbility, flySpeed, lifeTime)

 private:
  bool _isActiveSkill = false;
  int _count = 0;
};

}  // namespace emberwall
