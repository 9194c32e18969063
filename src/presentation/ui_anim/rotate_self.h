// Turns without end about one axis at rotateSpeed degrees a second, never more than `step` degrees in one
// frame, so a long frame does not jerk it. The field is flat: only the view axis shows a turn; the other two
// are kept as angles for whoever reads them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(ERotateRay, None = 0, RotateX = 1, RotateY = 2, RotateZ = 3)

class RotateSelf final : public ember::Component {
 public:
  ERotateRay eRotateRay = ERotateRay::RotateZ;
  float rotateSpeed = 7;  // degrees a second
  float step = 0.1f;      // the most degrees in one frame

  float RotateSpeed() const { return rotateSpeed; }
  float RotateStep() const { return step; }
  void SetRotateSpeed(float speed) { rotateSpeed = speed; }
  void SetRotateStep(float degrees) { step = degrees; }
  // Degrees about X and Y; Z is the node's rotation.
  float AngleX() const { return x_; }
  float AngleY() const { return y_; }

 protected:
  void Update() override;

 private:
  float x_ = 0, y_ = 0;

  DESCRIBE(RotateSelf, ember::Component, eRotateRay, rotateSpeed, step)
};

}  // namespace emberwall
