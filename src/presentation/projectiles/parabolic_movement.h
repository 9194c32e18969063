// A lob in a set time from where the object stood to its target's place, both taken by SetMoveValue: the
// way along runs with the square of the time (a quarter of it at half time) while the height peaks at
// `height` units above the straight line at half time. The object faces its step.
#pragma once

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ParabolicMovement final : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> target;
  float height = 5;
  float totalDuration = 2;  // seconds
  float minDistance = 1;
  bool isMoving = false;

  // Takes the start and the end; the flight begins when `isMoving` is set.
  void SetMoveValue();
  // One frame of flight; the frame loop calls it.
  void Move(float deltaTime);

 protected:
  void Update() override {
    if (isMoving) Move(DeltaTime());
  }

 private:
  ember::Vec2 start_pos_{0, 0}, end_pos_{0, 0};
  ember::Vec2 last_position_{0, 0}, current_position_{0, 0}, new_pos_{0, 0};
  ember::Vec2 direction_{0, 0};
  float elapsed_time_ = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(ember::detail::MakeField<&ParabolicMovement::target>("target", /*optional=*/true));
  }
  DESCRIBE(ParabolicMovement, CachedBehaviour, height, totalDuration, minDistance, isMoving)
};

}  // namespace emberwall
