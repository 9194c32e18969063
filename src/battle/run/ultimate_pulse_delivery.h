// The pulse a revive blessing fires from just before the wall: at once it strikes every live enemy whose hit
// circle reaches into its cone (apex at the pulse, opening upward by default): each loses a share of its
// maximum hit points directly, unless it is a boss or a world boss, and every one struck takes the statuses.
// The "skill" clip only shows it; the template's end of that clip returns it to its pool.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "presentation/anim/skeleton_controller.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class EffectData;
class HeroAbilityEffectApplier;

class UltimatePulseDelivery : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_NAME = "skill";

  SkeletonController skeletonController;
  float coneRadius = 0;
  float coneAngleDeg = 0;  // full opening angle
  ember::Vec2 coneDirection{0, 1};
  float hpPercentage = 0;  // of an enemy's maximum hit points
  ember::Ref<HeroAbilityEffectApplier> effectApplier;

  void Setup(float r, float deg, float hpPercentage,
             const std::vector<std::shared_ptr<EffectData>>& effectData);
  void SetupEffectApplier(const std::vector<std::shared_ptr<EffectData>>& effectData);
  // Plays the clip and strikes at once.
  void Activate();
  void CheckHit();
  void ReturnToPool() override;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;

 private:
  ember::Vec2 boundHalfSize_{0, 0};  // the query box: 2r wide and r high, ahead of the apex

  DESCRIBE(UltimatePulseDelivery, CachedBehaviour, coneRadius, coneAngleDeg, coneDirection, hpPercentage)
};

}  // namespace emberwall
