// The squash of a pressed button: down to 0.9 of its scale while held, a spring to 1.1 and back on release,
// in real time so a paused game's buttons still answer. With the interactable guard on, a button that
// cannot be pressed does not squash. Switched off mid-press it comes back at its own scale.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class ButtonAnimation final : public ember::Component {
 public:
  float scaleUpTarget = 1.1f;
  float scaleDownTarget = 0.9f;
  float scaleDuration = 0.1f;  // seconds of real time
  bool syncWithButtonInteractable = true;
  // Clicks the button once more at the end of the release spring. Off in every template: a click would be
  // heard and acted on twice.
  bool waitForAnimationToComplete = false;
  ember::Ref<ember::Node> tfTarget;  // its own node when none is named
  bool hasOriginalScale = false;
  ember::Vec2 originalScale{1, 1};

  bool HasOriginalScale() const { return hasOriginalScale; }
  // The object's pointer handlers; the game's button raises them, tests call them.
  void OnPointerDown();
  void OnPointerUp();
  ember::Vec2 OriginScale() const { return origin_scale_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetUp();
  bool Guarded() const;
  ember::Node& Target() const;

  ember::Tween down_, up_;
  ember::Vec2 origin_scale_{1, 1};
  bool initialised_ = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(ButtonAnimation, ember::Component, scaleUpTarget, scaleDownTarget, scaleDuration,
           syncWithButtonInteractable, waitForAnimationToComplete, hasOriginalScale, originalScale)
};

}  // namespace emberwall
