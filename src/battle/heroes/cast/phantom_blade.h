// Phantom Blade, the Legend storm duelist: his thunder darts call lightning down on the enemy they touch a
// few times over, and now and then a second dart follows the first; his Thunder Blade sends two phantom
// blades sliding towards each other along the target's row, striking an oval where they meet (stunning once
// upgraded); and his Storm Blade looses a stream of blades from his launch points into a cone towards the
// target.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace ember {
class CancellationSource;
}

namespace emberwall {

class PhantomBlade : public HeroRangeBase {
  DESCRIBE(PhantomBlade, HeroRangeBase)
};

// ---- Normal attack: thunder darts, now and then two

class PhantomBladeNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: the attack throws a second dart
  DESCRIBE(PhantomBladeNormalAttackData, AbilityData, chanceActive)
};

class PhantomBladeNormalAttack : public HeroNormalAttackAbility {
 public:
  PhantomBladeNormalAttackData phantomBladeNormalAttackData;

  void Setup(HeroBase* hero) override;
  // Rolls the second dart as the attack starts; the event fires what was rolled.
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool IsActiveSkill() const { return _isActiveSkill; }

  DESCRIBE(PhantomBladeNormalAttack, HeroNormalAttackAbility)

 private:
  bool _isActiveSkill = false;
};

// One lightning strike the dart calls down: it plays "ult" once, strikes on its "hit" event and goes back to
// its pool when the clip ends. Without a figure it strikes at once.
class ThunderDartStrike : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME = "ult";
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";

  SkeletonController skeletonController;  // the figure under the delivery's node

  void Play(std::function<void()> onHit);
  void ReturnToPool() override;

  DESCRIBE(ThunderDartStrike, HeroAbilityDelivery)

 protected:
  void Awake() override;

 private:
  std::function<void()> _onHit;
};

// The dart: it flies like any shot; the first live enemy it touches is struck by lightning up to
// `strikeNumber` times, 0.25 s apart, each strike a full hit that regenerates mana, until the enemy dies.
class ThunderDartDelivery : public HeroProjectile {
 public:
  static constexpr float kStrikeInterval = 0.25f;  // seconds of game time between two strikes

  PoolEntry poolEntryFx;  // the lightning strike
  int strikeNumber = 0;   // strikes left; the template's count at each flight

  ThunderDartDelivery();
  ~ThunderDartDelivery() override;

  // A pooled dart flies again whole: its strike count and its picture back.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroProjectile::Init;
  void CheckHit() override;
  void Strike(EnemyControllerBase* enemy, int count);
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;

  DESCRIBE(ThunderDartDelivery, HeroProjectile, poolEntryFx, strikeNumber)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ember::Task<void> NextStrikeAsync(KeptEnemy enemy);
  void Land(const KeptEnemy& enemy);

  int _templateStrikeNumber = 0;
  std::uint32_t _flight = 0;  // counts the dart's flights: a strike of an earlier flight lands nowhere
  std::unique_ptr<ember::CancellationSource> cts;
};

// ---- Thunder Blade: the skill

class ThunderBladeData : public AbilityData {
 public:
  float cooldown = 0;           // seconds, before reductions
  float damagePercent = 0;      // percent of the hero's final damage
  bool isEffectActive = false;  // the strike stuns
  DESCRIBE(ThunderBladeData, AbilityData, cooldown, damagePercent, isEffectActive)
};

class HeroAbilityThunderBlade : public HeroSkillAbility {
 public:
  static constexpr float kStunChance = 100;
  static constexpr float kStunDuration = 1.5f;

  EffectDataList _effectDataList;  // the stun the strike carries once upgraded
  ThunderBladeData thunderBladeData;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityThunderBlade, HeroSkillAbility)
};

// Two blade images slide from `initalPosition` to `offset` either side of the centre in `animDuration`,
// then every live enemy in the oval of full size `area` about the centre is struck once.
class ThunderBladeDelivery : public HeroAbilityDelivery {
 public:
  ember::Vec2 area{4, 1.5f};
  float offset = 0.5f;
  float initalPosition = 5;
  ember::Ref<ember::Node> tfRender1;
  ember::Ref<ember::Node> tfRender2;
  float animDuration = 0.5f;
  float damage = 0;  // percent

  ThunderBladeDelivery();
  ~ThunderBladeDelivery() override;

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Activate() override;
  void SetupData(const ThunderBladeData& record) { damage = record.damagePercent; }
  bool HasValidRenderers() const;
  void CheckHit();
  void ImpactWithEnemy(EnemyControllerBase* enemy);
  void ReturnToPool() override;
  ember::Vec2 Center() const { return WorldPosition(); }

  DESCRIBE(ThunderBladeDelivery, HeroAbilityDelivery, area, offset, initalPosition, tfRender1, tfRender2,
           animDuration)

 protected:
  void OnDestroy() override;

 private:
  ember::Task<void> SlideAsync();

  std::unique_ptr<ember::CancellationSource> _cts;
};

// ---- Storm Blade: the ultimate

class StormBladeData : public AbilityData {
 public:
  int numberOfBlades = 0;   // a third of them fly on each "ult" event
  float damagePercent = 0;  // stacked with the rest; each blade hits at its own 100 percent
  DESCRIBE(StormBladeData, AbilityData, numberOfBlades, damagePercent)
};

class HeroAbilityStormBlade : public HeroUltAbility {
 public:
  static constexpr float kBladeDelay = 0.05f;  // seconds of game time before each blade

  std::vector<ember::Ref<ember::Node>> spawnPoints;  // the launch points, taken in turn
  StormBladeData _data;
  float flySpeed = 0;
  float lifeTime = 0;
  float coneAngle = 0;  // degrees, full opening

  HeroAbilityStormBlade();
  ~HeroAbilityStormBlade() override;

  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // Blades a stream sends: numberOfBlades / 3.
  int BladesPerStream() const { return _data.numberOfBlades / 3; }

  DESCRIBE(HeroAbilityStormBlade, HeroUltAbility, spawnPoints, flySpeed, lifeTime, coneAngle)

 protected:
  void OnDestroy() override;

 private:
  ember::Task<void> StreamAsync();
  void LaunchBlade(ember::Vec2 from);

  std::unique_ptr<ember::CancellationSource> _cts;
};

}  // namespace emberwall
