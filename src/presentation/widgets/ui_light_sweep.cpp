/*
 * Builds the looping tween of the sweep. PlayLightSweep needs both references; it puts the light
 * at its start, shows the band and starts a sequence of one eased move and a pause. StopLightSweep
 * ends that sequence and hides the band.
 */
#include "presentation/widgets/ui_light_sweep.h"

#include "engine/core/error.h"
#include "engine/core/node.h"

namespace emberwall {

void UILightSweep::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UILightSweep::goLightSweep>("goLightSweep", /*optional=*/true));
  info.fields.push_back(MakeField<&UILightSweep::rectTfLight>("rectTfLight", /*optional=*/true));
}

void UILightSweep::PlayLightSweep() {
  ember::ui::Rect* light = rectTfLight.Get();
  ember::Node* band = goLightSweep.Get();
  if (!light || !band) return;
  light->offset.x = startPosX;
  band->SetActive(true);
  // Ends an earlier loop first, or two sequences would write the same offset.
  seq_light_sweep_.Kill();
  ember::Ease ease = ember::Ease::Linear;
  if (!ember::ParseEase(easeLightSweep, ease))
    ember::LogError("UILightSweep: unknown ease '" + easeLightSweep + "', sweeping linearly");
  ember::Ref<ember::ui::Rect> target = light;
  const float from = startPosX;
  const float to = endPosX;
  ember::Sequence sequence{ember::Lifetime(*this)};
  // The step looks the light up on each call, so one destroyed mid-sweep is skipped.
  sequence.Append(ember::TweenFloat(ember::Lifetime(*this), from, to, duration, [target](float x) {
                    if (ember::ui::Rect* live = target.Get()) live->offset.x = x;
                  }).SetEase(ease));
  sequence.AppendInterval(interval);
  // -1 repeats without end. With duration 1 and interval 1 a round takes 2 seconds.
  seq_light_sweep_ = ember::Tween(sequence).SetLoops(-1, ember::LoopType::Restart);
}

void UILightSweep::StopLightSweep() {
  seq_light_sweep_.Kill();
  seq_light_sweep_ = {};
  // OnDestroy comes through here too, so a band already being destroyed is left alone.
  if (ember::Node* band = goLightSweep.Get(); band && !band->IsDestroying()) band->SetActive(false);
}

}  // namespace emberwall
