// The pooled area of a delayed explosion: it hits every live enemy inside its ellipse at once, then plays
// "skill"; each event of that clip hits them again through the hit without element (which only bosses and
// golems take), and its end returns the area to its pool.
#pragma once

#include "battle/combat/hero_damage_info.h"
#include "engine/core/math.h"
#include "presentation/anim/skeleton_controller.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class EffectExplosionDelivery : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_NAME_END = "skill";
  static constexpr const char* kTemplate = "Fx/EffectExplosion";  // its pooled template

  SkeletonController skeletonController;
  ember::Vec2 areaExplosion{2, 2};  // full width and height

  void SetArea(ember::Vec2 area) { areaExplosion = area; }
  void Activate(const HeroDamageInfo& hit);
  void ReturnToPool() override;

 protected:
  void Awake() override;
  void Deal(bool with_element);

  HeroDamageInfo heroDamageInfo;

  DESCRIBE(EffectExplosionDelivery, CachedBehaviour, skeletonController, areaExplosion)
};

}  // namespace emberwall
