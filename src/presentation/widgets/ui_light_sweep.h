// UILightSweep runs a band of light across a button again and again: from startPosX to endPosX over
// duration, a rest of interval, and round again, until stopped or switched off.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/ui/rect.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UILightSweep : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> goLightSweep;
  ember::Ref<ember::ui::Rect> rectTfLight;
  float startPosX = 0;  // the light's x offset, UI pixels
  float endPosX = 0;
  float duration = 1;  // seconds
  float interval = 1;
  std::string easeLightSweep = "linear";  // an ease name: "linear", "in-out-sine"...

  void PlayLightSweep();
  void StopLightSweep();
  bool Sweeping() const { return seq_light_sweep_.Active(); }

 protected:
  void OnDisable() override { StopLightSweep(); }
  void OnDestroy() override { StopLightSweep(); }

 private:
  ember::Tween seq_light_sweep_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UILightSweep, CachedBehaviour, startPosX, endPosX, duration, interval, easeLightSweep)
};

}  // namespace emberwall
