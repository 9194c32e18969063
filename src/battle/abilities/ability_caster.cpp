#include "battle/abilities/ability_caster.h"

#include <array>
#include <span>

#include "battle/abilities/active_ability_base.h"
#include "config/enemy_ability_unlock_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/data/templates.h"
#include "presentation/ui_custom_text.h"  // completes the texts that CachedBehaviour describes

namespace emberwall {

namespace {
ember::Templates* g_templates = nullptr;
}  // namespace

void AbilityCaster::UseTemplates(ember::Templates* templates) { g_templates = templates; }
ember::Templates* AbilityCaster::AbilityTemplates() { return g_templates; }

void AbilityCaster::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&AbilityCaster::abilities>("abilities", /*optional=*/true));
}

ActiveAbilityBase* AbilityCaster::CurrentAbility() const { return _currentAbility.Get(); }

void AbilityCaster::Update() {
  _elapsedTime -= DeltaTime();
  for (std::size_t i = abilities.size(); i-- > 0;) {
    if (i >= abilities.size()) continue;  // a hook shortened the list
    ActiveAbilityBase* ability = abilities[i].Get();
    if (!ability || ability->IsDestroying()) {
      abilities.erase(abilities.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ability->OnUpdate();
  }
  OnUpdate();
}

bool AbilityCaster::CanActivateAbility() {
  if (abilities.empty()) return false;
  if (ActiveAbilityBase* current = _currentAbility.Get(); current && current->IsCasting()) return false;
  // Over a copy: a started ability may change the list. Every enemy asks each frame, and few casters hold
  // more than a handful, so the copy is kept off the heap when it fits.
  constexpr std::size_t kInline = 8;
  std::array<ember::Ref<ActiveAbilityBase>, kInline> inline_copy;
  std::vector<ember::Ref<ActiveAbilityBase>> heap_copy;
  std::span<const ember::Ref<ActiveAbilityBase>> listed;
  if (abilities.size() <= kInline) {
    std::copy(abilities.begin(), abilities.end(), inline_copy.begin());
    listed = std::span(inline_copy.data(), abilities.size());
  } else {
    heap_copy = abilities;
    listed = heap_copy;
  }
  for (const auto& entry : listed) {
    ActiveAbilityBase* ability = entry.Get();
    if (!ability) continue;
    // The kind first: most of a crowd asks while its normal attack cools down, and whether an ability is
    // going walks its node's parents up to the scene.
    if (ability->eAbilityKind == EAbilityKind::Passive) continue;
    if (ability->eAbilityKind == EAbilityKind::NormalAttack && _elapsedTime > 0) continue;
    if (ability->IsDestroying() || !ability->CanActivate()) continue;
    ActivateAbility(ability);
    return true;
  }
  return false;
}

void AbilityCaster::ActivateAbility(ActiveAbilityBase* ability) {
  if (!ability) return;
  _currentAbility = ability;
  ability->Activate();
  if (ability->eAbilityKind == EAbilityKind::NormalAttack) ResetCooldown();
}

void AbilityCaster::ResetCooldown() { _elapsedTime = cooldown; }

ActiveAbilityBase* AbilityCaster::GetAbility(const std::string& abilityName) const {
  for (const auto& entry : abilities) {
    if (ActiveAbilityBase* ability = entry.Get(); ability && ability->abilityID == abilityName)
      return ability;
  }
  return nullptr;
}

ActiveAbilityBase* AbilityCaster::AcquireAbility(const std::string& abilityName) {
  const EnemyAbilityUnlockGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyAbilityUnlockConfig();
  return AcquireTemplate(table ? table->GetEnemyActiveAbility(abilityName) : std::string());
}

ActiveAbilityBase* AbilityCaster::AcquireTemplate(const std::string& name) {
  if (name.empty()) return nullptr;
  // An ability the template already gives the unit needs no copy.
  if (ActiveAbilityBase* held = GetAbility(name)) return held;
  if (!g_templates) return nullptr;
  ember::Node& copy = g_templates->Instantiate(kTemplateFolder + name, GetNode());
  auto* ability = copy.GetComponent<ActiveAbilityBase>();
  if (!ability) {
    copy.Destroy();
    return nullptr;
  }
  if (ActiveAbilityBase* held = GetAbility(ability->abilityID)) {
    copy.Destroy();
    return held;
  }
  abilities.insert(abilities.begin(), ember::Ref<ActiveAbilityBase>(ability));
  return ability;
}

void AbilityCaster::ClearAbilities() {
  for (const auto& entry : abilities) {
    if (ActiveAbilityBase* ability = entry.Get()) ability->ClearAbility();
  }
}

bool AbilityCaster::ShouldCancelNormalAttack() const {
  for (const auto& handler : onBeforeNormalAttack) {
    if (handler && handler()) return true;
  }
  return false;
}

void AbilityCaster::BlockNormalFor(float seconds) {
  const float until = static_cast<float>(Time().time) + seconds;
  if (until > _blockNormalUntil) _blockNormalUntil = until;
}

bool AbilityCaster::ShouldCancelNormalAttackWithTime() const {
  return static_cast<float>(Time().time) < _blockNormalUntil;
}

}  // namespace emberwall
