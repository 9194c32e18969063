/*
 * Drives a node's scale through one tween handle, with 1.1 times the scale read in Awake as the
 * peak. OnEnable starts a scale-in, an appear, or both, as its flags say. A delayed appear carries
 * a show number and plays only if that number is still current, so disabling the component or a
 * newer show silently drops it.
 */
#include "presentation/ui_anim/scale_in_out_controller.h"

#include "engine/async/waits.h"
#include "engine/core/node.h"

namespace emberwall {

void ScaleInOutController::Awake() {
  ember::Vec2 scale = GetNode().Scale();
  // A scale shorter than about 1e-5 counts as zero and becomes 1, since each tween target is a
  // multiple of this value and would otherwise stay at nothing.
  origin_scale_ = scale.x * scale.x + scale.y * scale.y < 1e-10f ? ember::Vec2{1, 1} : scale;
}

void ScaleInOutController::OnEnable() {
  if (isScaleInOnEnable) ScaleIn();
  // With both flags the appear tween takes the handle while the scale-in runs on beside it.
  if (isAppearWithScaleIn) Appear();
}

void ScaleInOutController::ScaleIn() {
  tween_.Kill();
  ember::Node& node = GetNode();
  node.SetScale(origin_scale_);
  tween_ = ember::ScaleTo(node, origin_scale_ * 1.1f, scaleDuration);
  if (isLoop) tween_.SetLoops(-1, ember::LoopType::Yoyo);
}

void ScaleInOutController::Appear() {
  if (delayOnShow > 0) {
    // Raising the number first retires an earlier wait: a wait holding 1 wakes, finds 2 and does
    // nothing.
    CancelShowWithDelay();
    ShowAfter(delayOnShow, show_);
  } else {
    PlayAppear();
  }
}

ember::Task<void> ScaleInOutController::ShowAfter(double seconds, std::uint64_t show) {
  co_await ember::Delay(seconds);
  if (show == show_) PlayAppear();
}

void ScaleInOutController::PlayAppear() {
  ember::Node& node = GetNode();
  node.SetScale({0, 0});
  ember::Ref<ember::Node> self = &node;
  ember::Vec2 origin = origin_scale_;
  // At the default 0.2 seconds the settle takes 0.1, so the whole pop lasts 0.3.
  float settle = scaleDuration * 0.5f;
  tween_ = ember::ScaleTo(node, origin_scale_ * 1.1f, scaleDuration).OnComplete([self, origin, settle] {
    if (ember::Node* alive = self.Get()) ember::ScaleTo(*alive, origin, settle);
  });
}

void ScaleInOutController::ScaleOut() {
  tween_.Kill();
  tween_ = ember::ScaleTo(GetNode(), origin_scale_ * 1.1f, scaleDuration);
}

void ScaleInOutController::PlayOneTimeLoop() {
  tween_.Kill();
  ember::Node& node = GetNode();
  node.SetScale(origin_scale_);
  tween_ = ember::ScaleTo(node, origin_scale_ * 1.1f, scaleDuration).SetLoops(1);
}

void ScaleInOutController::CancelShowWithDelay() { ++show_; }

void ScaleInOutController::OnDisable() {
  tween_.Kill();
  CancelShowWithDelay();
}

void ScaleInOutController::OnDestroy() { tween_.Kill(); }

}  // namespace emberwall
