/*
 * Connects a spawned object to its collider and damage dealer and prepares the damage the dealer
 * will apply. Init must set the owner before SetupDamageDealer, which otherwise leaves the dealer
 * untouched. Each set-up builds a new input from the owner's damage at that moment.
 */
#include "battle/enemies/enemy_ability_delivery.h"

#include "battle/combat/cached_component.h"
#include "battle/combat/damage_input.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "engine/space/collider.h"

namespace emberwall {

void EnemyAbilityDelivery::Awake() { col2D = GetComponent<ember::Collider>(); }

void EnemyAbilityDelivery::EnableCollider(bool enable) {
  if (col2D) col2D->SetEnabled(enable);
}

void EnemyAbilityDelivery::SetupDamageDealer(float damagePercent, float damageBonus, bool canCritical,
                                             EAbilityKind abilityKind) {
  // The flag is separate from the pointer so that a failed search is remembered too and not
  // repeated.
  if (!dealer_looked_up_) {
    damageDealer = CachedComponent::GetDamageDealerHero(*this);
    dealer_looked_up_ = true;
  }
  if (!damageDealer || !owner) return;
  auto input = std::make_shared<DamageInput>();
  input->attacker = owner;
  const float final_damage = owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
  // With 150 percent, a final damage of 20 and a bonus of 5, the base damage is 1.5 x 20 + 5 = 35.
  input->baseDamage = BigNumber(damagePercent / 100 * final_damage + damageBonus);
  input->isCritical = false;  // enemies never hit critically
  damageDealer->SetInfo(Transform());
  damageDealer->SetDamageInput(std::move(input), abilityKind);
}

void EnemyAbilityDelivery::DescribeMore(ember::TypeInfo& info) {
  // goFxImpact is not in the class's DESCRIBE list, so it joins the described fields here.
  info.fields.push_back(ember::detail::MakeField<&EnemyAbilityDelivery::goFxImpact>("goFxImpact", true));
}

}  // namespace emberwall
