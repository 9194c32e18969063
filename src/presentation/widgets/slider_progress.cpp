/*
 * Keeps a slider in step with the value that ProgressValue tracks. Init, UpdateByValueStep and
 * UpdateByProgress each call the base first and touch the slider afterwards, because UpdateSlider
 * reads CurrentValue. From there the value is either set directly or handed to a tween held in
 * fill_sequence_.
 */
#include "presentation/widgets/slider_progress.h"

#include "engine/core/node.h"

namespace emberwall {

void SliderProgress::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&SliderProgress::sliderComp>("sliderComp", /*optional=*/true));
}

ember::ui::Slider* SliderProgress::SliderComp() {
  if (!sliderComp) sliderComp = GetComponent<ember::ui::Slider>();
  return sliderComp.Get();
}

void SliderProgress::Init(float startValue, float maxValue) {
  ProgressValue::Init(startValue, maxValue);
  // Without a slider the base still takes its values and only the drawing is skipped.
  if (ember::ui::Slider* slider = SliderComp()) {
    slider->max_value = maxValue;
    slider->min_value = startValue;
  }
}

void SliderProgress::UpdateByValueStep(float valueStep, bool isInit) {
  ProgressValue::UpdateByValueStep(valueStep, isInit);
  UpdateSlider();
}

void SliderProgress::UpdateByProgress(float targetProgress) {
  ProgressValue::UpdateByProgress(targetProgress);
  UpdateSlider();
}

void SliderProgress::UpdateSlider() {
  if (useSmoothIncreaseStep) {
    // The old tween goes first so that two never drive the slider at once. The new one starts from
    // the slider's present value, so a change in mid-slide goes on from where the bar stands.
    CancelTween();
    PlayValueTween();
  } else if (ember::ui::Slider* slider = SliderComp()) {
    slider->SetValue(CurrentValue, true);
  }
}

void SliderProgress::CancelTween() { fill_sequence_.Kill(); }

void SliderProgress::PlayValueTween() {
  ember::ui::Slider* slider = SliderComp();
  if (!slider) return;
  // The tween may outlive the slider, so its callback holds a Ref and checks it at every step.
  ember::Ref<ember::ui::Slider> target = slider;
  fill_sequence_ = ember::TweenFloat(ember::Lifetime(*this), slider->Value(), CurrentValue, 0.3,
                                     [target](float value) {
                                       if (ember::ui::Slider* live = target.Get())
                                         live->SetValue(value, true);
                                     })
                       .SetDelay(0.2)
                       .SetRealtime();
}

}  // namespace emberwall
