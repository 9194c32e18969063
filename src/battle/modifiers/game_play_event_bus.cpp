/*
 * Emits the two events whose listeners get a copy, and counts the subscriptions over all seven.
 */
#include "battle/modifiers/game_play_event_bus.h"

namespace emberwall {

void GamePlayEventBus::EmitPostDamage(const PostDamageEvent& e) {
  if (OnPostDamageDealt.Empty()) return;
  // The copy keeps the values steady for later listeners even if an earlier one causes the
  // caller's record to change.
  const PostDamageEvent copy = e;
  OnPostDamageDealt.Invoke(copy);
}

void GamePlayEventBus::EmitWallDamaged(const WallDamagedEvent& e) {
  if (OnWallDamagedDealt.Empty()) return;
  const WallDamagedEvent copy = e;
  OnWallDamagedDealt.Invoke(copy);
}

std::size_t GamePlayEventBus::ListenerCount() {
  return OnPreDamageDealt.Count() + OnPostDamageDealt.Count() + OnPreWallDamageDealt.Count() +
         OnWallDamagedDealt.Count() + OnPreHealing.Count() + OnEffectApplied.Count() + OnUnitSold.Count();
}

}  // namespace emberwall
