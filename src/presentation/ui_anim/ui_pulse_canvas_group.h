// A group that breathes: its alpha runs between two values without end, in real time, so a paused game's
// "tap to continue" still pulses. Switched off, the group is left fully shown.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/ui/canvas.h"

namespace emberwall {

class UIPulseCanvasGroup final : public ember::Component {
 public:
  ember::Ref<ember::ui::CanvasGroup> group;  // the node's own, added when it has none
  float fromAlpha = 1;
  float toAlpha = 0.5f;
  float duration = 0.35f;  // seconds of real time, one way

  // Plays again when it is on.
  void Restart();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Play();
  ember::Tween tween_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIPulseCanvasGroup, ember::Component, fromAlpha, toAlpha, duration)
};

}  // namespace emberwall
