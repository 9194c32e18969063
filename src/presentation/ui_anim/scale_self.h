// A gentle breathing of its scale: up to maxScale and back along a sine, on the axes it is told.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class ScaleSelf final : public ember::Component {
 public:
  bool scaleX = true, scaleY = true, scaleZ = true;  // the field is flat: Z is kept for authors only
  float maxScale = 1.2f;
  float speed = 2;  // radians of the sine a second

  void SetSpeed(float value) { speed = value; }
  void SetMaxScale(float value) { maxScale = value; }
  void EnableScaleX(bool on) { scaleX = on; }
  void EnableScaleY(bool on) { scaleY = on; }
  void EnableScaleZ(bool on) { scaleZ = on; }
  void ResetScale();

 protected:
  void Awake() override;
  void Update() override;

 private:
  ember::Vec2 origin_scale_{1, 1};
  float time_ = 0;

  DESCRIBE(ScaleSelf, ember::Component, scaleX, scaleY, scaleZ, maxScale, speed)
};

}  // namespace emberwall
