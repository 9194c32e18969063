// Abyss Toxigon, the Legend dragon of the poisoned deep: his venom globs arc onto the target and, upgraded,
// leave a cloud of poison gas where they kill (a second cloud when a tracked enemy's death completes); his
// Corrosive Breath sweeps up the field and strips armour once from every enemy it passes; and his Poison
// Swamp floods the field, slowing and poisoning what wades in and, upgraded, quickening every hero's
// attacks while it lasts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/time_helper.h"
#include "presentation/anim/skeleton_controller.h"

namespace ember {
class CancellationSource;
}

namespace emberwall {

class AbyssToxigon : public HeroRangeBase {
  DESCRIBE(AbyssToxigon, HeroRangeBase)
};

// ---- Normal attack: venom globs and the toxic gas

class AbyssToxigonNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;               // percent: a killing hit leaves gas
  ember::Vec2 area{0, 0};               // of the gas box
  float duration = 0;                   // seconds the gas lasts
  bool isPassive1 = false;              // the globs carry the normal attack's effects
  bool isPassive2 = false;              // killing hits may leave gas
  EffectDataList poisonEffectDataList;  // what the gas applies
  DESCRIBE(AbyssToxigonNormalAttackData, AbilityData, chanceActive, area, duration, isPassive1, isPassive2,
           poisonEffectDataList)
};

class AbyssToxigonNormalAttack : public HeroNormalAttackAbility {
 public:
  static constexpr float kArcHeight = 5;
  static constexpr float kArcDuration = 0.5f;

  PoolEntry poolEntryToxicGas;
  bool isRegenMana = true;
  AbyssToxigonNormalAttackData toxicData;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // The normal attack's effects while the first passive holds, else none.
  EffectDataList GetEffects() const;
  // A glob lobbed from the muzzle at the target, never farther than the hero's attack range.
  void DoAttack(const EffectDataList& effects);
  // After each glob's hit: gas where it killed, by chance, and the slain enemy tracked.
  void OnNormalAttackHit(EnemyControllerBase* target);
  void SpawnGas(ember::Vec2 centre, ember::Vec2 area, float duration, const EffectDataList& effects);
  // A tracked enemy's death completed: a second cloud where it lies.
  void OnTrackedEnemyDead(EnemyControllerBase& enemy);
  std::size_t TrackedCount() const { return _trackers.size(); }

  DESCRIBE(AbyssToxigonNormalAttack, HeroNormalAttackAbility, poolEntryToxicGas, isRegenMana)

 protected:
  void OnDisable() override;

 private:
  // A slain enemy whose death notification leaves a second cloud, in the life it was slain in: a pooled
  // enemy back as another is not tracked any more.
  struct Tracker {
    ember::Ref<EnemyControllerBase> enemy;
    std::uint32_t life = 0;
    ember::ListenerId listener;
  };
  void Untrack(Tracker& tracker);
  void ForgetOtherLives();

  std::vector<Tracker> _trackers;
};

class AbyssToxigonProjectile : public HeroProjectile {
 public:
  ember::Ref<AbyssToxigonNormalAttack> toxicAbility;  // the attack that lobbed it; gone with its hero

  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;

  DESCRIBE(AbyssToxigonProjectile, HeroProjectile)
};

// The gas: "poison_start" (and "smoke" on its second figure), then every tickInterval while its life lasts
// it hands its effects to every live enemy whose centre stands in its box, then "poison_end". No damage.
class ToxicGasDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_START = "poison_start";
  static constexpr const char* STR_ANIM_LOOP = "poison_loop";
  static constexpr const char* STR_ANIM_END = "poison_end";
  static constexpr const char* STR_ANIM_PASSIVE = "smoke";

  SkeletonController skeletonAnim;          // the first figure under the node
  ember::Ref<ember::anim::Skeleton> smoke;  // optional: the second figure
  float startAnimDuration = 0.733f;
  float endAnimDuration = 0.8f;
  float tickInterval = 0.25f;
  ember::Vec2 drawnArea{2, 1.5f};  // the box its figure shows at scale 1

  ~ToxicGasDelivery() override;
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Setup(ember::Vec2 area, float duration);
  void Activate() override;
  void CheckHit();
  void ReturnToPool() override;

  DESCRIBE(ToxicGasDelivery, HeroAbilityDelivery, smoke, startAnimDuration, endAnimDuration, tickInterval,
           drawnArea)

 protected:
  void Awake() override;

 private:
  ember::Task<void> Run();
  void Stop();

  SkeletonController _smokeController;
  float _lifeTime = 0;
  ember::Vec2 _area{0, 0};
  std::unique_ptr<ember::CancellationSource> _runningRoutine;
};

// ---- Corrosive Breath: the skill

class CorrosiveBreathData : public AbilityData {
 public:
  float cooldown = 0;
  float duration = 0;  // seconds the armour loss lasts
  float tickInterval = 0;
  int armorReductionPerTick = 0;
  ember::Vec2 area{0, 0};  // width and length of the breath
  EffectDataList effectDataList;
  DESCRIBE(CorrosiveBreathData, AbilityData, cooldown, duration, tickInterval, armorReductionPerTick, area,
           effectDataList)
};

class HeroAbilityCorrosiveBreath : public HeroSkillAbility {
 public:
  static constexpr float defaultCooldown = 8;
  static constexpr float defaultDuration = 5;
  static constexpr float defaultTickInterval = 1;
  static constexpr int defaultArmorReductionPerTick = 1;
  static constexpr ember::Vec2 defaultArea{3, 6};

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  CorrosiveBreathData& Data() { return corrosiveData; }
  // Unset values of the record take their defaults.
  static void FillDefaults(CorrosiveBreathData& data);

  DESCRIBE(HeroAbilityCorrosiveBreath, HeroSkillAbility)

 private:
  CorrosiveBreathData corrosiveData;
};

// The breath flies its length up the field and, every 200 ms of its flight, strips armour once from every
// enemy its box touches, with its effects. It deals no damage.
class CorrosiveBreathDelivery : public HeroProjectile {
 public:
  static constexpr float kScanInterval = 0.2f;

  SkeletonController skeletonAnimation;  // the figure under the node
  std::string loopAnimName = "skill_loop";

  void SetupCorrosiveBreath(const CorrosiveBreathData& data);
  void DoImpact(ember::Vec2 position, ember::Vec2 area);
  void ApplyArmorOnce(EnemyControllerBase& enemy);
  void CheckHit() override {}
  void ReturnToPool() override;

  DESCRIBE(CorrosiveBreathDelivery, HeroProjectile, loopAnimName)

 protected:
  void Awake() override;

 private:
  ember::Task<void> ScanAreaAsync();

  CorrosiveBreathData data;
  std::unique_ptr<ember::CancellationSource> cts;
  KeptEnemies affectedEnemies;
};

// ---- Poison Swamp: the ultimate

class PoisonSwampData : public AbilityData {
 public:
  ember::Vec2 area{0, 0};
  float lifeTime = 0;
  float slowPercent = 0;
  float debuffDuration = 0;
  float tickInterval = 0;   // seconds between the swamp's passes
  bool isPassive4 = false;  // every hero on the board attacks faster while it lasts
  bool isPassive5 = false;
  EffectDataList effectDataList;
  float atkSpdPercent = 0;
  DESCRIBE(PoisonSwampData, AbilityData, area, lifeTime, slowPercent, debuffDuration, tickInterval,
           isPassive4, isPassive5, effectDataList, atkSpdPercent)
  UPGRADE_TAKES_LARGER(tickInterval)
};

// Cast only while a live enemy stands in the swamp's box above the muzzle; the swamp is laid the moment it
// is cast, on the battlefield's field point, and the cast ends with "ult".
class HeroAbilityPoisonSwamp : public HeroUltAbility {
 public:
  static Guid PoisonSwampGuid();

  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  bool CanActivate() override;
  bool HasEnemyInBoxCheck();
  void Activate() override;
  // Every hero on the board attacks faster for the swamp's life; a second cast moves the buff's end.
  void ActivePassive4();
  void OnUltComplete();
  void ListRecords(KeptRecords& records) override;
  PoisonSwampData& Data() { return toxicSwampData; }

  DESCRIBE(HeroAbilityPoisonSwamp, HeroUltAbility)

 private:
  PoisonSwampData toxicSwampData;
};

// The swamp: its start clip, then its loop for its life, a pass over its box every tickInterval that slows
// and poisons each enemy once, then its end clip.
class PoisonSwampDelivery : public HeroAbilityDelivery {
 public:
  SkeletonController skeletonAnimation;  // the figure under the node
  std::string startAnimName = "poison_start";
  std::string loopAnimName = "poison_loop";
  std::string endAnimName = "poison_end";
  ember::Vec2 drawnArea{8, 5};  // the box its figure shows at scale 1

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Setup(const PoisonSwampData& data);
  void Activate() override;
  void DoImpact();
  void ApplyDebuff(EnemyControllerBase& enemy);
  void ReturnToPool() override;

  DESCRIBE(PoisonSwampDelivery, HeroAbilityDelivery, startAnimName, loopAnimName, endAnimName, drawnArea)

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The start clip gives way to the loop, unless the swamp is already ending.
  void OnStartComplete();

  PoisonSwampData data;
  KeptEnemies affectedEnemies;
  float _lifeTimer = 0, _tickTimer = 0;
  bool _running = false, _ending = false;
};

}  // namespace emberwall
