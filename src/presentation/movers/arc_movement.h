// The curved flight of a trail or projectile to a point or a moving target, in a set time: the summon trail
// that flies to a board cell when a hero is summoned. Progress runs linearly from start to target; the curve
// gives, by progress, how far the path bends aside (`maxHeightX`, `maxHeightY` at curve value 1), so a curve
// that is 0 at both ends starts and lands on the points. The flight arrives once it comes within
// `triggerDistance` of the target, calls `OnTriggerTarget` once and holds still while it stays there;
// `OnEndFly` is called once when the progress reaches 1. Enabled, it idles until launched.
#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/scene/world_draw.h"
#include "presentation/cached_behaviour.h"
#include "presentation/movers/key_curve.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ArcMovement final : public CachedBehaviour {
 public:
  KeyCurve curve;                  // bend by progress, 0 to 1
  float moveDuration = 1;          // seconds of flight; above 0
  float maxHeightY = 3;            // vertical bend at curve value 1
  bool flipYToZero = false;        // a random sign for the vertical bend when enabled
  float maxHeightX = 2;            // horizontal bend at curve value 1
  bool flipXToZero = false;        // a random sign for the horizontal bend when enabled
  ember::Ref<ember::Node> Target;  // moving target, read every frame; else the fixed point
  float triggerDistance = 0.05f;   // arrival distance
  bool projectileLookAtMoveDir = true;
  ember::Ref<ember::scene::WorldRenderer> trailRen;  // not driven by the path
  ember::Ref<ember::scene::WorldRenderer> spriteRen;
  float minRange = 1;  // range of the random vertical bend of SetLaunchValue
  float maxRange = 3;
  std::function<void()> OnTriggerTarget;  // once on arrival
  std::function<void()> OnEndFly;         // once when the progress reaches 1
  bool flagTriggerTarget = false;
  bool flagEndFly = false;

  void Launch(ember::Vec2 startPos, ember::Vec2 endPos);
  void Launch(ember::Vec2 startPos, ember::Node& target);
  // A random vertical bend in [minRange, maxRange], a horizontal bend of half the horizontal way, then
  // Launch; the flag makes the progress run `SlowFactor` times as fast.
  void SetLaunchValue(ember::Vec2 startPos, ember::Vec2 endPos, bool isModifiedBySlowFactor);
  // The same, leaving the slow flag as it is; the factor is not used.
  void SetLaunchValue(ember::Vec2 startPos, ember::Vec2 endPos, float slowFactor);
  // Lengthens the flight by the factor clamped to [1, 2]; repeated calls compound.
  void SetDuration(float factor);
  void SetTriggerDistance(float distance) { triggerDistance = distance; }
  void SetMaxHeightX(float height) { maxHeightX = height; }
  void SetMaxHeightY(float height) { maxHeightY = height; }
  float MoveMoveDuration() const { return moveDuration; }
  float SlowFactor() const { return slow_factor_multiplier_; }
  void SetSlowFactor(float factor) { slow_factor_multiplier_ = factor; }
  // Flies the arc to the moving target over `moveDuration` without arrival or end calls, one step a frame.
  ember::Task<void> Curve(ember::Vec2 start, ember::Ref<ember::Node> target);

  // One frame of flight; the frame loop calls it.
  void Move(float deltaTime);

 protected:
  void OnEnable() override;
  void Update() override { Move(DeltaTime()); }

 private:
  ember::Vec2 target_pos_{0, 0};
  ember::Vec2 cached_start_pos_{0, 0};
  float cached_time_past_ = 0;
  float slow_factor_ = 1;  // the factor SetDuration last applied
  ember::Vec2 next_pos_{0, 0};
  ember::Vec2 direction_{0, 0};  // previous point minus next
  float linear_time_ = 0;
  float height_time_ = 0;
  bool is_modified_by_slow_factor_ = false;
  float slow_factor_multiplier_ = 0.5f;

  ember::Vec2 TargetPoint() const;

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(ember::detail::MakeField<&ArcMovement::Target>("Target", /*optional=*/true));
    info.fields.push_back(ember::detail::MakeField<&ArcMovement::trailRen>("trailRen", /*optional=*/true));
    info.fields.push_back(ember::detail::MakeField<&ArcMovement::spriteRen>("spriteRen", /*optional=*/true));
  }
  DESCRIBE(ArcMovement, CachedBehaviour, curve, moveDuration, maxHeightY, flipYToZero, maxHeightX,
           flipXToZero, triggerDistance, projectileLookAtMoveDir, minRange, maxRange)
};

}  // namespace emberwall
