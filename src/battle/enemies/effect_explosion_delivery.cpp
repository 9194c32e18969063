/*
 * Applies one stored hit to the enemies around the object's position. Awake binds the clip's event
 * and end to Deal and ReturnToPool, so it has to run before Activate plays that clip. Activate
 * stores the hit that both forms of Deal read.
 */
#include "battle/enemies/effect_explosion_delivery.h"

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void EffectExplosionDelivery::Awake() {
  BindFigure(skeletonController, GetNode());
  ember::Ref<EffectExplosionDelivery> self(this);
  skeletonController.RegisterAnimation(
      STR_ANIM_NAME_END, {},
      [self] {
        if (self) self->ReturnToPool();
      },
      [self](const std::string&) {
        if (self) self->Deal(false);
      });
}

void EffectExplosionDelivery::Activate(const HeroDamageInfo& hit) {
  heroDamageInfo = hit;
  heroDamageInfo.statusSource = EEnemyStatus::Exploded;
  // Deal takes the hit from heroDamageInfo, so the copy and its Exploded mark must be in place
  // first.
  Deal(true);
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_END, false, 0, 1);
  } else {
    ReturnToPool();  // no body to play: nothing will end it later
  }
}

void EffectExplosionDelivery::Deal(bool with_element) {
  const ember::Vec2 centre = WorldPosition();
  ForEachEnemyInBox(centre, areaExplosion, [&](EnemyControllerBase& enemy) {
    // The ellipse test drops enemies in the box's corners: with the default 2 x 2 area, a point at
    // offset (0.9, 0.9) is about 1.27 from the centre, outside the radius of 1.
    if (enemy.IsDead() ||
        !CollisionGeometry::CircleVsEllipse(enemy.CenterPosition(), enemy.Size(), centre, areaExplosion)) {
      return true;
    }
    if (with_element) {
      enemy.TakeDamage(heroDamageInfo, ElementType::None);
    } else {
      enemy.TakeDamage(heroDamageInfo);
    }
    return true;
  });
}

void EffectExplosionDelivery::ReturnToPool() { PoolManager::Ins().Release(this); }

}  // namespace emberwall
