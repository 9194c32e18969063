/*
 * Keeps the value and maximum for the bars built on it, and runs their action after an update that
 * lands on the maximum.
 */
#include "presentation/widgets/progress_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace emberwall {

bool ProgressValue::NearlyEqual(float a, float b) {
  const float diff = std::fabs(a - b);
  // The second test is for two zeros, where the relative one compares 0 < 0 and fails.
  return diff < 1e-6f * std::max(std::fabs(a), std::fabs(b)) ||
         diff < std::numeric_limits<float>::denorm_min() * 8;
}

void ProgressValue::Init(float startValue, float maxValue) {
  CurrentValue = startValue;
  MaxValue = maxValue;
}

void ProgressValue::UpdateByValueStep(float valueStep, bool) {
  CurrentValue += valueStep;
  CheckReachMaxProgress();
}

void ProgressValue::UpdateByProgress(float targetProgress) {
  CurrentValue = targetProgress;
  CheckReachMaxProgress();
}

void ProgressValue::CheckReachMaxProgress() {
  if (NearlyEqual(MaxValue, CurrentValue) && OnReachMaxValue) OnReachMaxValue();
}

}  // namespace emberwall
