/*
 * Runs one shot from start to clean-up: it blocks further shots, places the copy, waits out the
 * recharge, allows shots again and later destroys the copy.
 */
#include "presentation/projectiles/tree_shoot_target.h"

#include "engine/async/waits.h"
#include "engine/core/error.h"
#include "engine/data/clone.h"

namespace emberwall {

ember::Task<void> TreeShootTarget::ShootRoutine(ember::Ref<ember::Node> /*target*/) {
  SetCanShoot(false);
  ember::Ref<ember::Node> shot;
  Currentprojectile = nullptr;
  if (ember::Node* original = projectileObject.Get()) {
    // A shooter without a parent holds the copy under itself.
    ember::Node& parent = GetNode().Parent() ? *GetNode().Parent() : GetNode();
    ember::Node& copy = ember::Clone(*original, parent);
    copy.SetWorldPosition(WorldPosition());
    copy.SetRotation(0);
    shot = copy;
    for (std::size_t i = 0; i < copy.ComponentCount() && !Currentprojectile; ++i) {
      Currentprojectile = dynamic_cast<IProjectileTarget*>(&copy.ComponentAt(i));
    }
  } else {
    ember::LogError(GetNode().Path() + ": TreeShootTarget.projectileObject: expected a projectile template");
  }
  instance = shot;
  if (IFireRater* rater = FireRater()) co_await rater->Wait();
  SetCanShoot(true);
  // A new shot may start during this wait and replace `instance`, so the routine clears the copy
  // through its own `shot`, which is empty when there was no template.
  co_await ember::Delay(10);
  if (ember::Node* node = shot.Get()) node->Destroy();
}

}  // namespace emberwall
