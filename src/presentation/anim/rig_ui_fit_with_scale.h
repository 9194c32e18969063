// Scales a screen figure with the window: each axis by the window's size over the size it was drawn for.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class RigUIFitWithScale final : public ember::Component {
 public:
  ember::Vec2 standardScreenSize{1080, 1920};
  ember::Vec2 standardScale{1, 1};

  // For a window of that size; the scale the node takes when switched on.
  ember::Vec2 ScaleFor(ember::Vec2 window) const;
  void Fit();

 protected:
  void OnEnable() override { Fit(); }

  DESCRIBE(RigUIFitWithScale, ember::Component, standardScreenSize, standardScale)
};

}  // namespace emberwall
