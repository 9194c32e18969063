// A tree's shooter that puts a copy of its projectile beside itself, waits out its fire rate and clears the
// copy 10 seconds after the recharge. The target decides only whether it shoots: the copy is not sent at it.
#pragma once

#include "presentation/projectiles/tree_shoot_base.h"

namespace emberwall {

class TreeShootTarget final : public TreeShootBase {
 public:
  IProjectileTarget* Currentprojectile = nullptr;  // of `instance`, or null

 protected:
  ember::Task<void> ShootRoutine(ember::Ref<ember::Node> target) override;

  DESCRIBE(TreeShootTarget, TreeShootBase)
};

}  // namespace emberwall
