// SliderProgress shows a value between a start and a maximum on a slider: at once, or with
// useSmoothIncreaseStep as a slide that starts 0.2 s after the change and takes 0.3 s of real time.
#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "presentation/widgets/progress_value.h"

namespace emberwall {

class SliderProgress : public ProgressValue {
 public:
  // Taken from the own node on first use when the template leaves it out.
  ember::Ref<ember::ui::Slider> sliderComp;

  // The slider ranges from startValue to maxValue; its value is left as it is.
  void Init(float startValue, float maxValue) override;
  void UpdateByValueStep(float valueStep, bool isInit) override;
  void UpdateByProgress(float targetProgress) override;
  void CancelTween() override;
  void PlayValueTween() override;

 protected:
  void OnDisable() override { CancelTween(); }
  void OnDestroy() override { CancelTween(); }

 private:
  ember::ui::Slider* SliderComp();
  void UpdateSlider();

  ember::Tween fill_sequence_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(SliderProgress, ProgressValue)
};

}  // namespace emberwall
