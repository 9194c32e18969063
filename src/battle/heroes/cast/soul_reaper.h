// Soul Reaper, the Legend harvester of souls: his shots now and then become a hollow cyclone that zigzags up
// the field between two walls, sweeping each enemy on its path once (always, once starred, while one of his
// tornadoes still rises); his Soulfire Cleave slashes the ground before the wall twice a cast and repeats
// the cast once upgraded; and his Tornado of Torment looses a salvo of tornadoes up the field from the wall,
// each striking whatever it touches once and leaving burning ground behind.
#pragma once

#include <memory>

#include "battle/board/map_bounds_manager.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/hit_event_area_delivery.h"
#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/abilities/ticking_ground_delivery.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "engine/async/task.h"

namespace ember {
class CancellationSource;
}

namespace emberwall {

class HeroAbilityTornadoOfTorment;

class SoulReaper : public HeroRangeBase {
  DESCRIBE(SoulReaper, HeroRangeBase)
};

// ---- Normal attack: the hollow cyclone

class SoulReaperNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: the attack is a hollow cyclone
  int minLifeTime = 0;     // seconds, inclusive
  int maxLifeTime = 0;     // seconds, exclusive
  float area = 0;          // stacked with the rest; nothing reads it
  DESCRIBE(SoulReaperNormalAttackData, AbilityData, chanceActive, minLifeTime, maxLifeTime, area)
};

class SoulReaperNormalAttack : public HeroNormalAttackAbility {
 public:
  static constexpr const char* kUltId = "TornadoOfTorment";

  SoulReaperNormalAttackData soulReaperData;
  PoolEntry poolPassive;  // the hollow cyclone
  float AngleDegree = 0;  // the cyclone starts straight up turned counter-clockwise by this

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // While an upgraded tornado rises, always; else on the roll of chanceActive.
  bool GetChanceActive();
  void HollowCyclone(ember::Vec2 position);
  // The hero's "TornadoOfTorment", or null.
  HeroAbilityTornadoOfTorment* UltAbi() const;

  DESCRIBE(SoulReaperNormalAttack, HeroNormalAttackAbility, poolPassive, AngleDegree)
};

// The cyclone: it flies straight, bouncing off the side walls of its box and never turning down, sweeps a
// path `pathWidth` wide and strikes each enemy on it once; it ends at the box's top or with its life time.
class HollowCycloneDelivery : public HeroProjectile {
 public:
  float pathWidth = 1;
  MapRect customBounds{-5, -3, 10, 6};  // the box's width, height and bottom; centred on the hero's x

  void SetupHollow(HeroBase* hero, float speed, float lifeTime, ember::Vec2 direction,
                   const EffectDataList& effects);
  void SetBounds(const MapRect& bounds) { _bounds = bounds; }
  const MapRect& Bounds() const { return _bounds; }
  ember::Vec2 Direction() const { return _direction; }
  void CheckHit() override;
  void ReturnToPool() override;
  static float DistancePointToSegment(ember::Vec2 point, ember::Vec2 a, ember::Vec2 b);

  DESCRIBE(HollowCycloneDelivery, HeroProjectile, pathWidth, customBounds)

 protected:
  void LateUpdate() override;

 private:
  void HandleBounce();
  void FlyAlong(ember::Vec2 direction);

  MapRect _bounds;
  ember::Vec2 _direction{0, 1};
  ember::Vec2 _prevPosition{0, 0};
  float _fixedRotation = 0;
  KeptEnemies _hitEnemies;
};

// ---- Soulfire Cleave: the skill

class SoulfireCleaveData : public AbilityData {
 public:
  float cooldown = 0;        // seconds, before reductions
  float firstHitMul = 0;     // percent
  float secondHitMul = 0;    // percent
  int duplicationCount = 0;  // casts that follow each cast
  EffectDataList effectDataList;
  DESCRIBE(SoulfireCleaveData, AbilityData, cooldown, firstHitMul, secondHitMul, duplicationCount,
           effectDataList)
};

class HeroAbilitySoulfireCleave : public HeroSkillAbility {
 public:
  static constexpr float kLineY = -2;  // the cleave's height, kept inside the field

  SoulfireCleaveData _data;

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void OnAnimationAttackComplete() override;
  void ListRecords(KeptRecords& records) override;
  int DuplicationsLeft() const { return _duplicationCount; }

  DESCRIBE(HeroAbilitySoulfireCleave, HeroSkillAbility)

 private:
  int _duplicationCount = 0;
  bool _isDuplication = false;
};

// The cleave: it strikes its rectangle on the first two "hit" events of its "skill" clip. Each enemy struck
// rolls its own critical on the hero's plain damage.
class SoulfireCleaveDelivery : public HitEventAreaDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_SKILL = "skill";

  float firstHitPercentScalar = 0;   // percent
  float secondHitPercentScalar = 0;  // percent

  SoulfireCleaveDelivery() { area = {3, 2.5f}; }

  DESCRIBE(SoulfireCleaveDelivery, HitEventAreaDelivery)

 protected:
  const char* ClipName() const override { return STR_ANIM_NAME_SKILL; }
  EAbilityKind StrikeKind() const override { return EAbilityKind::Skill; }
  int Strikes() const override { return 2; }
  void Strike(EnemyControllerBase& enemy, int strike) override;
};

// ---- Tornado of Torment: the ultimate

class TornadoOfTormentData : public AbilityData {
 public:
  float damagePercent = 0;              // of a tornado
  float damageBurningPercent = 0;       // of burning ground, percent a second
  int projectileCount = 0;              // tornadoes a cast
  float duration = 0;                   // seconds a patch burns
  float areaMulti = 0;                  // percent a patch grows
  float tick = 0;                       // seconds between burns; 0 or less keeps the patch's own
  bool isUpgradeNormalAttack = false;   // a rising tornado makes every attack a cyclone
  bool isUpgradeBurningGround = false;  // tornadoes leave a trail of burning ground
  DESCRIBE(TornadoOfTormentData, AbilityData, damagePercent, damageBurningPercent, projectileCount, duration,
           areaMulti, tick, isUpgradeNormalAttack, isUpgradeBurningGround)
};

class TornadoOfTormentDelivery;

class HeroAbilityTornadoOfTorment : public HeroUltAbility {
 public:
  TornadoOfTormentData _data;
  float cycloneSpeed = 5;     // world units a second
  float cycloneLifeTime = 3;  // seconds
  float delay = 200;          // milliseconds between two tornadoes of a cast

  HeroAbilityTornadoOfTorment();
  ~HeroAbilityTornadoOfTorment() override;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void OnUltHit();
  bool IsTornadoActive() const;

  DESCRIBE(HeroAbilityTornadoOfTorment, HeroUltAbility, cycloneSpeed, cycloneLifeTime, delay)

 protected:
  void OnDestroy() override;

 private:
  ember::Task<void> SpawnTornadoAsync();

  ember::Ref<TornadoOfTormentDelivery> _proj;  // the last tornado
  std::unique_ptr<ember::CancellationSource> _cts;
};

// A tornado: it rises straight, strikes each enemy its circle touches once and drops a patch of burning
// ground where it starts and, with the upgrade, one every `burnSpawnDistance` it rises.
class TornadoOfTormentDelivery : public HeroProjectile {
 public:
  float radius = 1;
  PoolEntry burningTornadoOfTorPoolEntry;
  float burnSpawnDistance = 1;

  void SetupTornadoOfTorment(HeroBase* hero, const TornadoOfTormentData& data, float damagePercent,
                             float speed, float lifeTime, ember::Vec2 direction, bool burningGround);
  void SpawnBurningAt(ember::Vec2 position);
  // Rising: neither spent nor back in its pool (where nothing marks it spent when the pool takes it back).
  bool IsAlive() const { return isActive && !IsExpired(); }
  void CheckHit() override;
  void ReturnToPool() override;

  DESCRIBE(TornadoOfTormentDelivery, HeroProjectile, radius, burningTornadoOfTorPoolEntry, burnSpawnDistance)

 protected:
  void Update() override;

 private:
  TornadoOfTormentData _data;
  KeptEnemies _hitEnemies;
  ember::Vec2 _lastBurnPos{0, 0};
  bool _hasBurningGround = false;
};

// A patch of the tornado's burning ground: a tick at once and then one each `tickRate` seconds until its
// duration is spent, at the record's percent a second, on every live enemy in its oval.
class BurningTornadoOfTormentDelivery : public TickingGroundDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop";
  static constexpr float kDefaultTick = 0.5f;

  void SetupData(const TornadoOfTormentData& record);
  // Its burns hit as the ultimate, and may be critical.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using TickingGroundDelivery::Init;
  void Activate() override;

 protected:
  const char* LoopClip() const override { return STR_ANIM_NAME_LOOP; }

  DESCRIBE(BurningTornadoOfTormentDelivery, TickingGroundDelivery)
};

}  // namespace emberwall
