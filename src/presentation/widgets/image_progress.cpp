/*
 * Moves the bar with small coroutine tasks instead of a per-frame method. UpdateByProgress
 * compares the new target with last_fill_, which holds the last target and not the fill on screen,
 * then starts a foreground slide, a colour reset and, after a loss, a wait that ends in the
 * ghost's slide. Each of these four runs under its own cancellation source, so one can be replaced
 * without the others; CancelTween ends them all.
 */
#include "presentation/widgets/image_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/async/waits.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace emberwall {

namespace {

// The critically damped spring step with a speed limit (Game Programming Gems 4, 1.10).
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float max_speed, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  // Approximates e^-x and stays between 0 and 1 for any x from zero up, so a long frame cannot
  // make the step blow up.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float max_change = max_speed * smooth_time;
  // Limits the distance the spring feels, and so its speed: with max_speed 3 and smooth_time 0.12,
  // a fall from 1 to 0.2 is chased as 0.36, towards 0.64.
  const float change = std::clamp(current - target, -max_change, max_change);
  const float clamped_target = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = clamped_target + (change + temp) * exp;
  // Holds when a rising step passes the target or a falling one reaches it; the fill then lands on
  // the target with no velocity left.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace

void ImageProgress::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&ImageProgress::follower>("follower", /*optional=*/true));
}

void ImageProgress::Renew(std::unique_ptr<ember::CancellationSource>& source) {
  Drop(source);
  source = std::make_unique<ember::CancellationSource>();
}

void ImageProgress::Drop(std::unique_ptr<ember::CancellationSource>& source) {
  if (source) source->Cancel();
  source.reset();
}

void ImageProgress::CancelTween() {
  Drop(fg_cts_);
  Drop(ghost_cts_);
  Drop(color_reset_cts_);
  Drop(ghost_force_cts_);
}

void ImageProgress::Init(float startValue, float) {
  // Comes first, since a slide still running would write over the fill set below.
  CancelTween();
  CurrentValue = startValue;
  MaxValue = 1;
  const float r = std::clamp(startValue, 0.0f, 1.0f);
  CurrentValue = last_fill_ = r;
  for (ember::ui::Image* image : {imageProgress.Get(), imageProgressTargetCached.Get()}) {
    if (!image) continue;
    image->fill_method = ember::ui::ImageFill::Horizontal;
    image->fill_reverse = false;
    image->fill_amount = r;
  }
  last_change_ = LastChange::None;
  ColorsAtRest();
  MoveFollower(r);
}

void ImageProgress::ColorsAtRest() {
  if (ember::ui::Image* fg = imageProgress.Get()) fg->color = defaultFgColor;
  if (ember::ui::Image* ghost = imageProgressTargetCached.Get())
    ghost->color =
        last_change_ == LastChange::Heal ? defaultGhostColorAfterHeal : defaultGhostColorAfterDamage;
}

void ImageProgress::MoveFollower(float fill) {
  ember::ui::Rect* marker = follower.Get();
  ember::ui::Image* fg = imageProgress.Get();
  if (!marker || !fg) return;
  ember::ui::Rect* bar = fg->GetComponent<ember::ui::Rect>();
  if (!bar) return;
  const float width = bar->UiBounds().Size().x;
  const float pivot = bar->pivot ? bar->pivot->x : 0.5f;
  // With a width of 200, a pivot of 0.5 and a fill of 0.75 the offset is 50; with the pivot at 0
  // it is 150.
  marker->offset.x = width * (fill - pivot);
}

void ImageProgress::UpdateByProgress(float targetProgress) {
  CurrentValue = targetProgress;
  // Stands before the early returns, so OnReachMaxValue can run on a bar without images, and again
  // when a full value is repeated.
  CheckReachMaxProgress();
  ember::ui::Image* fg = imageProgress.Get();
  ember::ui::Image* ghost = imageProgressTargetCached.Get();
  if (!fg || !ghost) return;
  const float old = last_fill_;
  float target = std::clamp(targetProgress, 0.0f, 1.0f);
  if (target >= 1 - fullSnapEpsilon) target = 1;
  // The same target again: the running slides already head there.
  if (target == old) return;
  last_fill_ = target;
  Drop(fg_cts_);
  Drop(color_reset_cts_);
  ember::Ref<ImageProgress> self = this;
  if (target < old) {
    last_change_ = LastChange::Damage;
    fg->color = damageColorFg;
    ghost->color = damageColorGhost;
    Renew(fg_cts_);
    Slide(self, true, target, fgSmoothTime_Damage).WithCancellation(fg_cts_->Token());
    StartGhostAfterLoss(target);
  } else {
    last_change_ = LastChange::Heal;
    fg->color = healColorFg;
    ghost->color = healColorGhost;
    // The ghost jumps ahead to mark the gain, and the foreground slides up to it.
    ghost->fill_amount = target;
    if (target == 1) {
      // Also stops a ghost wait or slide left from an earlier loss, which would pull the ghost
      // down again.
      CancelTween();
      fg->fill_amount = 1;
      ghost->fill_amount = 1;
      MoveFollower(1);
      ColorsAtRest();
      return;
    }
    Renew(fg_cts_);
    Slide(self, true, target, fgSmoothTime_Heal).WithCancellation(fg_cts_->Token());
  }
  Renew(color_reset_cts_);
  const int ms = std::max(0, static_cast<int>(std::nearbyint(colorResetDelay * 1000.0f)));
  ResetColorsLater(self, ms).WithCancellation(color_reset_cts_->Token());
}

void ImageProgress::StartGhostAfterLoss(float target) {
  last_damage_time_ = Time().unscaled_time;
  Drop(ghost_cts_);
  Renew(ghost_force_cts_);
  GhostWait(this, target).WithCancellation(ghost_force_cts_->Token());
}

ember::Task<> ImageProgress::GhostWait(ember::Ref<ImageProgress> bar, float target) {
  const double started = Time().unscaled_time;
  // The shorter limit ends the wait, 0.12 seconds by default; a new loss cancels this task and
  // starts another.
  while (Time().unscaled_time - started < bar->ghostDelay &&
         Time().unscaled_time - bar->last_damage_time_ < bar->maxGhostWaitTime) {
    co_await ember::NextFrame();
  }
  Renew(bar->ghost_cts_);
  Slide(bar, false, target, bar->ghostSmoothTime).WithCancellation(bar->ghost_cts_->Token());
}

ember::Task<> ImageProgress::Slide(ember::Ref<ImageProgress> bar, bool foreground, float target,
                                   float smooth) {
  // Looked up anew at each use, because the image may be gone after a frame's wait.
  auto image = [&]() -> ember::ui::Image* {
    return foreground ? bar->imageProgress.Get() : bar->imageProgressTargetCached.Get();
  };
  if (!image()) co_return;
  target = std::clamp(target, 0.0f, 1.0f);
  float velocity = 0;
  // The spring only nears its target, so the assignment after the loop closes the last 0.0005.
  while (std::fabs(image()->fill_amount - target) > 0.0005f) {
    const float dt = static_cast<float>(Time().unscaled_delta);
    const float fill = SmoothDamp(image()->fill_amount, target, velocity, smooth, bar->maxSpeed, dt);
    image()->fill_amount = fill;
    if (foreground) bar->MoveFollower(fill);
    co_await ember::NextFrame();
    if (!image()) co_return;
  }
  image()->fill_amount = target;
  if (foreground) bar->MoveFollower(target);
}

ember::Task<> ImageProgress::ResetColorsLater(ember::Ref<ImageProgress> bar, int milliseconds) {
  co_await ember::DelayRealtime(milliseconds / 1000.0);
  bar->ColorsAtRest();
}

}  // namespace emberwall
