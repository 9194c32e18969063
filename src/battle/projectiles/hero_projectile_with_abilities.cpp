/*
 * Carries out a hit that strikes the enemy, pays mana and then activates each listed ability
 * before the shot is switched off.
 */
#include "battle/projectiles/hero_projectile_with_abilities.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "engine/core/node.h"

namespace emberwall {

void HeroProjectileWithAbilities::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroProjectileWithAbilities::abilities>("abilities", true));
}

void HeroProjectileWithAbilities::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  StrikeEnemy(*enemy);
  RegenOwnerMp();
  for (const auto& ability : abilities) {
    // The abilities fire while the shot's node is still active; an empty reference is passed over.
    if (HeroActiveAbilityBase* fired = ability.Get()) fired->Activate();
  }
  ImpactCallback = nullptr;
  isMoving = false;
  GetNode().SetActive(false);
}

}  // namespace emberwall
