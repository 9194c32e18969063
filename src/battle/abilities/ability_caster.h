// The ability holder of an enemy, boss or golem: its abilities in priority order, the normal-attack interval
// counting down, and the choice of the next ability to start. The unit's state machine asks it to start one
// (CanActivateAbility) and drives the current one through its phases. Heroes have their own caster.
//
// The remaining cooldown counts down in scaled game time and may go below 0; a normal attack waits for it,
// other kinds do not.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "presentation/cached_behaviour.h"

namespace ember {
class Templates;
}

namespace emberwall {

class ActiveAbilityBase;

class AbilityCaster : public CachedBehaviour {
 public:
  // Acquired abilities are built from "Enemy/Ability/" + the name the ability table lists.
  static constexpr const char* kTemplateFolder = "Enemy/Ability/";
  static void UseTemplates(ember::Templates* templates);
  static ember::Templates* AbilityTemplates();

  // Tried in this order; destroyed entries are pruned each frame.
  std::vector<ember::Ref<ActiveAbilityBase>> abilities;
  float cooldown = 0;  // seconds between normal attacks, set by the unit's caster when it restarts
  // Raised by normal attacks each time they fire; passives count attacks on it.
  ember::Event<> onPerNormalAttack;
  // Asked before a normal attack lands; the first handler that answers true cancels the hit.
  std::vector<std::function<bool()>> onBeforeNormalAttack;

  // Starts the first ability that may start; false when one is still playing or none may.
  bool CanActivateAbility();
  void ActivateAbility(ActiveAbilityBase* ability);
  // The remaining normal-attack cooldown = cooldown.
  virtual void ResetCooldown();
  void ResetCurrentAbility() { _currentAbility = nullptr; }
  // A copy of the ability table's template, in front of the others; the held one when its id is held.
  virtual ActiveAbilityBase* AcquireAbility(const std::string& abilityName);
  // The same for a template name already looked up; null for an empty name.
  ActiveAbilityBase* AcquireTemplate(const std::string& name);
  ActiveAbilityBase* GetAbility(const std::string& abilityName) const;
  // Every ability drops its parameter and area modifiers (at the unit's death).
  void ClearAbilities();
  bool HasAvailableAbility() const { return !abilities.empty(); }
  bool IsOnCooldown() const { return _elapsedTime > 0; }
  float RemainingCooldown() const { return _elapsedTime; }
  ActiveAbilityBase* CurrentAbility() const;

  bool ShouldCancelNormalAttack() const;
  // Blocks normal attacks for `seconds` of game time from now; never shortens a block.
  void BlockNormalFor(float seconds);
  bool ShouldCancelNormalAttackWithTime() const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;
  virtual void OnUpdate() {}

  ember::Ref<ActiveAbilityBase> _currentAbility;
  float _elapsedTime = 0;
  float _blockNormalUntil = 0;  // game time

  DESCRIBE(AbilityCaster, CachedBehaviour, cooldown)
};

}  // namespace emberwall
