// The fire giant's kit and its kin: a frenzy that speeds up the attacks of a badly hurt enemy, the passive
// that turns every few normal attacks into a heavier slam, the two-swing normal attack that hits the wall
// directly, a golem whose death scorches the wall, and the fire wall: a burning area for a while in which
// the enemies and the caster strike one harder.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/abilities/timed_area_ability.h"
#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {

class PlayerWallController;
class ModifyStatData;

// Below IndexCount percent of its hit points, the enemy attacks DamagePercent percent faster for the rest
// of its life.
class EnemyAttackSpeedAbility : public EnemyHpThresholdAbility {
 public:
  void OnRecoveryHp() {}

 protected:
  void OnThreshold() override;

  DESCRIBE(EnemyAttackSpeedAbility, EnemyHpThresholdAbility)
};

// Every PerHit-th normal attack that asks becomes a direct wall hit of DamagePercent of the final damage,
// in place of the attack's own hit. Asked through the caster's before-normal-attack handlers, to which it
// subscribes once for the object's whole existence.
class EnemyFireGiantAbility : public EnemyActiveAbilityBase {
 public:
  ~EnemyFireGiantAbility() override;
  void Setup(EnemyControllerBase* enemy) override;
  // True when this attack is the slam (the asking attack then deals nothing of its own).
  bool FireGiant();
  int CountAttackHit() const { return _countAttackHit; }

 protected:
  int _countAttackHit = 0;

 private:
  void Unsubscribe();

  ember::Ref<AbilityCaster> subscribed_caster_;
  std::shared_ptr<bool> alive_;  // the handler's guard: false once this object is gone

  DESCRIBE(EnemyFireGiantAbility, EnemyActiveAbilityBase)
};

// Swings "attack", "attack", "attack2", "attack", "attack2"...; each swing hits the wall directly for
// DamagePercent of the final damage unless a before-attack handler takes the hit.
class EnemyFireGiantAttackAbility : public EnemyNormalAttackAbility {
 public:
  void OnStartAbility() override;
  void OnActivate() override;
  void PlayAnimAttack(float timeScale);
  std::string GetAnimName() const;
  void AddCountAttack();

 protected:
  int _countAttackHit = 0;  // 1, 2, 1, 2...; never reset, so a pooled giant goes on with its cycle

  DESCRIBE(EnemyFireGiantAttackAbility, EnemyNormalAttackAbility)
};

// When its golem dies, the wall loses DamagePercent of its maximum hit points.
class EnemyFireGiantExplodeAbility : public EnemyOnDeadAbility {
 public:
  PlayerWallController* WallController() const;

 protected:
  void OnDead() override;

  DESCRIBE(EnemyFireGiantExplodeAbility, EnemyOnDeadAbility)
};

// A burning area of the ability's Width x Height for BuffDuration seconds (keep it above 0 and below the
// Cooldown): the caster strikes one harder at once, each enemy that stands in it one harder while it stays
// (at most one joins per frame), and everything ends with the area or with the caster's death.
class EnemyFireWallAbility : public EnemyTimedAreaAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill";

  ~EnemyFireWallAbility() override;
  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  void ClearAbility() override;
  void CheckEnemiesInArea() override;
  void CheckEnemiesOutOfArea() override;
  void ImpactWithEnemy(EnemyControllerBase& enemy);
  void RemoveImpactFromEnemy(EnemyControllerBase& enemy);
  void OnDeath(const std::any& payload);

  std::size_t AffectedCount() const { return _affectedEnemies.size(); }

 protected:
  std::vector<ember::Ref<EnemyControllerBase>> _affectedEnemies;
  std::map<ember::Ref<EnemyControllerBase>, std::string> _allyDamageId;
  std::shared_ptr<ModifyStatData> _modifyDamageSelf;
  bool _selfBuffApplied = false;

 private:
  void StopListeningDeaths();

  EventDispatcher::Handle slain_listener_;  // one at a time, however often a cast starts

  DESCRIBE(EnemyFireWallAbility, EnemyTimedAreaAbility)
};

}  // namespace emberwall
