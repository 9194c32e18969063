// The squash of a pressed toggle, as a button's, with a toggle's own rules: its target and scale are fixed
// on its first frame, a press and a release each replace only their own spring, and switched off it keeps
// the scale it had.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class ToggleAnimation final : public ember::Component {
 public:
  float scaleUpTarget = 1.1f;
  float scaleDownTarget = 0.9f;
  float scaleDuration = 0.1f;  // seconds of real time
  bool syncWithToggleInteractable = true;
  // Flips the toggle at the end of the release spring. Off in every template: it would flip twice.
  bool waitForAnimationToComplete = false;
  ember::Ref<ember::Node> tfTarget;
  bool hasOriginalScale = false;
  ember::Vec2 originalScale{1, 1};

  bool HasOriginalScale() const { return hasOriginalScale; }
  void OnPointerDown();
  void OnPointerUp();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ember::Node& Target() const;
  bool Guarded() const;

  ember::Tween down_, up_;
  ember::Vec2 origin_scale_{1, 1};

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(ToggleAnimation, ember::Component, scaleUpTarget, scaleDownTarget, scaleDuration,
           syncWithToggleInteractable, waitForAnimationToComplete, hasOriginalScale, originalScale)
};

}  // namespace emberwall
