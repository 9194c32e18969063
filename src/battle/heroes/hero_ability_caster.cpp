/*
 * Drives a hero's abilities from two lists, one in priority order and one that is only looked up.
 * Setup stores the owner and must run first, since Update does nothing without one. Each Update
 * counts down cooldowns, then lets ActivateAbilities pick a start. The chosen ability stays in
 * activeAbility, which holds back further starts while it casts and which the status and clear
 * calls reset.
 */
#include "battle/heroes/hero_ability_caster.h"

#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_status_applier.h"

namespace emberwall {

void HeroAbilityCaster::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&HeroAbilityCaster::abilitiesContainer>("abilitiesContainer", true));
  info.fields.push_back(MakeField<&HeroAbilityCaster::subAbilitiesContainer>("subAbilitiesContainer", true));
  info.fields.push_back(MakeField<&HeroAbilityCaster::abilities>("abilities", true));
  info.fields.push_back(MakeField<&HeroAbilityCaster::subAbilities>("subAbilities", true));
}

// Looks at direct children only and skips those without an ability component. A null container
// leaves the list as it was.
void HeroAbilityCaster::Gather(ember::Node* container, std::vector<ember::Ref<HeroActiveAbilityBase>>& into) {
  if (!container) return;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) {
    if (auto* ability = container->Child(i).GetComponent<HeroActiveAbilityBase>()) into.emplace_back(ability);
  }
}

HeroBase* HeroAbilityCaster::Owner() const { return owner.Get(); }
HeroActiveAbilityBase* HeroAbilityCaster::ActiveAbility() const { return activeAbility.Get(); }

void HeroAbilityCaster::Setup(HeroBase* hero) {
  owner = hero;
  // A template that lists none has them as the containers' children, in order.
  if (abilities.empty()) Gather(abilitiesContainer.Get(), abilities);
  if (subAbilities.empty()) Gather(subAbilitiesContainer.Get(), subAbilities);
  // Over copies: a set-up may acquire abilities.
  const auto listed = abilities;
  // AcquireAbility inserts into the live list, which would invalidate iterators over it. An
  // ability acquired during this loop is not in the copy, so this loop does not set it up.
  for (const auto& entry : listed) {
    if (HeroActiveAbilityBase* ability = entry.Get()) ability->Setup(hero);
  }
  const auto subs = subAbilities;
  for (const auto& entry : subs) {
    if (HeroActiveAbilityBase* ability = entry.Get()) ability->Setup(hero);
  }
}

void HeroAbilityCaster::AcquireAbility(HeroActiveAbilityBase* ability) {
  if (!ability) return;
  abilities.insert(abilities.begin(), ember::Ref<HeroActiveAbilityBase>(ability));
  if (ember::Node* container = abilitiesContainer.Get()) {
    ability->GetNode().SetParent(*container, /*keep_world=*/true);
  }
}

namespace {
// The first match wins, so an acquired ability, being in front, hides a later one with the same
// ID. Emptied references are skipped.
HeroActiveAbilityBase* FindByName(const std::vector<ember::Ref<HeroActiveAbilityBase>>& list,
                                  const std::string& name) {
  for (const auto& entry : list) {
    if (HeroActiveAbilityBase* ability = entry.Get(); ability && ability->abilityID == name) return ability;
  }
  return nullptr;
}
}  // namespace

HeroActiveAbilityBase* HeroAbilityCaster::GetAbility(const std::string& abilityName) const {
  return FindByName(abilities, abilityName);
}

HeroActiveAbilityBase* HeroAbilityCaster::GetSubAbility(const std::string& abilityName) const {
  return FindByName(subAbilities, abilityName);
}

bool HeroAbilityCaster::IsBusyCasting() const {
  const HeroActiveAbilityBase* active = activeAbility.Get();
  return active && (active->IsCasting() || active->IsChannelingKind());
}

void HeroAbilityCaster::ForceActivateAbility(HeroActiveAbilityBase* ability) {
  if (ability) activeAbility = ability;
}

// Only the reference is dropped: the ability's own casting flag is not touched here. Cooldowns
// keep running while blocked, because Update does not test this flag.
void HeroAbilityCaster::SetStatusBlocked(bool blocked) {
  _statusBlocked = blocked;
  if (blocked) activeAbility = nullptr;
}

void HeroAbilityCaster::ClearActiveAbility() {
  const HeroActiveAbilityBase* active = activeAbility.Get();
  if (active && !active->IsChannelingKind()) activeAbility = nullptr;
}

// With a 10 s cooldown and 3 s left, 20 percent leaves 1 s here, but 2.4 s in
// ReduceOtherAbilitiesCooldown. Sub-abilities are left out of both.
void HeroAbilityCaster::ReduceAllCooldownPercent(float percent) {
  for (const auto& entry : abilities) {
    if (HeroActiveAbilityBase* ability = entry.Get()) ability->ReduceCooldownPercent(percent);
  }
}

void HeroAbilityCaster::ReduceOtherAbilitiesCooldown(HeroActiveAbilityBase*, float percent) {
  for (const auto& entry : abilities) {
    if (HeroActiveAbilityBase* ability = entry.Get()) ability->ReduceRemainingCooldownPercent(percent);
  }
}

void HeroAbilityCaster::Update() {
  if (isEndGame || !owner) return;
  // Cooldowns go first, so an ability that becomes ready this frame can also start in it.
  for (std::size_t i = 0; i < abilities.size(); ++i) {
    if (HeroActiveAbilityBase* ability = abilities[i].Get()) ability->UpdateCooldown();
  }
  ActivateAbilities();
}

void HeroAbilityCaster::ActivateAbilities() {
  HeroBase* hero = owner.Get();
  if (_statusBlocked || !hero || !hero->StatModifier()) return;
  if (const HeroStatusApplier* statuses = hero->StatusApplier(); statuses && !statuses->CanCast()) return;
  if (hero->IsBeingDisabled() || hero->IsMoving()) return;
  for (std::size_t i = 0; i < abilities.size(); ++i) {
    // List order decides who starts next, not who interrupts: a running cast holds back even
    // abilities ahead of it. A channeling kind whose casting flag is off does not block here,
    // though IsBusyCasting counts it.
    if (const HeroActiveAbilityBase* active = activeAbility.Get(); active && active->IsCasting()) return;
    HeroActiveAbilityBase* ability = abilities[i].Get();
    if (!ability || !ability->CanActivate()) continue;
    // Set before Activate, so code run by the start, such as PlayAnimation, already finds this
    // ability as the active one.
    activeAbility = ability;
    ability->Activate();
    if (const float refund = hero->StatModifier() ? hero->StatModifier()->SkillCooldownRefundPercent() : 0;
        refund > 0) {
      ReduceOtherAbilitiesCooldown(ability, refund);
    }
    return;
  }
}

}  // namespace emberwall
