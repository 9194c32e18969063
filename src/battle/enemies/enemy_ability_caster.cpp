/*
 * Prepares an enemy's caster for a new life and answers its range and cooldown questions from the
 * owner's current stats. Setup finds the unlock row by enemy id and passes it to SetupWithUnlocks,
 * which sets the owner first because the steps after it read it. Abilities already listed are set
 * up before the unlock rows add or change any.
 */
#include "battle/enemies/enemy_ability_caster.h"

#include <cmath>

#include "battle/enemies/enemy_ability_behaviours.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "config/enemy_ability_unlock_global_data_config.h"
#include "config/global_data_config_loader.h"

namespace emberwall {

void EnemyAbilityCaster::Setup(EnemyControllerBase* enemy) {
  const EnemyAbilityUnlockGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyAbilityUnlockConfig();
  // A missing table or a null enemy gives a null row; the rest of the set-up still runs.
  SetupWithUnlocks(enemy, table && enemy ? table->GetEnemyUnlockDataConfig(enemy->Id()) : nullptr);
}

void EnemyAbilityCaster::SetupWithUnlocks(EnemyControllerBase* enemy, const EnemyUnlockDataConfig* row) {
  owner = enemy;
  ResetCooldown();
  ResetCurrentAbility();
  // Walk a copy: a set-up may register more abilities.
  const auto listed = abilities;
  for (const auto& ability : listed) {
    if (auto* enemy_ability = dynamic_cast<EnemyActiveAbilityBase*>(ability.Get()))
      enemy_ability->Setup(owner);
  }
  if (!row || !owner) return;
  for (const auto& behaviour : row->unlockBehaviours) {
    // Rows take effect in table order, and behaviours of other types are passed over.
    if (auto* applied = dynamic_cast<EnemyAbilityBehaviour*>(behaviour.get())) applied->ApplyTo(owner);
  }
}

void EnemyAbilityCaster::ResetCooldown() {
  const float speed = owner && owner->StatModifier() ? owner->StatModifier()->FinalAtkSpeed() : 0;
  // An attack speed of 2 gives an interval of 0.5; zero, negative or missing speed gives 0 and
  // avoids the division.
  cooldown = speed > 0 ? 1 / speed : 0;
  AbilityCaster::ResetCooldown();
}

bool EnemyAbilityCaster::AreAbilitiesInRange() const {
  if (!owner || !owner->StatModifier()) return false;
  // Only the vertical distance counts, and an exact match is in range: from y 5 to a wall at y -1,
  // a range of 6 is enough.
  return owner->StatModifier()->AttackRange() >= std::abs(owner->WorldPosition().y - owner->WallPosition().y);
}

void EnemyAbilityCaster::RegisterAbility(EnemyActiveAbilityBase* ability) {
  if (!ability) return;
  for (const auto& listed : abilities) {
    if (listed.Get() == ability) return;
  }
  abilities.push_back(ability);
}

void EnemyAbilityCaster::RefreshAbilityRanges() {
  if (!owner || !owner->StatModifier()) return;
  for (const auto& ability : abilities) {
    // The range is copied into each ability, so a later change of the owner's range needs another
    // call.
    if (ability) ability->SetAbilityBase(AbilityParam::Range, owner->StatModifier()->AttackRange());
  }
}

}  // namespace emberwall
