/*
 * Drives enemy abilities through their start, activate and clear hooks: the start hooks play a
 * clip or mark a board row, and the activate hooks strike, summon or shoot. Numbers come from
 * GetStat with a fallback when the ability needs them. The hit-point summon works outside that
 * cycle, since its CanActivate is false: Setup subscribes to the enemy's hit points and the
 * listener does the rest. Work that outlasts a call is tied to a tween, to the _life token or to
 * the enemy's life count, because an enemy object can serve several lives.
 */
#include "battle/enemies/abilities/elite_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_caster.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/scene/sprite_renderer.h"

namespace emberwall {

namespace {

// False both when the stat table is not loaded and when it has no row for the id, so a caller
// needs one check before spawning.
bool HasStatRow(const std::string& id) {
  const EnemyBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  return table && table->GetEnemyBasicStatDataConfig(id);
}

}  // namespace

// ---- Melee skill

void EnemyMeleeSkillAbility::OnActivate() {
  if (!owner) return;
  // DamagePercent is a percentage: 150 with a final damage of 40 makes a blow of 60.
  HitWallDirect(*owner, GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner),
                WorldPosition());
}

void EnemyBetterElderSkillAbility::OnStartAbility() {
  PlayOwnerAnimation(owner, STR_ANIM_SKILL);
  WarnRow(true);
}

void EnemyBetterElderSkillAbility::OnActivate() {
  // The warning goes out before the blow and the stun, as it marks the wind-up alone.
  WarnRow(false);
  EnemyMeleeSkillAbility::OnActivate();
  ApplyStunnedToTargets();
}

// A cast can end before OnActivate, so clearing and disabling also take the row's warning down.
void EnemyBetterElderSkillAbility::ClearAbility() {
  EnemyMeleeSkillAbility::ClearAbility();
  WarnRow(false);
}

void EnemyBetterElderSkillAbility::OnDisable() {
  WarnRow(false);
  EnemyMeleeSkillAbility::OnDisable();
}

void EnemyBetterElderSkillAbility::WarnRow(bool warn) {
  CharacterGroupGrid* grid = BoardGrid();
  if (!grid) return;
  // Empty cells and cells without an animation controller are passed over.
  for (const auto& cell : grid->GetRow(row)) {
    if (CharacterGroupAnimationController* overlays = cell ? cell->AnimationController() : nullptr)
      overlays->EnableAnimationWarning(warn);
  }
}

void EnemyBetterElderSkillAbility::ApplyStunnedToTargets() {
  StunBoardRow(row, GetStat(AbilityParam::BuffDuration, 3));
}

// ---- Hit-point summon

void EnemyAbilityCrazyGoose::Setup(EnemyControllerBase* enemy) {
  // Setup may run again on the same object; dropping the old listener first keeps one life from
  // having two.
  TearDown();
  owner = enemy;
  EnemyStatModifier* stats = enemy ? enemy->StatModifier() : nullptr;
  // Without hit points to watch the ability stays unarmed and IsArmed returns false.
  if (!stats || !stats->CurrentHp()) return;
  _watched = stats->CurrentHp();
  _hpSub = _watched->Subscribe(*this, [this](const BigNumber&) { CheckSummonCrazyGoose(); });
}

// Harmless to repeat: the first call clears both fields, so a later one finds nothing to
// unsubscribe. The property is remembered because the listener id has to go back to the one that
// issued it.
void EnemyAbilityCrazyGoose::TearDown() {
  if (_watched && _hpSub) _watched->Unsubscribe(_hpSub);
  _watched = nullptr;
  _hpSub = {};
}

void EnemyAbilityCrazyGoose::OnDisable() {
  TearDown();
  EnemyActiveAbilityBase::OnDisable();
}

void EnemyAbilityCrazyGoose::OnDestroy() {
  TearDown();
  EnemyActiveAbilityBase::OnDestroy();
}

void EnemyAbilityCrazyGoose::CheckSummonCrazyGoose() {
  if (!owner || !_hpSub) return;
  EnemyStatModifier* stats = owner->StatModifier();
  if (!stats) return;
  // With 1000 maximum hit points and IndexCount 30 the threshold is 300, and exactly 300 already
  // summons.
  const BigNumber threshold = stats->MaxHp() * BigNumber(GetStat(AbilityParam::IndexCount, 0) / 100);
  if (stats->GetCurrentHp() > threshold) return;
  // Registered before the delay starts, so the coming enemy is counted as pending during the wait.
  if (MobManager* mobs = MobManager::Find()) mobs->RegisterPendingSummoningEnemy();
  SummonCrazyGooseDelay(owner->LifeCount());
  // Dropping the listener is what limits the summon to one per set-up; further damage no longer
  // reaches this check.
  TearDown();
}

ember::Task<> EnemyAbilityCrazyGoose::SummonCrazyGooseDelay(std::uint32_t life) {
  // The pending count is owed whatever happens to the wait.
  struct Complete {
    // A destructor settles the count on each way out of the coroutine, including a frame destroyed
    // during the wait.
    ~Complete() {
      if (MobManager* mobs = MobManager::Find()) mobs->CompletePendingSummoningEnemy();
    }
  } complete;
  if (timeDelay > 0) co_await ember::Delay(timeDelay);
  // The summon belongs to the life that was hurt: an object serving a later life summons nothing.
  if (owner && owner->LifeCount() == life) SummonCrazyGoose();
}

void EnemyAbilityCrazyGoose::SummonCrazyGoose() {
  if (!owner) return;
  if (EnemyControllerBase* summoned = SpawnSummon(*owner, summonId, owner->WorldPosition()))
    ApplySkin(*summoned, owner->skinID);
}

// An empty name leaves the summoned enemy in the skin it spawned with.
void EnemyAbilityCrazyGoose::ApplySkin(EnemyControllerBase& summoned, const std::string& skinName) {
  if (skinName.empty()) return;
  if (EnemyAnimationController* anim = summoned.AnimationController()) anim->SetSkin(skinName);
}

// ---- War cry

void EnemyAbilityHornHorn::OnStartAbility() { PlayOwnerAnimation(owner, STR_ANIM_SKILL); }

void EnemyAbilityHornHorn::OnActivate() { CastAsync(); }

void EnemyAbilityHornHorn::OnComplete() {
  EnemySkillAbility::OnComplete();
  ResetCooldownTimer();
}

void EnemyAbilityHornHorn::CastAsync() {
  const int count = static_cast<int>(std::nearbyint(GetStat(AbilityParam::SummonCount, 1)));
  MobManager* mobs = MobManager::Find();
  if (!owner || !mobs || !HasStatRow(summonId)) return;
  for (int i = 0; i < count; ++i) mobs->SpawnSummoningEnemy(*owner, summonId, 1);
}

// ---- Sidestep

void EnemyAbilityItchyFeet::OnStartAbility() {
  // Normal attacks are held for at least 0.05 seconds even with no cast time, and the hold applies
  // whether or not a sidestep can start.
  if (abilityCaster) abilityCaster->BlockNormalFor(std::max(CastTime(), 0.05f));
  const std::optional<SidestepTarget> step = StartSidestep(*this, dashCurve, _dashTw);
  if (!step) return;
  // Written after the check, so a cast without a step leaves the last direction as it was.
  _isLeft = step->isLeft;
  if (EnemyAnimationController* anim = owner->AnimationController()) anim->PlayAnimMove();
}

void EnemyAbilityItchyFeet::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  _dashTw.Kill();
}

void EnemyAbilityItchyFeet::OnDisable() {
  _dashTw.Kill();
  EnemySkillAbility::OnDisable();
}

// ---- Bows

void EnemyAbilityOverBow::OnStartAbility() {
  // Set at each start, so a scale left over from elsewhere does not carry into this shot.
  scaleTime = 1;
  PlayOwnerAnimation(owner, STR_ANIM_SKILL);
}

void EnemyAbillityOverbow::OnActivate() { OverbowAsync().WithCancellation(_life.Token()); }

void EnemyAbillityOverbow::ClearAbility() {
  EnemyRangeAttackAbility::ClearAbility();
  _life.EndLife();
}

void EnemyAbillityOverbow::OnDisable() {
  _life.EndLife();
  EnemyRangeAttackAbility::OnDisable();
}

// Damage and flight numbers are read once and shared by the whole volley, while muzzle and target
// are read again for each bolt and so follow a moving enemy. The cast drops the fraction of the
// damage: 49.5 becomes 49.
ember::Task<> EnemyAbillityOverbow::OverbowAsync() {
  const int damage = static_cast<int>(GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner));
  const float speed = GetStat(AbilityParam::ProjectileSpeed, 24);
  const float life_time = GetStat(AbilityParam::ProjectileLifeTime, 2);
  const float height = GetStat(AbilityParam::ProjectileHeight, 2);
  const float count = GetStat(AbilityParam::ProjectileCount, 1);
  const float delay = GetStat(AbilityParam::ProjectileDelayTime, 0.1f);
  // The count stays a float, so 2.5 gives three bolts and 0 gives none.
  for (int i = 0; static_cast<float>(i) < count; ++i) {
    const ember::Vec2 from = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : WorldPosition();
    const PlayerWallController* wall = CurrentLevelWall();
    // The aim falls back from the wall's centre to the owner's own wall position, then to the
    // muzzle itself.
    const ember::Vec2 to = wall ? wall->CenterPoint() : (owner ? owner->WallPosition() : from);
    SpawnProjectile(from, to, damage, speed, life_time, height);
    // Waits follow the first two bolts alone: four bolts with a delay of 0.1 leave at 0, 0.1, 0.2
    // and 0.2 seconds.
    if (i < 2) co_await ember::Delay(delay);
  }
}

}  // namespace emberwall
