/*
 * Turns an activated skill into one lobbed shot and handles its landing. OnActivate asks the
 * subclass for a cell, spawns a pooled projectile with this ability as its arrival handler and
 * lights the cell's warning; OnProjectileArrived gets the cell's id back and applies the
 * subclass's status to the heroes there. The warning has its own timer and goes out at landing, on
 * timeout, or when the ability is cleared or disabled.
 */
#include "battle/enemies/abilities/board_strike_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_caster.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/slot_manager.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "engine/core/node.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {
constexpr float kArriveDistance = 0.25f;
}  // namespace

void BoardStrikeAbility::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  _grid = BoardGrid();
  HideWarning();
}

void BoardStrikeAbility::OnStartAbility() {
  // At least 0.05 s, so even a zero CastTime holds normal attacks back briefly.
  if (abilityCaster) abilityCaster->BlockNormalFor(std::max(GetStat(AbilityParam::CastTime, 0.42f), 0.05f));
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimAttack(1, {});
}

void BoardStrikeAbility::OnActivate() {
  if (!_grid) return;
  const ember::Vec2 launch =
      tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : (owner ? owner->WorldPosition() : WorldPosition());
  CharacterGroup* cell = ChooseTarget(launch);
  if (!cell) return;
  const ember::Vec2 target = cell->WorldPosition();
  const float speed = GetStat(AbilityParam::ProjectileSpeed, 24);
  const float life_time = GetStat(AbilityParam::ProjectileLifeTime, 2);
  EnemyProjectile* shot = SpawnProjectileToTarget(ProjectileDamage(), launch, target, speed, life_time,
                                                  GetStat(AbilityParam::ProjectileHeight, 3));
  if (!shot) return;
  // The cell travels as its group id, which OnProjectileArrived looks up in the grid again.
  shot->SetTarget(target, true, CanDamageWall(), this, cell->GroupId(), kArriveDistance);
  // Lit only once there is a shot, and for its whole lifetime, so the timer ends the warning if no
  // arrival is reported.
  ShowWarning(*cell, life_time);
}

EnemyProjectile* BoardStrikeAbility::SpawnProjectileToTarget(int damage, ember::Vec2 launch,
                                                             ember::Vec2 target, float flySpeed,
                                                             float lifeTime, float arcHeight) {
  auto* projectile = PoolManager::Ins().Spawn<EnemyProjectile>(poolEntry, launch, 0);
  if (!projectile) return nullptr;
  projectile->SetArcFlight(launch, target, arcHeight);
  projectile->Init(owner);
  projectile->Setup(flySpeed, lifeTime, damage);
  return projectile;
}

void BoardStrikeAbility::OnProjectileArrived(EnemyProjectile&, int groupId) {
  HideWarning();
  CharacterGroupGrid* grid = _grid ? _grid.Get() : BoardGrid();
  CharacterGroup* cell = grid ? grid->GetById(groupId) : nullptr;
  // The heroes are those in the cell at landing: one who moved in during the flight is hit, one
  // who left is spared.
  if (!cell || cell->GetHeroInGroupQueueCount() == 0) return;
  ApplyStatusToHeroesOf(*cell, StatusOnArrival(), StatusSeconds());
}

void BoardStrikeAbility::OnUpdate() {
  EnemySkillAbility::OnUpdate();
  if (_warningTime <= 0) return;
  _warningTime -= DeltaTime();
  if (_warningTime <= 0) HideWarning();
}

void BoardStrikeAbility::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  HideWarning();
}

void BoardStrikeAbility::OnDisable() {
  HideWarning();
  EnemySkillAbility::OnDisable();
}

bool BoardStrikeAbility::Usable(const CharacterGroup* cell) const {
  return cell && !(ignoreLocked && cell->IsLocked());
}

void BoardStrikeAbility::ShowWarning(CharacterGroup& cell, float seconds) {
  // Only one cell is tracked, so the previous one is put out before its reference is overwritten;
  // otherwise its overlay would stay on.
  HideWarning();
  _warnedCell = &cell;
  _warningTime = seconds;
  if (CharacterGroupAnimationController* overlays = cell.AnimationController())
    overlays->EnableAnimationWarning(true);
}

void BoardStrikeAbility::HideWarning() {
  _warningTime = 0;
  CharacterGroup* cell = _warnedCell.Get();
  // Dropped even if the cell no longer exists, so a repeated call finds nothing to put out.
  _warnedCell = nullptr;
  if (CharacterGroupAnimationController* overlays = cell ? cell->AnimationController() : nullptr)
    overlays->EnableAnimationWarning(false);
}

// ---- Miner

CharacterGroup* MinerSkillAbility::ChooseTarget(ember::Vec2) {
  return GetRandomGroupInRow_NoAlloc(targetRow, ignoreLocked);
}

CharacterGroup* MinerSkillAbility::GetRandomGroupInRow_NoAlloc(int row, bool skipLocked) const {
  const SlotManager* slots = SlotManager::Find();
  const CharacterGroupGrid::Cells* cached = slots ? slots->TryGetCachedRow(row) : nullptr;
  // Declared outside the branch because cached may point at it for the rest of the method.
  CharacterGroupGrid::Cells fetched;
  if (!cached && _grid) {
    fetched = _grid->GetRow(row);
    cached = &fetched;
  }
  if (!cached || cached->empty()) return nullptr;
  const int n = static_cast<int>(cached->size());
  // A locked or missing cell uses up a draw. In a row of 3, three such draws give null, and
  // OnActivate then throws nothing.
  for (int draw = 0; draw < n; ++draw) {
    CharacterGroup* cell = (*cached)[static_cast<std::size_t>(RandomInt(0, n))].Get();
    if (cell && !(skipLocked && cell->IsLocked())) return cell;
  }
  return nullptr;
}

// ---- Dwaft

CharacterGroup* DwaftSkillAbility::ChooseTarget(ember::Vec2 launch) {
  return GetStraightGroupInRow(targetRow, ignoreLocked, launch.x);
}

CharacterGroup* DwaftSkillAbility::GetStraightGroupInRow(int row, bool skipLocked, float launchX) const {
  if (!_grid) return nullptr;
  CharacterGroup* best = nullptr;
  float best_distance = 0;
  for (const auto& entry : _grid->GetRow(row)) {
    CharacterGroup* cell = entry.Get();
    if (!cell || (skipLocked && cell->IsLocked())) continue;
    const float distance = std::abs(cell->WorldPosition().x - launchX);
    // Only a strictly nearer cell replaces the best: from launch x 0, cells at -1 and 1 tie and
    // the first in the row stays.
    if (!best || distance < best_distance) {
      best = cell;
      best_distance = distance;
    }
  }
  return best;
}

int DwaftSkillAbility::ProjectileDamage() const {
  const float damage = owner && owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
  // Damage 33 at 150 percent is 49.5 and becomes 50. The clamp precedes the cast because
  // converting a double beyond the range of int is undefined.
  const double value = std::ceil(damage * GetStat(AbilityParam::DamagePercent, 100) / 100.0);
  return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

}  // namespace emberwall
