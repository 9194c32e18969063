// The bosses of the campaign and the modes. Each replaces the unit's spawn, hits and death: a stat
// component with an on-body hit-point bar, incoming damage raised by the Fruit artifact, the second armor
// formula for hits without element, and a death with the boss death effect, a camera shake and a
// vibration.
//
// EnemyBoss is the campaign boss (and the base of the raid bosses): it posts EnemySlain and BossSlain only
// after its dying delay. EnemyBossP2 skips the spawn pipelines and posts both at once; EnemyBossTus can
// shrug off most damage from heroes below Mythic.
#pragma once

#include <functional>

#include "battle/enemies/enemy_controller_base.h"

namespace emberwall {

class MajorEnemyStatModifier;

// What the three boss classes share; no boss is of this class alone, and the run's rewards tell them apart
// by their own classes.
class EnemyBossCommon : public EnemyControllerBase {
 public:
  using EnemyControllerBase::TakeDamage;
  PlayerWallController* PlayerWall() const;

 protected:
  // The hit of every boss class: (1 + Fruit) first, then the formula, the text, the animation or the death.
  // `on_survived` runs after the take-hit animation of a real hit the boss survives.
  void TakeBossHit(const HeroDamageInfo& damageInfo, ElementType element, bool with_element,
                   bool clear_abilities_on_death, const std::function<void()>& on_survived = {});
  // Stats (only on a MajorEnemyStatModifier), statuses, abilities and sounds. With `runSpawnRules` the run's
  // spawn rules add their modifiers once the boss has its row, so that a rule for a kind of enemy sees its
  // kind also on a boss new from its pool.
  void SetupBoss(ModifyStatDataList& modifiers, const EnemyBasicStatDataConfig* statDataConfig,
                 bool runSpawnRules = false);
  // The shared death: isDeathProcessed, the effects (the boss-death effect only `withDeathFx`), the bar
  // hidden, the die delay replaced, the walk stopped.
  void BeginBossDeath(bool withDeathFx = true);
  void PostSlain();
  // In the blood path with Revenge: the wall takes the debuff's share of its maximum.
  void BloodPathRevenge();
  MajorEnemyStatModifier* MajorStats() const;

  DESCRIBE(EnemyBossCommon, EnemyControllerBase)
};

class EnemyBoss : public EnemyBossCommon {
 public:
  using EnemyControllerBase::TakeDamage;
  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  void TakeDamage(HeroDamageInfo damageInfo) override;
  void TakeDamage(HeroDamageInfo damageInfo, ElementType element) override;
  void Dead() override;
  // The unit's pool return, then its own wait of delayDyingTime before EnemySlain and BossSlain.
  ember::Task<> ReturnToPoolAsync(ember::CancellationToken token) override;

 protected:
  // The campaign spawn: stats through the spawn pipeline, statuses, caster, sounds, the ability pipeline
  // and the run's listeners; the spawn clip or the walk only with `startIntro`. False without a wall.
  bool InitCampaignBoss(ModifyStatDataList& modifyStatDataList,
                        const EnemyBasicStatDataConfig* statDataConfig, bool startIntro);

  DESCRIBE(EnemyBoss, EnemyBossCommon)
};

class EnemyBossP2 : public EnemyBossCommon {
 public:
  using EnemyControllerBase::TakeDamage;
  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  void TakeDamage(HeroDamageInfo damageInfo) override;
  void TakeDamage(HeroDamageInfo damageInfo, ElementType element) override;
  void Dead() override;
  DESCRIBE(EnemyBossP2, EnemyBossCommon)
};

class EnemyBossTus : public EnemyBossCommon {
 public:
  using EnemyControllerBase::TakeDamage;
  bool unitDrExceptMythicEnabled = false;
  float unitDrPercent = 90;  // percent of a non-mythic hero's hit that is shrugged off

  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  void TakeDamage(HeroDamageInfo damageInfo) override;
  void TakeDamage(HeroDamageInfo damageInfo, ElementType element) override;
  void Dead() override;
  // The factor a hit keeps after the unit damage reduction.
  float UnitDamageFactor(const HeroDamageInfo& damageInfo) const;

  DESCRIBE(EnemyBossTus, EnemyBossCommon, unitDrExceptMythicEnabled, unitDrPercent)
};

}  // namespace emberwall
