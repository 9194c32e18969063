// What makes a hero fight on its own: its abilities in priority order (ultimate, skills, normal attack, as
// the template lists them), their cooldowns counted down every frame, and at most one start a frame of the
// first ability that can start while nothing blocks the hero. The end of a level, a status or a game mode
// silence it through the end-of-game and status-blocked flags. An ability an unlock grants goes in front.
//
// Sub-abilities are set up with the hero but never started here: other abilities look them up by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class HeroActiveAbilityBase;
class HeroBase;

class HeroAbilityCaster : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> abilitiesContainer;     // optional parent of the ability objects
  ember::Ref<ember::Node> subAbilitiesContainer;  // optional
  std::vector<ember::Ref<HeroActiveAbilityBase>> abilities;
  std::vector<ember::Ref<HeroActiveAbilityBase>> subAbilities;
  bool isEndGame = false;

  // Every ability, then every sub-ability, in order. Lists a template leaves empty are the containers'
  // children, in order.
  void Setup(HeroBase* hero);
  // In front of the others, under the container, keeping its world placement.
  virtual void AcquireAbility(HeroActiveAbilityBase* ability);
  HeroActiveAbilityBase* GetAbility(const std::string& abilityName) const;
  HeroActiveAbilityBase* GetSubAbility(const std::string& abilityName) const;
  HeroActiveAbilityBase* ActiveAbility() const;
  const std::vector<ember::Ref<HeroActiveAbilityBase>>& SubAbilities() const { return subAbilities; }
  // An active ability that casts or channels.
  bool IsBusyCasting() const;
  // Makes it the active ability and starts nothing: the caller drives it.
  void ForceActivateAbility(HeroActiveAbilityBase* ability);
  // Blocking clears the active ability; unblocking does not bring it back.
  void SetStatusBlocked(bool blocked);
  bool IsStatusBlocked() const { return _statusBlocked; }
  // Forgets the active ability unless it channels.
  void ClearActiveAbility();
  // Forgets the active ability whatever it is (the end of a level).
  void ResetActiveAbility() { activeAbility = nullptr; }
  // Each ability loses `percent` % of its full cooldown from what remains, not below 0.
  void ReduceAllCooldownPercent(float percent);
  // Each remaining time, the source's included, shrinks by `percent` % of itself.
  void ReduceOtherAbilitiesCooldown(HeroActiveAbilityBase* source, float percent);
  HeroBase* Owner() const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;
  void ActivateAbilities();
  static void Gather(ember::Node* container, std::vector<ember::Ref<HeroActiveAbilityBase>>& into);

  ember::Ref<HeroBase> owner;
  ember::Ref<HeroActiveAbilityBase> activeAbility;
  bool _statusBlocked = false;

  DESCRIBE(HeroAbilityCaster, CachedBehaviour, isEndGame)
};

}  // namespace emberwall
