// A feedback kind that colours a group of sprites: along a gradient over its duration, at once, or towards
// a destination colour (and, in the AndBack mode, snapping back to the colours they had at the end). It may
// also flip them, and start them hidden.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/data/enum.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/feedback/k_feedback.h"
#include "presentation/movers/key_curve.h"

namespace emberwall {

EMBER_ENUM(KFSpriteColourMode, OverTime = 0, Instant = 1, ToDestinationColor = 2,
           ToDestinationColorAndBack = 3)
EMBER_ENUM(KFInitialColorMode, InitialColorOnInit = 0, InitialColorOnPlay = 1)

// One key of a colour gradient: the colour at a time from 0 to 1; between keys the colour is mixed.
struct ColourKey {
  float time = 0;
  ember::Color colour;

  DESCRIBE(ColourKey, void, time, colour)
};
ember::Color EvaluateGradient(const std::vector<ColourKey>& keys, float t);

class KF_SpriteRendererGroup final : public KFeedback {
 public:
  std::vector<ember::Ref<ember::scene::SpriteRenderer>> BoundSpriteRenderers;
  KFSpriteColourMode Mode = KFSpriteColourMode::OverTime;
  float Duration = 0.2f;
  bool StartsOff = false;
  KFInitialColorMode InitialColorMode = KFInitialColorMode::InitialColorOnPlay;
  std::vector<ColourKey> ColorOverTime{{0, ember::Color::White()}, {1, ember::Color::White()}};
  ember::Color InstantColor = ember::Color::White();
  ember::Color ToDestinationColor{1, 0, 0, 1};
  KeyCurve ToDestinationColorCurve{{{0, 0}, {1, 1}}};
  bool FlipX = false, FlipY = false;

  float FeedbackDuration() const override { return Duration * timeMultiplier; }
  void SetFeedbackDuration(float seconds) override { Duration = seconds; }

 protected:
  void CustomInitialization() override;
  void CustomPlayFeedback() override;

 private:
  void CacheColours();
  void Apply(ember::Color colour);
  ember::Task<void> Run(std::uint64_t play);

  std::vector<ember::Color> initial_colours_;
  bool has_cache_ = false;
  std::uint64_t play_ = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(KF_SpriteRendererGroup, KFeedback, Mode, Duration, StartsOff, InitialColorMode, ColorOverTime,
           InstantColor, ToDestinationColor, ToDestinationColorCurve, FlipX, FlipY)
};

}  // namespace emberwall
