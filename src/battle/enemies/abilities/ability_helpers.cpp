#include "battle/enemies/abilities/ability_helpers.h"

#include <algorithm>

#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/slot_manager.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/hero_base.h"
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

}  // namespace emberwall
