// Voodoll, the Rare dark doll: plain pins at the nearest enemy, and a paralyzing skull lobbed at its target
// that hops on to the nearest other enemy after each hit, up to its count of hits, poisoning each once
// upgraded.
#pragma once

#include <cstdint>

#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class VooDoll : public HeroRangeBase {
  DESCRIBE(VooDoll, HeroRangeBase)
};

class VoodollParalyzingSkullData : public AbilityData {
 public:
  int bounceCount = 0;  // hits of one skull, the first included
  float damagePercent = 0;
  bool isEffect = false;  // each hit poisons
  float cooldown = 0;     // seconds, before reductions
  DESCRIBE(VoodollParalyzingSkullData, AbilityData, bounceCount, damagePercent, isEffect, cooldown)
};

class HeroAbilityParalyzingSkull : public HeroSkillAbility {
 public:
  VoodollParalyzingSkullData data;
  PoolEntry poolEntrySkill;  // the skull
  float bounceHeight = 2;
  float bounceTime = 0.3f;  // seconds a hop
  float bounceRange = 8;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

 protected:
  EffectDataList _effectDataList;  // one poison, set up with the ability

  DESCRIBE(HeroAbilityParalyzingSkull, HeroSkillAbility, poolEntrySkill, bounceHeight, bounceTime,
           bounceRange)
};

// The skull: each hop is an arc onto the point where its enemy stood when the hop began; landing there hits
// that enemy if it still lives, then it hops on to the nearest other enemy while hits remain.
class ParalyzingSkullDelivery : public HeroProjectile {
 public:
  void Setup(HeroBase* ownerHero, const EffectDataList& effectDataList,
             const VoodollParalyzingSkullData& record, EnemyControllerBase* targetEnemy, float bounceHeight,
             float bounceTime, float bouncingRange, float flySpeedOverride);
  void CheckHit() override;
  void ReturnToPool() override;
  EnemyControllerBase* GetNearestEnemyFromPosition() const;
  ember::Vec2 Center() const { return WorldPosition(); }
  int JumpCount() const { return _jumpCount; }

 protected:
  void Update() override;
  void HopTo(EnemyControllerBase* enemy);
  EnemyControllerBase* Target() const;

  VoodollParalyzingSkullData data;
  ember::Vec2 _endPosition{0, 0};
  int _jumpCount = 0;
  float _bounceHeight = 0;
  float _bounceTime = 0;
  float _bouncingRange = 0;
  ember::Ref<EnemyControllerBase> _targetEnemy;
  std::uint32_t _targetLife = 0;
  float _targetSize = 0;

  DESCRIBE(ParalyzingSkullDelivery, HeroProjectile)
};

}  // namespace emberwall
