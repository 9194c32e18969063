// FPSDisplay is the on-screen frame-rate counter: every countStep seconds of game time it reads the rate of
// the frame at hand (whole frames a second, cut down), writes it as "N FPS" and colours it green at 40 and
// up, yellow from 21 and red at 20 or less.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class FPSDisplay : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> display_Text;
  float countStep = 0.5f;  // seconds

  int AvgFrameRate() const { return avg_frame_rate_; }
  ember::Color CachedColor() const { return cached_color_; }
  // The colour of a rate.
  static ember::Color ColorOf(int rate);

 protected:
  void Update() override;

 private:
  ember::Color cached_color_{0, 1, 0, 1};
  float cached_count_step_ = 0;
  int avg_frame_rate_ = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(FPSDisplay, CachedBehaviour, countStep)
};

}  // namespace emberwall
