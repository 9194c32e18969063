/*
 * Plays the animation around a change of scene by scaling two nodes, with a progress bar in
 * between. CloseAfterDelay() ends with tfRoot at scale 1, StartTransition() leaves it there and
 * runs the bar, and OpenAfterDelay() starts from it, so the three fit together in that order. The
 * bar shows loadTime passing, not the progress of a load. The tweens run in real time, and a new
 * one first kills the earlier one of its kind.
 */
#include "presentation/screens/canvas_transition.h"

#include <cmath>
#include <string>

#include "config/general_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace emberwall {

// One flag for all instances, raised by OpenAfterDelay() and lowered when its tween completes or
// when another step starts.
bool CanvasTransition::IsTransitionOpening = false;

ember::Event<>& CanvasTransition::OnTransitionFinished() {
  static ember::Event<> event;
  return event;
}

void CanvasTransition::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasTransition::goContainer>("goContainer", /*optional=*/true));
  info.fields.push_back(MakeField<&CanvasTransition::slider>("slider", /*optional=*/true));
  info.fields.push_back(MakeField<&CanvasTransition::txtProgress>("txtProgress", /*optional=*/true));
  info.fields.push_back(MakeField<&CanvasTransition::txtTip>("txtTip", /*optional=*/true));
  info.fields.push_back(MakeField<&CanvasTransition::tfMask>("tfMask", /*optional=*/true));
  info.fields.push_back(MakeField<&CanvasTransition::tfRoot>("tfRoot", /*optional=*/true));
}

KeyCurve CanvasTransition::EaseInOut() {
  // A smoothstep, sampled finely enough that the joins do not show.
  KeyCurve curve;
  constexpr int kSteps = 16;
  // Both ends are included, which makes 17 keys; at t = 0.25 the value is 0.0625 * 2.5 = 0.15625.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    curve.keys.push_back({t, t * t * (3 - 2 * t)});
  }
  return curve;
}

// Not a managed screen: only the language hooks of the base's base.
void CanvasTransition::OnEnable() { UIComponent::OnEnable(); }
void CanvasTransition::OnDisable() { UIComponent::OnDisable(); }

void CanvasTransition::HideBar() {
  if (ember::Node* container = goContainer.Get()) container->SetActive(false);
  if (ember::ui::Slider* bar = slider.Get()) bar->SetValue(0, true);
  if (ember::ui::Label* label = txtProgress.Get()) label->SetText("0%");
}

// One number drives both nodes: from 0 up it is the scale of tfMask, with tfRoot at 0, and below 0
// its size is the scale of tfRoot. So 9.5 scales the mask to 9.5, and -0.4 scales the root to 0.4.
void CanvasTransition::IrisStep(float x) {
  if (x >= 0) {
    if (ember::Node* mask = tfMask.Get()) mask->SetScale({x, x});
    if (ember::Node* root = tfRoot.Get()) root->SetScale({0, 0});
  } else if (ember::Node* root = tfRoot.Get()) {
    root->SetScale({-x, -x});
  }
}

void CanvasTransition::CloseAfterDelay() {
  IsTransitionOpening = false;
  HideBar();
  if (ember::Node* root = tfRoot.Get()) root->SetScale({0, 0});
  if (ember::Node* mask = tfMask.Get()) mask->SetScale({maxScale, maxScale});
  scale_mask_.Kill();
  // The number given to IrisStep() runs from maxScale down to -1, so the mask shrinks first and
  // the root grows after it. With a maxScale of 20, a curve value of 0.5 gives 20 - 21 * 0.5 =
  // 9.5. The tween itself stays linear because closeCurve does the easing.
  const float from = maxScale;
  scale_mask_ =
      ember::TweenFloat(ember::Lifetime(*this), 0, 1, durationCloseScene,
                        [this, from](float t) { IrisStep(from + (-1 - from) * closeCurve.Evaluate(t)); })
          .SetEase(ember::Ease::Linear)
          .SetRealtime();
}

void CanvasTransition::ShowPercent(float x) {
  // Cut, not rounded, so 0.999 shows 99% and 100% waits for the very end.
  percent_ = static_cast<int>(std::trunc(x * 100));
  if (ember::ui::Slider* bar = slider.Get()) bar->SetValue(x, true);
  if (ember::ui::Label* label = txtProgress.Get()) label->SetText(std::to_string(percent_) + "%");
}

void CanvasTransition::StartTransition() {
  IsTransitionOpening = false;
  if (ember::Node* mask = tfMask.Get()) mask->SetScale({0, 0});
  if (ember::Node* container = goContainer.Get()) container->SetActive(true);
  percent_ = 0;
  if (ember::ui::Slider* bar = slider.Get()) bar->SetValue(0, true);
  if (ember::ui::Label* tip = txtTip.Get()) {
    // The tip is for the eye only: the game's generator is put back after the draw, so that a change of
    // scene does not move the draws of the runs that a seed replays.
    ember::Random& random = ember::Engine::Current().Rng();
    const ember::Random kept = random;
    tip->SetText(GeneralGlobalDataConfig::GetRandomTipOrTrick());
    random = kept;
  }
  // An earlier tween left running would go on writing to the same bar.
  tween_value_.Kill();
  tween_value_ = ember::TweenFloat(ember::Lifetime(*this), 0, 1, loadTime, [this](float x) {
                   ShowPercent(x);
                 }).SetRealtime();
}

void CanvasTransition::OpenAfterDelay() {
  IsTransitionOpening = true;
  HideBar();
  if (ember::Node* root = tfRoot.Get()) root->SetScale({1, 1});
  if (ember::Node* mask = tfMask.Get()) mask->SetScale({0, 0});
  scale_mask_.Kill();
  // The way back: the number runs from -1 up to maxScale, so the root shrinks to 0 before the mask
  // grows.
  const float to = maxScale;
  scale_mask_ = ember::TweenFloat(ember::Lifetime(*this), 0, 1, durationOpen,
                                  [this, to](float t) { IrisStep(-1 + (to + 1) * openCurve.Evaluate(t)); })
                    .SetEase(ember::Ease::Linear)
                    .SetRealtime()
                    .OnComplete([this] {
                      // The flag and the object are settled before the event is raised, so
                      // listeners find the transition over.
                      IsTransitionOpening = false;
                      EnableObject(false);
                      OnTransitionFinished()();
                    });
}

}  // namespace emberwall
