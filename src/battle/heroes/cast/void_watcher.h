// Void Watcher, the Legend eye of the void: his attack now and then fires a dark shot that bursts into a
// dark explosion where it strikes; his Dark Wave sweeps the cone in front of him and, upgraded, slows what
// it hits; and his Black Hole opens on the battlefield, drags the enemies of its ellipse to its centre,
// grinds them on a tick while it grows and, upgraded, explodes as it closes.
#pragma once

#include <string>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_looping_area_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/pull_hold.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class VoidWatcher : public HeroRangeBase {
  DESCRIBE(VoidWatcher, HeroRangeBase)
};

// ---- Normal attack: the dark shot

class DarkExplosionData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: an attack fires the dark shot instead of the plain one
  float radius = 0;        // of the explosion
  EffectDataList effectDataList;
  DESCRIBE(DarkExplosionData, AbilityData, chanceActive, radius, effectDataList)
};

class VoidWatcherNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;  // the dark shot
  DarkExplosionData darkExplosionData;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(VoidWatcherNormalAttack, HeroNormalAttackAbility, poolEntrySkill)

 private:
  void FireDarkShot();
};

// A shot that deals nothing itself: on its first hit it bursts into a dark explosion of its radius, which
// does the work. Vladimir's tidal shots burst the same way once upgraded.
class DarkExplosionProjectile : public HeroProjectile {
 public:
  PoolEntry poolEntry;  // the explosion
  float radius = 1;

  void ImpactWithEnemy(EnemyControllerBase* enemy) override;

  DESCRIBE(DarkExplosionProjectile, HeroProjectile, poolEntry, radius)
};

// Bursts a dark explosion of `radius` at `at`, spawned from `entry` by `parent` (a shot of the hero) with
// the parent's effects; nothing when the pool gives none.
void BurstDarkExplosion(const HeroAbilityDelivery& parent, const PoolEntry& entry, ember::Vec2 at,
                        float radius, const EffectDataList& effects);

// The explosion: it strikes every live enemy in its circle on each "hit" of its clip, at 100 percent of the
// hero's damage, never critical, as a passive; it goes home when the clip ends.
class DarkExplosionDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";

  SkeletonController skeletonController;  // the figure under the delivery's node
  float radius = 1;
  std::string animName = "passive";
  float drawnRadius = 1;  // the radius its figure shows at scale 1

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Setup(float r);
  void Activate() override;
  void CheckHit();
  void ReturnToPool() override;

  DESCRIBE(DarkExplosionDelivery, HeroAbilityDelivery, radius, animName, drawnRadius)

 protected:
  void Awake() override;
};

// ---- Dark Wave: the skill

class DarkWaveData : public AbilityData {
 public:
  float cooldown = 0;
  float damagePercent = 0;
  float coneRadius = 0;
  float coneAngleDeg = 0;  // full opening
  EffectDataList effectDataList;
  bool hasDebuff = false;
  float slowPercent = 0;
  float slowDuration = 0;
  DESCRIBE(DarkWaveData, AbilityData, cooldown, damagePercent, coneRadius, coneAngleDeg, effectDataList,
           hasDebuff, slowPercent, slowDuration)
};

// Cast only while a live enemy stands in the cone up the screen from the muzzle.
class HeroAbilityDarkWave : public HeroSkillAbility {
 public:
  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  bool HasEnemyInBoxCheck();
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  DarkWaveData& Data() { return darkWaveData; }

  DESCRIBE(HeroAbilityDarkWave, HeroSkillAbility)

 private:
  DarkWaveData darkWaveData;
};

// The wave strikes its whole cone the moment it starts; each enemy struck also takes a slow of its own once
// upgraded. It goes home when "skill" ends.
class DarkWaveDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME = "skill";

  SkeletonController skeletonController;  // the figure under the delivery's node
  ember::Vec2 coneDirection{0, 1};
  float drawnRadius = 4;  // the reach its figure shows at scale 1

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Setup(const DarkWaveData& data);
  void Activate() override;
  void CheckHit();
  void ReturnToPool() override;

  DESCRIBE(DarkWaveDelivery, HeroAbilityDelivery, coneDirection, drawnRadius)

 protected:
  void Awake() override;

 private:
  DarkWaveData _darkWaveData;
};

// ---- Black Hole: the ultimate

class BlackHoleData : public AbilityData {
 public:
  float damagePercent = 0;         // of each tick
  float damagePercentExplode = 0;  // of the closing explosion
  ember::Vec2 areaActive{0, 0};    // full size of the ellipse before it grows
  float aoeMultiply = 0;           // percent the ellipse grows by while it opens
  float tickInterval = 0;
  float lifeTime = 0;  // seconds open after the opening clip
  float pullSpeedNear = 0;
  float pullSpeedFar = 0;
  bool isExploded = false;
  float aoeScaleDuration = 0;  // seconds the growth takes; 0 or below: at once
  DESCRIBE(BlackHoleData, AbilityData, damagePercent, damagePercentExplode, areaActive, aoeMultiply,
           tickInterval, lifeTime, pullSpeedNear, pullSpeedFar, isExploded, aoeScaleDuration)
};

class HeroAbilityBlackHole : public HeroUltAbility {
 public:
  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  BlackHoleData& Data() { return data; }

  DESCRIBE(HeroAbilityBlackHole, HeroUltAbility)

 private:
  BlackHoleData data;
};

// The hole: "ult_start" while it grows, then while "ult_loop" runs it drags the enemies of its ellipse to its
// centre and strikes them each tick (the first on its first open frame); when its time is up it lets them
// go and closes with "ult_end", or with "ult_end2" and an explosion over those it still held.
class BlackHoleDelivery : public HeroLoopingAreaDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "ult_start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "ult_loop";
  static constexpr const char* STR_ANIM_NAME_END = "ult_end";
  static constexpr const char* STR_ANIM_NAME_END2 = "ult_end2";

  ember::Vec2 drawnArea{5, 3};  // the ellipse its figure shows at scale 1

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroLoopingAreaDelivery::Init;
  // The record, and the percents of a tick and of the explosion (the Urn already in them).
  void Setup(const BlackHoleData& data, float tickPercent, float explodePercent);
  void Activate() override;
  void ReturnToPool() override;
  // Sets the ellipse at `progress` (0 to 1) of its growth.
  void ApplyGrowth(float progress);
  ember::Vec2 AreaActive() const { return areaActive; }
  const KeptEnemies& AffectedEnemies() const { return _affectedEnemies.List(); }

  DESCRIBE(BlackHoleDelivery, HeroLoopingAreaDelivery, drawnArea)

 protected:
  const char* ClipName(Clip clip) const override;
  void RegisterMoreClips() override;
  void OnStartComplete() override;
  void Update() override;
  bool ActFrame(float dt) override;

 private:
  float damagePercent = 0, damagePercentExplode = 0;
  ember::Vec2 areaActive{0, 0}, _baseAreaActive{0, 0};
  PullTicks _ticks;
  PullSpeeds speeds;
  bool _isExplode = false;
  float _aoeMultiply = 0, _aoeScaleDuration = 0, _aoeScaleTimer = 0;
  bool _isAoeScaling = false;
  PullHold _affectedEnemies;
};

}  // namespace emberwall
