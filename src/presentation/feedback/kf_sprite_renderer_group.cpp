/*
 * Recolours a list of sprites by writing their tints. A play applies the flips, then either sets
 * one colour at once or starts Run, which writes a tint each frame until Duration has passed. The
 * counter play_ links the two: each Run holds the number it was started with and quits when a
 * newer play has moved it on. The cached colours serve only the AndBack mode's final step.
 */
#include "presentation/feedback/kf_sprite_renderer_group.h"

#include <algorithm>

#include "engine/async/waits.h"

namespace emberwall {

namespace {
// Linear in all four channels, alpha included. It does not clamp t, so callers pass 0 to 1.
ember::Color Mix(ember::Color a, ember::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

ember::Color EvaluateGradient(const std::vector<ColourKey>& keys, float t) {
  if (keys.empty()) return ember::Color::White();
  if (t <= keys.front().time) return keys.front().colour;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      return Mix(keys[i - 1].colour, keys[i].colour, span > 0 ? (t - keys[i - 1].time) / span : 1);
    }
  }
  return keys.back().colour;
}

void KF_SpriteRendererGroup::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&KF_SpriteRendererGroup::BoundSpriteRenderers>(
      "BoundSpriteRenderers", /*optional=*/true));
}

void KF_SpriteRendererGroup::CacheColours() {
  // One slot per binding, white where nothing is bound, so that indices match BoundSpriteRenderers
  // when the colours are put back.
  initial_colours_.assign(BoundSpriteRenderers.size(), ember::Color::White());
  for (std::size_t i = 0; i < BoundSpriteRenderers.size(); ++i) {
    if (const ember::scene::SpriteRenderer* sprite = BoundSpriteRenderers[i].Get())
      initial_colours_[i] = sprite->tint;
  }
  has_cache_ = true;
}

void KF_SpriteRendererGroup::Apply(ember::Color colour) {
  for (const auto& bound : BoundSpriteRenderers) {
    if (ember::scene::SpriteRenderer* sprite = bound.Get()) sprite->tint = colour;
  }
}

void KF_SpriteRendererGroup::CustomInitialization() {
  if (StartsOff) {
    for (const auto& bound : BoundSpriteRenderers) {
      if (ember::scene::SpriteRenderer* sprite = bound.Get()) sprite->SetEnabled(false);
    }
  }
  if (InitialColorMode == KFInitialColorMode::InitialColorOnInit) CacheColours();
}

void KF_SpriteRendererGroup::CustomPlayFeedback() {
  if (BoundSpriteRenderers.empty()) return;
  // Must come before this play writes any tint, or the cache would hold the effect's colour.
  if (InitialColorMode == KFInitialColorMode::InitialColorOnPlay) CacheColours();
  for (const auto& bound : BoundSpriteRenderers) {
    ember::scene::SpriteRenderer* sprite = bound.Get();
    if (!sprite) continue;
    if (FlipX) sprite->flip_x = !sprite->flip_x;
    if (FlipY) sprite->flip_y = !sprite->flip_y;
  }
  if (Mode == KFSpriteColourMode::Instant) {
    Apply(InstantColor);
    return;
  }
  Run(++play_);  // a new play ends the running one
}

ember::Task<void> KF_SpriteRendererGroup::Run(std::uint64_t play) {
  float time = 0;
  while (time < Duration) {
    float t = Duration > 0 ? time / Duration : 1;
    if (Mode == KFSpriteColourMode::OverTime) {
      Apply(EvaluateGradient(ColorOverTime, t));
    } else {
      Apply(Mix(ember::Color::White(), ToDestinationColor,
                std::clamp(ToDestinationColorCurve.Evaluate(t), 0.0f, 1.0f)));
    }
    co_await ember::NextFrame();
    // Checked straight after the wait, so an overtaken run writes no more tints and skips the
    // restore below.
    if (play != play_) co_return;
    time += FeedbackDeltaTime();
  }
  // The loop ends without reaching t = 1: with Duration 0.2 and frames of 0.08 it draws t = 0, 0.4
  // and 0.8. The gradient's end is therefore written here.
  if (Mode == KFSpriteColourMode::OverTime) {
    Apply(EvaluateGradient(ColorOverTime, 1));
  } else if (Mode == KFSpriteColourMode::ToDestinationColorAndBack && has_cache_) {
    // Snaps back to where each started, rather than fading back.
    for (std::size_t i = 0; i < BoundSpriteRenderers.size() && i < initial_colours_.size(); ++i) {
      if (ember::scene::SpriteRenderer* sprite = BoundSpriteRenderers[i].Get())
        sprite->tint = initial_colours_[i];
    }
  }
}

}  // namespace emberwall
