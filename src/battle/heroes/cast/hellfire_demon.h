// Hellfire Demon, the Epic fire demon: plain shots that now and then become a fireball, which leaves a patch
// of burning ground where it strikes; and a meteor that falls from the sky onto its target, sometimes
// followed by a second one once upgraded. Both abilities read the same kind of record.
#pragma once

#include <string>

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/ticking_ground_delivery.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "engine/async/task.h"

namespace emberwall {

class HellfireDemon : public HeroRangeBase {
  DESCRIBE(HellfireDemon, HeroRangeBase)
};

class AbilityMeteorData : public AbilityData {
 public:
  float areaMulti = 0;      // percent added to the meteor's area and final size
  float damagePercent = 0;  // the meteor's
  float cooldown = 0;       // seconds, before reductions
  float chanceActive1 = 0;  // percent: a normal attack throws the fireball
  float chanceActive2 = 0;  // percent: a second meteor follows
  float flySpeed = 0;
  float lifeTime = 0;
  float damageTickPercent = 0;  // each burning-ground tick's
  float duration = 0;           // seconds the ground burns
  float areaTickMulti = 0;      // the ground's size factor
  float tick = 0;               // seconds between ground ticks
  bool isMeteorUnlock1 = false;
  DESCRIBE(AbilityMeteorData, AbilityData, areaMulti, damagePercent, cooldown, chanceActive1, chanceActive2,
           flySpeed, lifeTime, damageTickPercent, duration, areaTickMulti, tick, isMeteorUnlock1)
  UPGRADE_KEEPS(duration, areaTickMulti, tick)
};

class HellfireNormalAttack : public HeroNormalAttackAbility {
 public:
  AbilityMeteorData hellfireNormalAttackData;
  PoolEntry poolEntrySkill;  // the fireball

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool IsActiveSkill() const { return _isActiveSkill; }

 protected:
  bool _isActiveSkill = false;
  EffectDataList _effectDataList;  // an explosion, handed to each fireball

  DESCRIBE(HellfireNormalAttack, HeroNormalAttackAbility, poolEntrySkill)
};

// The fireball: it bursts on the first live enemy it meets and leaves a burning ground centred on it.
class HellfireNormalAttackDelivery : public HeroProjectile {
 public:
  PoolEntry burningGroundDeli;

  void SetupData(const AbilityMeteorData& record, const EffectDataList& effects);
  void CheckHit() override;

 protected:
  EffectDataList _effectDataList;
  AbilityMeteorData data;

  DESCRIBE(HellfireNormalAttackDelivery, HeroProjectile, burningGroundDeli)
};

// The burning ground: one tick at once and then one each `tickRate` seconds until `duration` is spent, on
// every live enemy in its oval; then back to its pool.
class BurningGroundDelivery : public TickingGroundDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop2";

  // `areaTickMulti` scales the look as a factor and the oval as a percent.
  void SetupData(const AbilityMeteorData& record);

 protected:
  const char* LoopClip() const override { return STR_ANIM_NAME_LOOP; }

  DESCRIBE(BurningGroundDelivery, TickingGroundDelivery)
};

class HeroAbilityMeteor : public HeroSkillAbility {
 public:
  AbilityMeteorData data;
  float delaySecondMeteor = 0.6f;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void SpawnMeteor();
  void OnActionStar() {}

 protected:
  ember::Task<void> SpawnSecondMeteor();

  DESCRIBE(HeroAbilityMeteor, HeroSkillAbility, delaySecondMeteor)
};

// The meteor: from its point in the sky it falls onto its target in `timeToImpact` seconds, growing from half
// size to its end size; as its "hit" clip starts it strikes every live enemy in its oval, and the clip's end
// gives it back to its pool.
class MeteorDelivery : public HeroAbilityDeliveryAnimated {
 public:
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop";

  std::function<void()> OnMeteorImpact;
  ember::Ref<ember::Node> tfRenderer;  // optional
  ember::Vec2 areaDefault{3.2f, 1.6f};
  float timeToImpact = 0.5f;
  std::string easeFall = "in-quad";
  ember::Vec2 endSize{1, 1};
  ember::Vec2 area{0, 0};
  float damage = 0;  // percent

  using HeroAbilityDeliveryAnimated::Init;
  void SetupData(const AbilityMeteorData& record, ember::Vec2 targetPos);
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void AssignAnimation() override;
  void SetRotation();
  void Falling();
  void InflictDamage();
  void CheckHit();
  void ImpactWithEnemy(EnemyControllerBase* enemy) { StrikeInArea(enemy); }
  void ReturnToPool() override;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  ember::Vec2 _target{0, 0};

  DESCRIBE(MeteorDelivery, HeroAbilityDeliveryAnimated, areaDefault, timeToImpact, easeFall)
};

}  // namespace emberwall
