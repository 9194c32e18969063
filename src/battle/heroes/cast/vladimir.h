// Vladimir, the Legend lord of blood, trades blood for the wall's hit points: his attack now and then heals
// the wall; his Blood Tides fire a fan of blood shots at his target, each hit healing the wall and, upgraded,
// bursting into a dark explosion; and his Blood Ritual is a channel during which every enemy slain heals the
// wall and, upgraded, salvos of homing blood fly at random enemies.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "engine/async/task.h"
#include "foundation/event_dispatcher.h"

namespace ember {
class CancellationSource;
}

namespace emberwall {

class Vladimir : public HeroRangeBase {
  DESCRIBE(Vladimir, HeroRangeBase)
};

// Restores `percent` of the wall's maximum hit points (nothing without a wall).
void HealWallPercent(float percent);

// ---- Normal attack

class VladimirNormalAttackData : public AbilityData {
 public:
  float activeChance = 0;           // percent: the attack heals the wall
  float percentHealthRecovery = 0;  // of the wall's maximum hit points
  DESCRIBE(VladimirNormalAttackData, AbilityData, activeChance, percentHealthRecovery)
};

class VladimirNormalAttack : public HeroNormalAttackAbility {
 public:
  VladimirNormalAttackData vladimirData;

  void Setup(HeroBase* hero) override;
  // Rolls whether this attack heals, then attacks.
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool IsHealingAttack() const { return _isActiveSkill; }

  DESCRIBE(VladimirNormalAttack, HeroNormalAttackAbility)

 private:
  bool _isActiveSkill = false;
};

// ---- Blood Tides: the skill

class BloodTidesData : public AbilityData {
 public:
  float cooldown = 0;
  int numberBullets = 0;
  float angle = 0;          // degrees between neighbouring shots
  float damagePercent = 0;  // carried; the shots deal 100 percent
  float hpRecovery = 0;     // percent of the wall's maximum hit points healed by each hit
  bool hasExplosion = false;
  EffectDataList effectDataList;
  DESCRIBE(BloodTidesData, AbilityData, cooldown, numberBullets, angle, damagePercent, hpRecovery,
           hasExplosion, effectDataList)
};

class HeroAbilityBloodTides : public HeroSkillAbility {
 public:
  float flySpeed = 10;
  float lifeTime = 1.5f;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // The fan: `count` shots, `spread` degrees apart, centred on the line to the target.
  void SplitShot(int count, float spread);
  BloodTidesData& Data() { return _bloodTidesData; }

  DESCRIBE(HeroAbilityBloodTides, HeroSkillAbility, flySpeed, lifeTime)

 private:
  BloodTidesData _bloodTidesData;
};

// A blood shot of the tides: a plain hit, then, when its record says so, a dark explosion where it struck.
class BloodTidesProjectileDelivery : public HeroProjectile {
 public:
  PoolEntry poolEntry;  // the dark explosion
  float radius = 1;

  void SetData(const BloodTidesData& data) { _bloodTidesData = data; }
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;

  DESCRIBE(BloodTidesProjectileDelivery, HeroProjectile, poolEntry, radius)

 private:
  BloodTidesData _bloodTidesData;
};

// ---- Blood Ritual: the ultimate

class BloodRitualData : public AbilityData {
 public:
  float lifeTime = 0;               // seconds of the channel
  float percentHealthRecovery = 0;  // healed for each enemy slain during it
  bool hasPassive1 = false;         // homing salvos
  float projNumber = 0;             // shots a salvo, rounded half to even
  float attackInterval = 0;         // seconds between salvos
  float damagePercentage = 0;       // of each homing shot; 0 or below: 100
  bool hasPassive2 = false;         // homing shots heal
  float hpRecoverPerProjectile = 0;
  DESCRIBE(BloodRitualData, AbilityData, lifeTime, percentHealthRecovery, hasPassive1, projNumber,
           attackInterval, damagePercentage, hasPassive2, hpRecoverPerProjectile)
};

// "ult_start", then "ult_loop" for the record's length of channel, then "ult_end". The hero is held
// throughout and its clips fire nothing.
class HeroAbilityBloodRitual : public HeroUltAbility {
 public:
  static constexpr const char* STR_ANIM_ULT_START = "ult_start";
  static constexpr const char* STR_ANIM_ULT_LOOP = "ult_loop";
  static constexpr const char* STR_ANIM_ULT_END = "ult_end";

  float flySpeed = 8;
  float lifeTime = 3;
  float timeDelay = 0.1f;  // seconds between the shots of one salvo

  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  bool CanActivate() override;
  void Activate() override;
  void CancelAbility() override;
  bool PlaysAnimation(const std::string& animName) const override;
  void ListRecords(KeptRecords& records) override;
  BloodRitualData& Data() { return _data; }
  bool IsChannelling() const { return _cooldownLifeTimer > 0; }
  // "ult_start" has ended: the channel begins.
  void OnStartComplete();
  // Shots a salvo, the record's count rounded half to even (none below 0).
  static int SalvoSize(float projNumber);

  DESCRIBE(HeroAbilityBloodRitual, HeroUltAbility, flySpeed, lifeTime, timeDelay)

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void EndRitual();
  void StopSalvos();
  void StopListening();
  void OnEnemySlain(const std::any& payload);
  ember::Task<void> SalvoLoop();
  ember::Task<void> Salvo(int count);
  void FireHomingShot(EnemyControllerBase& target);

  BloodRitualData _data;
  float _cooldownLifeTimer = 0;
  std::unique_ptr<ember::CancellationSource> _projectileTickCts;
  EventDispatcher::Handle _slainListener;
};

}  // namespace emberwall
