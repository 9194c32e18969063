// UIFloatingText is one number or word that pops over the battlefield (damage, critical hits, heals,
// coins, "Miss", buffs): it grows, rises, then shrinks back, rises a little further and fades, and switches
// itself off at the end, which frees it for its pool. The in-run floating-text screen places and fills it
// and asks for ScaleAndFade or ScaleAndFadeUp; the other looks leave the text as placed. The pop runs in
// game time: it stands still while the run is paused.
#pragma once

#include <string>
#include <vector>

#include "config/shared_enums.h"
#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/data/enum.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/cached_behaviour.h"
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
  void PlayPop();
  void KillSequence();
  void SetHeight(float y);  // in the world, x kept
  void SetPopScale(float scale);

  ember::Tween anim_sequence_scale_and_fade_;
  // The rise's peak, found once for the keys it was found for.
  std::vector<ember::Vec2> peak_keys_;
  float peak_ = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIFloatingText, CachedBehaviour, yMoveUpWorld, scaleAmount, scaleDuration, moveUpDuration,
           fadeDuration, curveMoveUp, curveScale, animType, receiveSizeBoss)
};

}  // namespace emberwall
