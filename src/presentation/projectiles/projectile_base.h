// The base of a projectile that ends its own life: with `OnDie` (bound on the template) at once, or quietly
// after a delay.
#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ProjectileBase : public CachedBehaviour {
 public:
  ember::Event<> OnDie;

  // Raises `OnDie`, then destroys the object.
  void DestroyProjectile();
  // Destroys the object `time` seconds of game time later, without `OnDie`, even if switched off meanwhile.
  ember::Task<void> DestroyProjectile(float time);

 protected:
  ProjectileBase() = default;

  DESCRIBE(ProjectileBase, CachedBehaviour, OnDie)
};

}  // namespace emberwall
