// What the summoning, healing, fire and burst abilities of the enemies share: the direct wall hit that skips
// the run's wall rules, the capped heal with its effect, the stats a summoner hands its summons, and two
// ability bases that act once per life when the hit points fall below a threshold or when a golem dies.
//
// Abilities that wait keep the owner's life count: an enemy is pooled, and a wait that outlives the life it
// began in must not act on the enemy that reuses the object.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/enemies/enemy_active_ability_base.h"
#include "config/modify_stat_data.h"
#include "foundation/big_number.h"

namespace emberwall {

// A stat of a summon, kept for authoring; the summon rule reads only `mofidiStats`.
struct BasicStatModifier {
  EStatType type = EStatType::Hp;
  BigNumber value;
  DESCRIBE(BasicStatModifier, void, type, value)
};

// The wall takes `damage` (raised to at least 1) from the owner's place, with no attacker and without the
// pre-wall-damage event. With `impactAt` the enemy-attack impact plays there.
void HitWallDirect(const EnemyControllerBase& owner, float damage,
                   std::optional<ember::Vec2> impactAt = std::nullopt);
// current + amount, never above the maximum.
void HealCapped(EnemyControllerBase& enemy, const BigNumber& amount);
// The heal effect one unit above `at`, `size` on both axes.
void PlayHealFx(ember::Vec2 at, float size);

// What a summoner gives each summon (BuffPercent of its maximum hit points, ChanceActive of its damage,
// IndexCount as move speed), worked out once before the spawns.
struct SummonStats {
  BigNumber hp;
  BigNumber damage;
  float moveSpeed = 1;
};
SummonStats ReadSummonStats(const EnemyActiveAbilityBase& ability, const EnemyControllerBase& summoner);
// A summon of `enemyId` from the level's spawner at `at`, started from the summoner's spawn modifiers;
// null without a stat row, a spawner or a pooled enemy.
EnemyControllerBase* SpawnSummon(EnemyControllerBase& summoner, const std::string& enemyId, ember::Vec2 at);
// Overwrites the listed stats of the summon in list order; MoveSpeed only when `withSpeed`.
void ApplySummonStats(EnemyControllerBase& summon, const SummonStats& stats,
                      const std::vector<EStatType>& mofidiStats, bool withSpeed);
// A uniform point of the battlefield's bounds; the square of 1 around `around` without a battlefield.
ember::Vec2 RandomBattlefieldPoint(ember::Vec2 around);

// Acts once per life, the first time the hit points fall strictly below IndexCount percent of the maximum.
// Keep IndexCount below 100: the subscription reports the full hit points at once.
class EnemyHpThresholdAbility : public EnemyActiveAbilityBase {
 public:
  // Re-arms for the enemy's new life; the range, target and kind stay as the template gives them.
  void Setup(EnemyControllerBase* enemy) override;
  void TearDown();
  void CheckRecovery();
  void Finish();
  bool IsConsumed() const { return _consumed; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  // The ability's action; it calls Finish when it is done.
  virtual void OnThreshold() = 0;
  // A heal in progress holds the check off.
  virtual bool IsBusy() const { return false; }

  bool _consumed = false;

 private:
  std::shared_ptr<int> hp_subscription_;  // owns the listener on the hit points; reset to drop it

  DESCRIBE(EnemyHpThresholdAbility, EnemyActiveAbilityBase)
};

// Acts when its golem dies: only golems raise onDead. One subscription at a time, removed when switched off.
class EnemyOnDeadAbility : public EnemyActiveAbilityBase {
 public:
  void Setup(EnemyControllerBase* enemy) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  virtual void OnDead() = 0;

  std::shared_ptr<int> dead_subscription_;  // owns the owner's listeners; reset to drop them

  DESCRIBE(EnemyOnDeadAbility, EnemyActiveAbilityBase)
};

}  // namespace emberwall
