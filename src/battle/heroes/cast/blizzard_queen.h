// Blizzard Queen, the Mythic ice queen: her shots now and then pierce the whole lane, her skill lays an ice
// path across the battlefield that slows and grinds whatever walks on it, and her ultimate is a channel:
// she raises her sceptre and pours a frozen stream up the lane (three, once upgraded) while she holds it.
#pragma once

#include <memory>
#include <vector>

#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_looping_area_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class ModifyStatData;

class BlizzardQueen : public MythicHeroBase {
  DESCRIBE(BlizzardQueen, MythicHeroBase)
};

class BlizzardQueenNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: the attack is a piercing shot
  EffectDataList effectDataList;
  DESCRIBE(BlizzardQueenNormalAttackData, AbilityData, chanceActive, effectDataList)
};

class BlizzardQueenNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;  // the piercing shot
  BlizzardQueenNormalAttackData blizzardQueenNormalAttackData;

  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // Silent, no mana: it flies on through the lane and hits each enemy once.
  void PiercingShot();

  DESCRIBE(BlizzardQueenNormalAttack, HeroNormalAttackAbility, poolEntrySkill)
};

class IcePathData : public AbilityData {
 public:
  float cooldown = 0;       // seconds
  float damagePercent = 0;  // of the hero's final damage, per tick
  float tickInterval = 0;   // seconds
  float lifeTime = 0;       // seconds
  float slowMovePercentage = 0;
  ember::Vec2 area{0, 0};  // full width and height, world units
  bool isUpgrade = false;  // the spiked road
  DESCRIBE(IcePathData, AbilityData, cooldown, damagePercent, tickInterval, lifeTime, slowMovePercentage,
           area, isUpgrade)
};

class HeroAbilityIcePath : public HeroSkillAbility {
 public:
  IcePathData icePathData;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  DESCRIBE(HeroAbilityIcePath, HeroSkillAbility)
};

// A road of ice on the battlefield's fixed path point: an enemy is slowed exactly while it stands on it,
// and every enemy on it takes a hit each tick.
class IcePathDelivery : public HeroLoopingAreaDelivery {
 public:
  static constexpr const char* STR_ANIM_SKIN_1 = "lv1";
  static constexpr const char* STR_ANIM_SKIN_2 = "lv2";

  float lifeTime = 0;
  float tickInterval = 0;
  ember::Vec2 areaActive{0, 0};

  void Setup(const IcePathData& data);
  void Activate() override;
  void ReturnToPool() override;
  const KeptEnemies& AffectedEnemies() const { return _affectedEnemies.List(); }

 protected:
  bool ActFrame(float dt) override;

 private:
  bool Touches(const EnemyControllerBase& enemy) const;
  void ImpactEffectWithEnemy(EnemyControllerBase& enemy);
  void RemoveImpactFromEnemy(EnemyControllerBase& enemy);

  std::shared_ptr<ModifyStatData> _modifyMoveSpeed;
  HeldEnemies _affectedEnemies;
  float _tickTimer = 0;

  DESCRIBE(IcePathDelivery, HeroLoopingAreaDelivery, areaActive)
};

class FrozenStreamData : public AbilityData {
 public:
  float lifeTime = 0;       // seconds the stream pours
  float damagePercent = 0;  // per tick
  float tickInterval = 0;   // seconds
  ember::Vec2 area{0, 0};   // width and length of the stream
  bool isUpgrade = false;   // two side streams as well; the added record's value wins
  EffectDataList effectDataList;
  DESCRIBE(FrozenStreamData, AbilityData, lifeTime, damagePercent, tickInterval, area, isUpgrade,
           effectDataList)
  UPGRADE_OVERWRITES(isUpgrade)
};

class HeroAbilityFrozenStream : public HeroUltAbility {
 public:
  static constexpr const char* STR_ANIM_ULT_START = "ult_start";
  static constexpr const char* STR_ANIM_ULT_LOOP = "ult_loop";
  static constexpr const char* STR_ANIM_ULT_END = "ult_end";

  FrozenStreamData frozenStreamData;
  ember::Ref<ember::Node> muzzle1;  // the side streams' origins
  ember::Ref<ember::Node> muzzle2;

  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  bool CanActivate() override;
  void Activate() override;
  void ListRecords(KeptRecords& records) override;
  const char* AnimationName() const override { return STR_ANIM_ULT_START; }
  bool PlaysAnimation(const std::string& animName) const override;
  // A live enemy stands in the stream's rectangle straight above the muzzle.
  bool HasEnemyInBoxCheck();
  float LoopTimeLeft() const { return _cooldownLifeTimer; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;

 private:
  void OnStartComplete();
  void OnEndComplete();
  void SubFrozenStreams();
  void PourStream(ember::Node* muzzle, bool isSide, bool mirrored);
  ember::Vec2 MuzzlePosition() const;

  float _cooldownLifeTimer = 0;

  DESCRIBE(HeroAbilityFrozenStream, HeroUltAbility)
};

// One stream: a rectangle that starts at its origin and runs along its up axis, hitting what stands in it
// every tick. A side stream sweeps from `sideStartAngle` by `sideSweepAngle` degrees over its life.
class FrozenStreamDelivery : public HeroLoopingAreaDelivery {
 public:
  float lifeTime = 0;
  float tickInterval = 0;
  ember::Vec2 areaActive{0, 0};
  ember::Vec2 defaultScale{1, 1};
  ember::Vec2 subScale{0.7f, 0.7f};
  float sideStartAngle = 30;   // degrees from straight up, towards the outside
  float sideSweepAngle = -20;  // degrees turned over the side stream's life

  void Setup(const FrozenStreamData& data, bool isSide, bool mirrored = false);
  void CheckHit();
  bool IsSide() const { return _isSide; }

 protected:
  bool ActFrame(float dt) override;

 private:
  float CurrentAngle() const;

  bool _isSide = false;
  bool _mirrored = false;
  float _tickTimer = 0;
  float _sweepTime = 0;
  float _sweepDuration = 0;

  DESCRIBE(FrozenStreamDelivery, HeroLoopingAreaDelivery, areaActive, defaultScale, subScale, sideStartAngle,
           sideSweepAngle)
};

}  // namespace emberwall
