// Thunder Dome, the Legend thunder turret: its attack is a lightning bolt at its target that by chance
// becomes a chain leaping from enemy to enemy; its Thunder Strike drops a bolt that blasts an oval around
// the target; its Fusion Cannon lobs fire and ice shells all over the field, the fire ones leaving burning
// ground and the ice ones freezing, once upgraded. Its attacks give no mana: its bar fills from the Pot or
// a neighbour.
#pragma once

#include <vector>

#include "battle/heroes/abilities/hero_ability_delivery_animated.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/ticking_ground_delivery.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class ThunderDome : public HeroRangeBase {
  DESCRIBE(ThunderDome, HeroRangeBase)
};

class ThunderDomeNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: the attack is a chain
  int bounceCount = 0;     // enemies in a chain, the target included
  float bounceRange = 0;   // world units from one link to the next
  float damagePercent = 0;
  bool isEffect = false;  // the chain's bolts stun
  bool isActive = false;  // the chain exists
  DESCRIBE(ThunderDomeNormalAttackData, AbilityData, chanceActive, bounceCount, bounceRange, damagePercent,
           isEffect, isActive)
};

class ThunderDomeNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;        // a bolt of the chain
  EffectDataList _effectDataList;  // the template's: what the chain's bolts apply once it stuns
  ThunderDomeNormalAttackData thunderDomeNormalAttackData;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // The main target, then each next the nearest live enemy to the last within `range` not yet in the chain,
  // up to `chainCount`; empty without a target or a count.
  static std::vector<EnemyControllerBase*> GetChainedNearestEnemies(EnemyControllerBase* mainTarget,
                                                                    int chainCount, float range);

  DESCRIBE(ThunderDomeNormalAttack, HeroNormalAttackAbility, poolEntrySkill, _effectDataList)
};

class ThunderStrikeData : public AbilityData {
 public:
  float cooldown = 0;
  float damagePercent = 0;
  bool isEffect = false;  // the strike applies its effects
  EffectDataList effectDataList;
  DESCRIBE(ThunderStrikeData, AbilityData, cooldown, damagePercent, isEffect, effectDataList)
};

class HeroAbilityThunderStrike : public HeroSkillAbility {
 public:
  ThunderStrikeData _thunderStrikeData;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityThunderStrike, HeroSkillAbility)
};

// The bolt of a Thunder Strike: it gathers ("skill"), then crashes down ("ult"), striking the oval on each
// event of its crash, and goes back to its pool when the crash ends.
class ThunderStrikeDelivery : public HeroAbilityDeliveryAnimated {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "skill";
  static constexpr const char* STR_ANIM_NAME_END = "ult";

  ember::Vec2 areaExplosion{3, 1.6f};  // full axes of the oval, world units

  using HeroAbilityDeliveryAnimated::Init;
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void AssignAnimation() override;
  void Activate() override;
  void OnAnimationEvent(const std::string& eventName) override;
  void Strike();

  DESCRIBE(ThunderStrikeDelivery, HeroAbilityDeliveryAnimated, areaExplosion)
};

class FusionCannonData : public AbilityData {
 public:
  int streamCount = 0;  // shells a cast
  ember::Vec2 aoeArea{0, 0};
  float damagePercent = 0;
  float spawnRadius = 0;
  float delayPerStream = 0;  // the shells fly max(this, 1.5) seconds
  float projectileArcHeight = 0;
  float burningDuration = 0;
  float burningDpsPercent = 0;
  float burningTick = 0;
  float freezeDuration = 0;
  float cooldown = 0;
  bool isPasssive4 = false;  // fire shells leave burning ground
  bool isPasssive5 = false;  // ice shells freeze, and shells carry the effects
  EffectDataList effectDataList;
  DESCRIBE(FusionCannonData, AbilityData, streamCount, aoeArea, damagePercent, spawnRadius, delayPerStream,
           projectileArcHeight, burningDuration, burningDpsPercent, burningTick, freezeDuration, cooldown,
           isPasssive4, isPasssive5, effectDataList)
  UPGRADE_KEEPS(burningTick)
};

class HeroAbilityFusionCannon : public HeroUltAbility {
 public:
  static constexpr const char* STR_ANIM_START = "ult_start";
  static constexpr const char* STR_ANIM_LOOP = "ult_loop";
  static constexpr const char* STR_ANIM_END = "ult_end";
  static constexpr float kMinFlightTime = 1.5f;  // seconds
  static constexpr float kArcHeight = 10;        // world units

  FusionCannonData fusionData;
  PoolEntry deliveryPoolEntry;       // the flying shell; the ability's poolEntry is its explosion
  PoolEntry burningGroundPoolEntry;  // the ground a fire shell leaves
  float defaultDelayPerStream = 0.35f;

  HeroAbilityFusionCannon();
  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  bool CanActivate() override { return HeroUltAbility::CanActivate(); }
  void Activate() override;
  // Each "hit" of the loop sends one shell, until the cast's shells are out.
  void OnAnimationEvent(const std::string& eventName) override;
  void ListRecords(KeptRecords& records) override;
  bool PlaysAnimation(const std::string& animName) const override;
  void SpawnOneRandomStream();
  int StreamsToSpawn() const { return _streamsToSpawn; }
  int SpawnedCount() const { return _spawnedCount; }

  // The clips have ended.
  void OnStartComplete();
  void OnLoopComplete();
  void OnEndComplete();

 private:
  int _streamsToSpawn = 0;
  int _spawnedCount = 0;
  int _eventsPerLoop = 2;
  int _loopsNeeded = 0;
  int _currentLoop = 0;
  bool _isRunning = false;

  DESCRIBE(HeroAbilityFusionCannon, HeroUltAbility, deliveryPoolEntry, burningGroundPoolEntry,
           defaultDelayPerStream)
};

// What a shell carries to its explosion.
struct FusionPayload {
  bool isFire = false;
  PoolEntry burningPool;
  float burningDuration = 0;
  float burningDpsPercent = 0;
  float damagePercent = 0;
  float burningTick = 0;
  float freezeDuration = 0;
};

// A fire or ice shell lobbed on a high arc; where it lands it spawns its explosion.
class FusionProjectileDelivery : public HeroAbilityDelivery {
 public:
  ember::Ref<ember::Node> fireLook;  // optional: shown for a fire shell
  ember::Ref<ember::Node> iceLook;   // optional: shown for an ice shell

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void SetupRenderprojectile(bool isFire);
  void SetPayload(const FusionCannonData& data, const FusionPayload& payload, const PoolEntry& explosion,
                  float flightTime, float arcHeight);
  void LaunchTo(ember::Vec2 target);
  // It has landed.
  void OnActive();
  void SpawnChildAtPosition(ember::Vec2 position);
  void ReturnToPool() override;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;

 private:
  FusionCannonData _data;
  FusionPayload _payload;
  PoolEntry _childPool;
  EffectDataList _effectDataList;
  ember::Vec2 _from{0, 0}, _to{0, 0};
  float _flightTime = 0, _arcHeight = 0, _flown = 0;
  bool _isFlying = false;

  DESCRIBE(FusionProjectileDelivery, HeroAbilityDelivery)
};

// A shell's explosion: its element's clip ("hit1" fire, "hit2" ice) plays, and as it ends every enemy in
// the oval takes the blast; a fire blast may leave burning ground, an ice blast may freeze.
class FusionCannonDelivery : public HeroAbilityDeliveryAnimated {
 public:
  std::string fireAnimName = "hit1";
  std::string iceAnimName = "hit2";

  using HeroAbilityDeliveryAnimated::Init;
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  void AssignAnimation() override;
  void SetPayload(const FusionCannonData& data, const FusionPayload& payload, ember::Vec2 area);
  void Activate() override;
  void DoImpact();
  void ApplyFreezeArea();
  void ReturnToPool() override;

  DESCRIBE(FusionCannonDelivery, HeroAbilityDeliveryAnimated, fireAnimName, iceAnimName)

 private:
  void OnElementComplete();
  ember::Task<void> HandleImpactAndPayloadAsync();

  FusionCannonData _data;
  FusionPayload _payload;
  ember::Vec2 _area{2, 2};
  bool _hasPayload = false;
  bool _isReturning = false;
};

// The burning ground a fire shell leaves: it ticks as the Fusion Cannon's ultimate hit.
class BurningFusionCannonDelivery : public TickingGroundDelivery {
 public:
  static constexpr const char* STR_ANIM_LOOP = "poison_loop";

  // Lays it over `areaSize`, hurting `damagePercent` % of the hero's damage each `tickRate` seconds.
  void SetupData(ember::Vec2 areaSize, float damagePercent, float duration, float tickRate);

 protected:
  const char* LoopClip() const override { return STR_ANIM_LOOP; }

  DESCRIBE(BurningFusionCannonDelivery, TickingGroundDelivery)
};

}  // namespace emberwall
