// A pop-in for screens and badges: on enable it grows from nothing to 1.1 times its scale and settles, and
// may pulse to 1.1 and back without end. ScaleIn, ScaleOut and PlayOneTimeLoop replay it by hand; a show
// can wait `delayOnShow` seconds first.
#pragma once

#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class ScaleInOutController final : public ember::Component {
 public:
  float scaleDuration = 0.2f;  // seconds of game time
  float delayOnShow = 0;
  bool isLoop = false;
  bool isScaleInOnEnable = true;
  bool isAppearWithScaleIn = true;

  void ScaleIn();
  void ScaleOut();
  void PlayOneTimeLoop();
  void CancelShowWithDelay();
  ember::Vec2 OriginScale() const { return origin_scale_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Appear();
  void PlayAppear();
  ember::Task<void> ShowAfter(double seconds, std::uint64_t show);

  ember::Vec2 origin_scale_{1, 1};
  ember::Tween tween_;
  std::uint64_t show_ = 0;  // a pending delayed show runs only while this is unchanged

  DESCRIBE(ScaleInOutController, ember::Component, scaleDuration, delayOnShow, isLoop, isScaleInOnEnable,
           isAppearWithScaleIn)
};

}  // namespace emberwall
