/*
 * Picks the node's first component that is an IFireRater, and starts the derived class's
 * ShootRoutine when a shot is allowed. Shoot only reads `can_shoot_`: the routine itself has to
 * clear it and set it again.
 */
#include "presentation/projectiles/tree_shoot_base.h"

#include "engine/async/routine.h"

namespace emberwall {

void TreeShootBase::Awake() {
  for (std::size_t i = 0; i < GetNode().ComponentCount(); ++i) {
    ember::Component& component = GetNode().ComponentAt(i);
    if (dynamic_cast<IFireRater*>(&component)) {
      fire_rater_ = component;
      break;
    }
  }
}

IFireRater* TreeShootBase::FireRater() const { return dynamic_cast<IFireRater*>(fire_rater_.Get()); }

void TreeShootBase::Shoot(ember::Node* target) {
  if (!can_shoot_ || !target) return;
  ember::StartRoutine(*this, ShootRoutine(*target));
}

}  // namespace emberwall
