// ProgressValue is the base of the game's progress bars: a current value towards a maximum, an action run
// when the value reaches the maximum, and the bar's own way of showing it (ImageProgress, the health bar;
// SliderProgress, a slider with an optional short delayed slide).
#pragma once

#include <functional>

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ProgressValue : public CachedBehaviour {
 public:
  float CurrentValue = 0;
  float MaxValue = 1;
  std::function<void()> OnReachMaxValue;
  bool useSmoothIncreaseStep = false;

  virtual void Init(float startValue, float maxValue);
  // `isInit` is ignored here; subclasses may read it.
  virtual void UpdateByValueStep(float valueStep, bool isInit);
  virtual void UpdateByProgress(float targetProgress);
  virtual void CancelTween() = 0;
  virtual void PlayValueTween() = 0;

  // Equal within float tolerance: a relative 1e-6, or eight of the smallest positive float.
  static bool NearlyEqual(float a, float b);

 protected:
  // Runs OnReachMaxValue when the value sits on the maximum.
  void CheckReachMaxProgress();

  DESCRIBE(ProgressValue, CachedBehaviour, useSmoothIncreaseStep)
};

}  // namespace emberwall
