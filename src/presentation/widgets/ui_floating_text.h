// UIFloatingText is one number or word that pops over the battlefield (damage, critical hits, heals,
// coins, "Miss", buffs): it grows, rises, then shrinks back, rises a little further and fades, and switches
// itself off at the end, which frees it for its pool. Given its text, it stays wholly inside the screen it
// pops on: a number over a unit at the edge moves in just enough. The in-run floating-text screen places and
// fills it and asks for ScaleAndFade or ScaleAndFadeUp; the other looks leave the text as placed. The pop
// runs in game time: it stands still while the run is paused.
#pragma once

#include <string>
#include <vector>

#include "config/shared_enums.h"
#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/data/enum.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/movers/key_curve.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

EMBER_ENUM(ETextFloatingAnimType, None = 0, Default = 1, Normal = 2, ScaleAndFade = 3,
           CriticalScaleAndFade = 4, BounceAndFade = 5, CriticalBounceAndFade = 6, ScaleAndFadeUp = 7)

class UIFloatingText : public CachedBehaviour {
 public:
  float yMoveUpWorld = 0;  // how far it rises, in its parent's units
  float scaleAmount = 1;   // scale at the height of the pop
  float scaleDuration = 0;
  float moveUpDuration = 0;
  float fadeDuration = 0;
  KeyCurve curveMoveUp;  // the rise's shape on 0..1; its highest point starts the fall back
  KeyCurve curveScale;
  ETextFloatingAnimType animType = ETextFloatingAnimType::None;
  ember::Ref<ember::ui::Label> txtFloating;
  ember::Ref<ember::ui::CanvasGroup> canvasGroup;  // the own node's when left out
  float receiveSizeBoss = 0;                       // font size added over a boss

  void Activate(ember::Vec2 position);
  void ActivateMain(ember::Vec2 position);
  void SetTextInfo(const std::string& content);
  void SetTextInfo(const std::string& content, float fontSize, ember::Color color,
                   ember::ui::Alignment textAlignment);
  void SetTextInfo(const std::string& content, float fontSize, EnemyType type, ember::Color color,
                   ember::ui::Alignment textAlignment);
  // Throws std::out_of_range for Default and for a value outside the enumeration.
  void SetAnimType(ETextFloatingAnimType type);
  bool IsActive() const;

  // The first of 101 samples (t = 0, 0.01 ... 1) at which the curve is highest.
  static float PeakTime(const KeyCurve& curve);

 protected:
  void OnDisable() override { KillSequence(); }
  void OnDestroy() override { KillSequence(); }

 private:
  // The pop's shape: it grows by the scale curve and rises by the rise curve; from the turn (the rise's
  // highest point) it shrinks back to full size, rises half a unit further and fades. Each of those moves
  // holds its last value once it is over.
  struct Pop {
    float y0 = 0, top = 0;                             // where it starts, and the rise's top
    float amount = 1;                                  // scale at the height of the pop
    double turn = 0;                                   // seconds from the start to the rise's highest point
    double rise = 0, grow = 0, rise_on = 0, fade = 0;  // the moves' lengths, in seconds
    double length = 0;                                 // the whole pop's
  };
  void PlayPop();
  void PoseAt(float progress);  // 0 to 1 over the whole pop
  void KillSequence();
  // Moves the text as little as needed to keep all of it inside its parent's rectangle (the screen it pops
  // on) through the whole pop: its text at the pop's largest scale, and the rise above it.
  void KeepInside();
  void SetHeight(float y);  // in the world, x kept
  void MoveTo(ember::Vec2 world);
  void SetPopScale(float scale);

  // One tween drives the whole pop: it is started for every hit shown, so it is the one record a frame
  // advances rather than a sequence of five.
  ember::Tween anim_sequence_scale_and_fade_;
  Pop pop_;
  // The rise's peak, found once for the keys it was found for.
  std::vector<ember::Vec2> peak_keys_;
  float peak_ = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIFloatingText, CachedBehaviour, yMoveUpWorld, scaleAmount, scaleDuration, moveUpDuration,
           fadeDuration, curveMoveUp, curveScale, animType, receiveSizeBoss)
};

}  // namespace emberwall
