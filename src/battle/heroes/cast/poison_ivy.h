// Poison Ivy, the Legend thorn witch: she never shoots herself. Each of her attacks makes the deadly
// blossoms growing beside her snap at her target, a thorn shot each. Her skill throws seeds that sprout into
// mines near her target, and her ultimate makes a garden of thorns burst from the field, its struck enemies
// left with weaker armour once upgraded.
#pragma once

#include <memory>
#include <vector>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/sprout_mine_delivery.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class PoisonIvy : public HeroRangeBase {
  DESCRIBE(PoisonIvy, HeroRangeBase)
};

// ---- Deadly Blossom: the normal attack

class PoisonIvyNormalAttackData : public AbilityData {
 public:
  float damagePercentDb = 0;  // percent of each blossom's shot
  EffectDataList effectDataList;
  DESCRIBE(PoisonIvyNormalAttackData, AbilityData, damagePercentDb, effectDataList)
};

// One blossom beside the hero: a figure of its own that snaps on each of her attacks and fires a thorn
// shot on the "hit" event of its "attack".
class HeroAbilityDeadlyBlossom : public CachedBehaviour {
 public:
  static constexpr const char* STR_ANIM_NAME_IDLE = "idle";
  static constexpr const char* STR_ANIM_NAME_ATTACK = "attack";
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";

  ember::Ref<ember::Node> tfAtkMuzzle;  // where its shot leaves; its own node when unset
  PoolEntry poolEntry;                  // its shot
  float flySpeed = 0;
  float lifeTime = 0;
  SkeletonController skeletonController;  // the figure under its node

  void Init(HeroBase* hero);
  void Setup(float damageRatio, const EffectDataList& effects);
  // Snaps at `targetPos`; the shot leaves on the clip's "hit".
  void SetProjectile(ember::Vec2 targetPos, float scaleTime);
  // Fires one shot at the last target point.
  void OnActivate();

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnAnimationComplete();

  ember::Ref<HeroBase> _owner;
  float _damageRatio = 0;
  ember::Vec2 _targetPos{0, 0};
  EffectDataList _effects;

  DESCRIBE(HeroAbilityDeadlyBlossom, CachedBehaviour, poolEntry, flySpeed, lifeTime)
};

// A blossom's thorn: the hero's damage at the blossom's percent, as a passive hit, with mana on impact.
class DeadlyBlossomProjectile : public HeroProjectile {
 public:
  float damageRatio = 0;  // percent

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroProjectile::Init;
  void SetDamageRatio(float ratio) { damageRatio = ratio; }

  DESCRIBE(DeadlyBlossomProjectile, HeroProjectile)
};

class HeroAbilityPoisonIvyNormalAttack : public HeroNormalAttackAbility {
 public:
  PoisonIvyNormalAttackData ivyNormalAttackData;

  void Setup(HeroBase* hero) override;
  void Activate() override;
  // Her own clip's event only sounds: the blossoms shoot.
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  const std::vector<ember::Ref<HeroAbilityDeadlyBlossom>>& DeadlyBlossoms() const { return deadlyBlossoms; }

  DESCRIBE(HeroAbilityPoisonIvyNormalAttack, HeroNormalAttackAbility)

 private:
  std::vector<ember::Ref<HeroAbilityDeadlyBlossom>> deadlyBlossoms;  // under the hero, in template order
};

// ---- Garden of Thorns: the ultimate

class GardenOfThornsData : public AbilityData {
 public:
  float damagePercent = 0;
  ember::Vec2 area{0, 0};        // full size of the struck rectangle, world units
  bool hasDebuff = false;        // struck enemies get the armour modifier
  float armorReducePercent = 0;  // applied as it stands: negative lowers armour
  float duration = 0;            // seconds of the armour modifier
  EffectDataList effectDataList;
  DESCRIBE(GardenOfThornsData, AbilityData, damagePercent, area, hasDebuff, armorReducePercent, duration,
           effectDataList)
};

class HeroAbilityGardenOfThorns : public HeroUltAbility {
 public:
  GardenOfThornsData data;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // A live enemy's hit circle meets the field.
  bool HasEnemyInBoxCheck() const;
  ember::Vec2 FieldCentre() const { return _pos; }

  DESCRIBE(HeroAbilityGardenOfThorns, HeroUltAbility)

 private:
  ember::Vec2 _pos{0, 0};
};

// The garden: it bursts from the field and strikes its rectangle once, kStrikeDelay after it appears.
class GardenOfThornsDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_ULT = "ult";
  static constexpr float kStrikeDelay = 0.2f;

  SkeletonController skeletonController;  // the figure under the delivery's node
  ember::Vec2 area{0, 0};

  void Setup(const GardenOfThornsData& data, float artifactIncreaseDamage);
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void ReturnToPool() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnActive();
  void ImpactWithEnemy();

  GardenOfThornsData _data;
  bool _isActive = false;
  float _durationRemaining = 0;
  float _artifactIncreaseDamage = 0;

  DESCRIBE(GardenOfThornsDelivery, HeroAbilityDelivery)
};

// ---- Sprout Mine: the skill

class HeroAbilitySproutMine : public HeroSkillAbility {
 public:
  static constexpr ember::Vec2 OFFSET_MINE{0, -0.2f};
  static constexpr float kThrowInterval = 0.25f;  // seconds between the mines of one cast

  SproutMineData data;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // 0.2 below the live main target, kept on the field; without one, anywhere on the field.
  ember::Vec2 GetTargetPosition();
  const EffectDataList& MineEffects() const { return _effectDataList; }

  DESCRIBE(HeroAbilitySproutMine, HeroSkillAbility)

 private:
  ember::Task<void> Throw();

  EffectDataList _effectDataList;
  ember::Box area;  // the battlefield, as it stood at set-up
};

}  // namespace emberwall
