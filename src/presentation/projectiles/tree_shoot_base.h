// The base of a tree's shooter: it shoots one copy of its projectile template at a time, and not again
// until its fire rater (a component on the same object) has waited out the recharge.
#pragma once

#include "engine/async/task.h"
#include "presentation/cached_behaviour.h"
#include "presentation/projectiles/projectile_interfaces.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class TreeShootBase : public CachedBehaviour, public ITreeShoot {
 public:
  ember::Ref<ember::Node> projectileObject;  // the projectile's template
  ember::Ref<ember::Node> instance;          // the last copy shot

  bool CanShoot() const { return can_shoot_; }
  void SetCanShoot(bool can_shoot) { can_shoot_ = can_shoot; }
  // Nothing without a target, or while the last shot recharges.
  void Shoot(ember::Node* target) override;
  bool NullProjectile() const { return !instance; }
  template <typename T>
  static T* CacheProjectile(ember::Node& object) {
    return object.GetComponent<T>();
  }

 protected:
  TreeShootBase() = default;
  void Awake() override;
  virtual ember::Task<void> ShootRoutine(ember::Ref<ember::Node> target) = 0;
  IFireRater* FireRater() const;

 private:
  ember::Ref<ember::Component> fire_rater_;
  bool can_shoot_ = true;

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(
        ember::detail::MakeField<&TreeShootBase::projectileObject>("projectileObject", /*optional=*/true));
  }
  DESCRIBE(TreeShootBase, CachedBehaviour)
};

}  // namespace emberwall
