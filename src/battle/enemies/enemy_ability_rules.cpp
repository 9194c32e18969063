/*
 * Holds shared steps for enemy abilities that hit the wall, heal or summon, and the arming of two
 * event-driven bases. A summoner reads its stats once, spawns through the level's spawner and then
 * overwrites the chosen stats on each summon. The two bases listen to the owner's hit points or
 * death through a shared token; replacing or resetting that token ends the listening, which is how
 * a new life, a disable and a destroy are handled.
 */
#include "battle/enemies/enemy_ability_rules.h"

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/damage_info.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/fx/fx_manager.h"

namespace emberwall {

void HitWallDirect(const EnemyControllerBase& owner, float damage, std::optional<ember::Vec2> impactAt) {
  PlayerWallController* wall = CurrentLevelWall();
  // Without a wall the impact effect is skipped as well.
  if (!wall) return;
  // Only the critical flag comes from GetFinalDamage; the damage passed in is used as given.
  const bool critical = owner.StatModifier() && owner.StatModifier()->GetFinalDamage().second;
  wall->TakeDamage(DamageInfo(damage, owner.WorldPosition(), critical));
  if (impactAt) PlayEnemyAttackFx(*impactAt);
}

void HealCapped(EnemyControllerBase& enemy, const BigNumber& amount) {
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats) return;
  // With 90 of 100 hit points, a heal of 30 ends at 100, not 120.
  stats->SetCurrentHp((stats->GetCurrentHp() + amount).Min(stats->MaxHp()));
}

void PlayHealFx(ember::Vec2 at, float size) {
  if (FxManager* fx = FxManager::Find())
    fx->PlayFxHeal(at + ember::Vec2{0, 1}, {size, size}, EHealFxType::Heal, false);
}

SummonStats ReadSummonStats(const EnemyActiveAbilityBase& ability, const EnemyControllerBase& summoner) {
  SummonStats stats;
  const EnemyStatModifier* own = summoner.StatModifier();
  if (own) {
    // The fallback of 2 means 2 percent: a summoner with a maximum of 500 gives 10 hit points.
    // Without a stat modifier, hp and damage keep their default values and only the speed is read.
    stats.hp =
        own->MaxHp() * BigNumber(static_cast<double>(ability.GetStat(AbilityParam::BuffPercent, 2)) / 100);
    stats.damage =
        BigNumber(static_cast<double>(own->Dmg()) * ability.GetStat(AbilityParam::ChanceActive, 100) / 100);
  }
  stats.moveSpeed = ability.GetStat(AbilityParam::IndexCount, 1);
  return stats;
}

EnemyControllerBase* SpawnSummon(EnemyControllerBase& summoner, const std::string& enemyId, ember::Vec2 at) {
  const EnemyBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  MobManager* mobs = MobManager::Find();
  // The stat row is checked before spawning, so an unknown id returns null without asking the
  // spawner for anything.
  if (!table || !mobs || !table->GetEnemyBasicStatDataConfig(enemyId)) return nullptr;
  return mobs->SpawnAndReturnSummoningEnemy(summoner, enemyId, at, nullptr);
}

void ApplySummonStats(EnemyControllerBase& summon, const SummonStats& stats,
                      const std::vector<EStatType>& mofidiStats, bool withSpeed) {
  EnemyStatModifier* target = summon.StatModifier();
  if (!target) return;
  // Only three types are handled; others in the list are ignored, and a repeated type just writes
  // the same value again.
  for (EStatType type : mofidiStats) {
    switch (type) {
      case EStatType::Hp: target->SetStat(EStatType::Hp, stats.hp); break;
      case EStatType::Damage: target->SetStat(EStatType::Damage, stats.damage); break;
      case EStatType::MoveSpeed:
        if (withSpeed) target->SetStat(EStatType::MoveSpeed, BigNumber(stats.moveSpeed));
        break;
      default: break;
    }
  }
}

ember::Vec2 RandomBattlefieldPoint(ember::Vec2 around) {
  if (const MapBoundsManager* bounds = MapBoundsManager::Find()) {
    const MapRect& rect = bounds->BoundsMap();
    return {RandomReal(rect.x, rect.x + rect.width), RandomReal(rect.y, rect.y + rect.height)};
  }
  // Each axis is drawn up to 1 either way, so the fallback square is 2 wide.
  return {RandomReal(around.x - 1, around.x + 1), RandomReal(around.y - 1, around.y + 1)};
}

// ---- Below a threshold of hit points

void EnemyHpThresholdAbility::Setup(EnemyControllerBase* enemy) {
  // The old listener goes first, and the owner and flag are set before subscribing, because the
  // subscription can run CheckRecovery at once and that reads both. The base Setup is not called.
  TearDown();
  owner = enemy;
  _consumed = false;
  EnemyStatModifier* stats = enemy ? enemy->StatModifier() : nullptr;
  if (!stats || !stats->CurrentHp()) return;
  hp_subscription_ = std::make_shared<int>(0);
  stats->CurrentHp()->Subscribe(hp_subscription_, [this](const BigNumber&) { CheckRecovery(); });
}

void EnemyHpThresholdAbility::TearDown() { hp_subscription_.reset(); }

void EnemyHpThresholdAbility::CheckRecovery() {
  // A check skipped while busy is not queued; the next hit point report or direct call tests
  // again.
  if (_consumed || IsBusy() || !owner || !owner->StatModifier()) return;
  const EnemyStatModifier& stats = *owner->StatModifier();
  // With a maximum of 200 and IndexCount 30 the threshold is 60: exactly 60 does nothing, 59 acts.
  // A missing IndexCount gives a threshold of 0.
  const BigNumber threshold =
      stats.MaxHp() * BigNumber(static_cast<double>(GetStat(AbilityParam::IndexCount, 0)) / 100);
  // OnThreshold can run again on later reports until Finish is called, so an action that takes
  // time must report itself through IsBusy.
  if (stats.GetCurrentHp() < threshold) OnThreshold();
}

void EnemyHpThresholdAbility::Finish() {
  // Dropping the listener stops the reports; the flag also stops direct calls to CheckRecovery for
  // the rest of this life.
  _consumed = true;
  TearDown();
}

void EnemyHpThresholdAbility::OnDisable() {
  TearDown();
  EnemyActiveAbilityBase::OnDisable();
}

void EnemyHpThresholdAbility::OnDestroy() {
  TearDown();
  EnemyActiveAbilityBase::OnDestroy();
}

// ---- On a golem's death

void EnemyOnDeadAbility::Setup(EnemyControllerBase* enemy) {
  // Reset before the null check, so a Setup with no enemy also ends the old subscription. Only the
  // owner is set here; the base Setup does not run, so the range, target and caster are left as
  // they were.
  dead_subscription_.reset();
  owner = enemy;
  if (!enemy) return;
  dead_subscription_ = std::make_shared<int>(0);
  // The callback holds a plain this, so the token must be dropped before the ability goes away, as
  // OnDisable and OnDestroy do.
  enemy->onDead.Add(dead_subscription_, [this] { OnDead(); });
}

void EnemyOnDeadAbility::OnDisable() {
  dead_subscription_.reset();
  EnemyActiveAbilityBase::OnDisable();
}

void EnemyOnDeadAbility::OnDestroy() {
  dead_subscription_.reset();
  EnemyActiveAbilityBase::OnDestroy();
}

}  // namespace emberwall
