// Queen Slime, the Mythic of no element: her attack, once unlocked, now and then adds a tide-bringer shot
// that bursts into a splash on the first enemy it reaches; her skill throws a tide blade that cuts through
// everything in its arc, harder against the weakened once upgraded; her ultimate raises a tsunami sword
// that slashes a cone above her again and again as it rises.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/projectile_flight.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class QueenSlime : public MythicHeroBase {
  DESCRIBE(QueenSlime, MythicHeroBase)
};

class TideBringerData : public AbilityData {
 public:
  float chanceActive = 0;  // percent
  float coneRadius = 0;    // of the splash
  float coneAngleDeg = 0;
  bool IsUnlock = false;
  DESCRIBE(TideBringerData, AbilityData, chanceActive, coneRadius, coneAngleDeg, IsUnlock)
};

class QueenSlimeNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;  // the tide-bringer shot
  TideBringerData tideBringerData;

  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(QueenSlimeNormalAttack, HeroNormalAttackAbility, poolEntrySkill)
};

// The splash of a tide-bringer shot: a cone along the way the shot flew, striking on every event of its clip.
class TideBringerDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME = "passive";

  SkeletonController skeletonController;  // the figure under the delivery's node
  float coneRadius = 0;
  float coneAngleDeg = 0;
  ember::Vec2 coneDirection{0, 1};

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Setup(float radius, float angleDeg);
  void Activate() override;
  void CheckHit();

 protected:
  void Awake() override;

  DESCRIBE(TideBringerDelivery, HeroAbilityDelivery)
};

class TideBladeData : public AbilityData {
 public:
  float cooldown = 0;
  float damagePercent = 0;
  float innerRadius = 0;
  float outerRadius = 0;
  float arcAngleDeg = 0;
  float flySpeed = 0;
  float lifeTime = 0;
  bool IsTideBlade = false;  // the bonus against the weakened
  bool IsTideBlade1 = false;
  float damageExtra = 0;  // factor on the percent against the weakened
  float belowHp = 0;      // percent of full hit points under which an enemy is weakened
  EffectDataList effectDataList;
  // The blade's percent against an enemy with `hpPercent` of its hit points left.
  float PercentAgainst(float hpPercent) const;
  DESCRIBE(TideBladeData, AbilityData, cooldown, damagePercent, innerRadius, outerRadius, arcAngleDeg,
           flySpeed, lifeTime, IsTideBlade, IsTideBlade1, damageExtra, belowHp, effectDataList)
};

class HeroAbilityTideBlade : public HeroSkillAbility {
 public:
  TideBladeData tideBladeData;

  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityTideBlade, HeroSkillAbility)
};

class TsunamiSwordData : public AbilityData {
 public:
  float coneRadius = 0;
  float coneAngleDeg = 0;
  int numberAttacks = 0;  // slashes a cast
  float tickInterval = 0;
  float damagePercent = 0;
  float speedProjectiles = 0;  // rising speed, world units a second
  EffectDataList effectDataList;
  bool IsTsunami = false;   // the slashes apply the effects
  bool IsTsunami1 = false;  // the slashes deal double damage
  DESCRIBE(TsunamiSwordData, AbilityData, coneRadius, coneAngleDeg, numberAttacks, tickInterval,
           damagePercent, speedProjectiles, effectDataList, IsTsunami, IsTsunami1)
};

class HeroAbilityTsunamiSword : public HeroUltAbility {
 public:
  TsunamiSwordData data;

  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  EffectDataList GetEffects() const;

  DESCRIBE(HeroAbilityTsunamiSword, HeroUltAbility)
};

// The sword rises straight up and slashes its cone every `tickInterval`, alternating its two slashes; it
// leaves when the clip of its last slash completes.
class TsunamiSwordDelivery : public HeroAbilityDelivery, public IProjectile {
 public:
  static constexpr const char* STR_ANIM_NAME_ULT1 = "ult_loop1";
  static constexpr const char* STR_ANIM_NAME_ULT2 = "ult_loop2";

  SkeletonController skeletonController;  // the figure under the delivery's node
  float coneRadius = 0;
  float coneAngleDeg = 0;
  int numberAttacks = 0;  // slashes left
  float tickInterval = 0;
  float speedProjectiles = 0;

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Setup(const TsunamiSwordData& record);
  void SetupDamageDealer(const TsunamiSwordData& record);
  using HeroAbilityDelivery::SetupDamageDealer;
  static float GetDamagePercentUpgrade(const TsunamiSwordData& record);
  void PlayAnim();
  void Strike();
  void ReturnToPool() override;

  // ---- IProjectile
  ember::Node* Tf() const override { return &GetNode(); }
  ember::Node* TfRenderer() const override { return &GetNode(); }
  ember::Vec2 WorldPos() const override { return WorldPosition(); }
  void SetWorldPos(ember::Vec2 position) override { SetWorldPosition(position); }
  float FlySpeed() const override { return speedProjectiles; }
  void SetFlySpeed(float speed) override { speedProjectiles = speed; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnComplete();

  float _tickTimer = 0;
  std::unique_ptr<IProjectileMovement> _movement;

  DESCRIBE(TsunamiSwordDelivery, HeroAbilityDelivery)
};

}  // namespace emberwall
