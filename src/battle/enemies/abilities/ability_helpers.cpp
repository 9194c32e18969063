#include "battle/enemies/abilities/ability_helpers.h"

#include <algorithm>

#include "battle/abilities/ability_area.h"
#include "battle/abilities/active_ability_base.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/circle_shape.h"
#include "battle/combat/shape_2d.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/heroes/hero_base.h"
#include "engine/core/node.h"
#include "foundation/random_draw.h"

namespace emberwall {

void PlayOwnerAnimation(EnemyControllerBase* owner, const std::string& name, bool loop) {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(name, loop, 1, 0);
}

CharacterGroupGrid* BoardGrid() {
  SlotManager* slots = SlotManager::Find();
  return slots ? slots->Grid() : nullptr;
}

void ApplyStatusToHeroesOf(const CharacterGroup& cell, EHeroStatus status, float seconds) {
  // A copy: a status may move heroes between cells.
  const CharacterGroup::HeroQueue heroes = cell.HeroInGroupQueue();
  for (const auto& hero : heroes) {
    if (!hero) continue;
    if (HeroStatusApplier* applier = hero->StatusApplier()) applier->ApplyStatusFor(status, seconds);
  }
}

SidestepTarget ChooseSidestep(float x, float xMin, float width, float distance) {
  SidestepTarget step;
  if (distance > x - xMin) {
    step.isLeft = false;
  } else if (distance > xMin + width - x) {
    step.isLeft = true;
  } else {
    step.isLeft = RandomReal(0, 1) < 0.5f;
  }
  step.x = std::clamp(x + (step.isLeft ? -distance : distance), xMin, xMin + width);
  return step;
}

bool EnemyMeetsShape(const EnemyControllerBase& enemy, const Shape2D& shape) {
  const CircleShape body(enemy.Size(), enemy.CenterPosition());
  return body.Intersects(shape);
}

std::vector<EnemyControllerBase*> EnemiesInArea(ActiveAbilityBase& ability) {
  std::vector<EnemyControllerBase*> found;
  const Shape2D* shape = ability.abilityArea->GetRuntimeShape(&ability.GetNode());
  if (!shape) return found;
  const ember::Box bounds = shape->GetBounds();
  ForEachEnemyInBox((bounds.min + bounds.max) * 0.5f, bounds.max - bounds.min,
                    [&](EnemyControllerBase& enemy) {
                      if (!enemy.IsDead() && EnemyMeetsShape(enemy, *shape)) found.push_back(&enemy);
                      return true;
                    });
  return found;
}

bool IsInArea(ActiveAbilityBase& ability, const EnemyControllerBase& enemy) {
  const Shape2D* shape = ability.abilityArea->GetRuntimeShape(&ability.GetNode());
  return shape && EnemyMeetsShape(enemy, *shape);
}

void ScaleToArea(ember::Node* fx, const ActiveAbilityBase& ability) {
  if (!fx) return;
  fx->SetScale(
      {ability.abilityArea->Get(ShapeParam::Width, 0), ability.abilityArea->Get(ShapeParam::Height, 0)});
}

}  // namespace emberwall
