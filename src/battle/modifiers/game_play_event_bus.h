// GamePlayEventBus is the static hub through which the combat code announces hits, hits on the wall, heals,
// new status effects and changes of the board, and through which the rules of a run bend them. Pre-damage,
// pre-wall-damage and pre-healing hand their record to the listeners by reference, and the raiser goes on
// with what the last one left; post-damage and wall-damaged hand out a copy; the other two plain arguments.
// Listeners run in subscription order; the lists are never sorted and never cleared: a rule is active exactly
// while it is subscribed, so every rule unsubscribes in its own clean-up, and every test unhooks.
#pragma once

#include <memory>

#include "battle/combat/damage_events.h"
#include "battle/modifiers/bus_event.h"
#include "battle/modifiers/pre_healing_event.h"
#include "battle/modifiers/wall_damage_events.h"

namespace emberwall {

class EffectData;
class EnemyControllerBase;
class HeroBase;

class GamePlayEventBus {
 public:
  // A handler that takes its record by mutable reference.
  template <typename T>
  using ActionRef = BusEvent<T&>;

  static inline ActionRef<PreDamageEvent> OnPreDamageDealt;
  static inline BusEvent<const PostDamageEvent&> OnPostDamageDealt;
  static inline ActionRef<PreWallDamageEvent> OnPreWallDamageDealt;
  static inline BusEvent<const WallDamagedEvent&> OnWallDamagedDealt;
  static inline ActionRef<PreHealingEvent> OnPreHealing;
  // The enemy and the effect's description, shared with the effect built from it: a listener's change of it
  // is what the effect reads.
  static inline BusEvent<EnemyControllerBase&, const std::shared_ptr<EffectData>&> OnEffectApplied;
  // A hero that was sold, summoned or made by a merge.
  static inline BusEvent<HeroBase&> OnUnitSold;

  static void EmitPreDamage(PreDamageEvent& e) { OnPreDamageDealt.Invoke(e); }
  // Listeners get a copy: the caller's record never changes.
  static void EmitPostDamage(const PostDamageEvent& e);
  static void EmitPreWallDamage(PreWallDamageEvent& e) { OnPreWallDamageDealt.Invoke(e); }
  static void EmitWallDamaged(const WallDamagedEvent& e);
  static void EmitPreHealing(PreHealingEvent& e) { OnPreHealing.Invoke(e); }
  static void EmitEffectApplied(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& effect) {
    OnEffectApplied.Invoke(enemy, effect);
  }
  static void EmitUnitSold(HeroBase& hero) { OnUnitSold.Invoke(hero); }

  // Every listener of every event: 0 once a run, or a test, has unhooked all it hooked.
  static std::size_t ListenerCount();
};

}  // namespace emberwall
