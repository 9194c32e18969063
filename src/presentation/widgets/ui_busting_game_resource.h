// UIBustingGameResource is one icon of a reward burst: it springs out of a start point to a random spot
// within `radius` UI units while scaling up, then flies to where its resource is counted (the resource bar, a
// tab) or, where nothing counts it, fades out in place. It is pooled: a hidden icon is free, and switching it
// off kills its tweens without finishing them.
#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/ui/graphic.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIBustingGameResource : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgResource;
  float moveDuration = 0.6f;   // seconds, before a random extra of up to 0.5 s
  float floatDuration = 0.4f;  // seconds
  float radius = 275;          // UI units
  float scaleUpAmount = 1.4f;
  std::string easeMove = "in-quad";

  // Burst, then flight to `target` (world positions); `onArrive` may be empty.
  void Setup(EResourceType type, ember::Vec2 start, ember::Vec2 target, std::function<void()> onArrive);
  // Burst, then a fade-out where the burst ended.
  void SetupFade(EResourceType type, ember::Vec2 start, std::function<void()> onDone);
  void StopTweens();
  void ReturnToPool();
  bool IsFlying() const { return tween_move_.Active(); }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The burst leg and the start of the second leg; `second` is added by the caller.
  ember::Sequence Begin(EResourceType type, ember::Vec2 start, double& second_leg);

  ember::Tween tween_move_;
  ember::Tween tween_scale_;

  DESCRIBE(UIBustingGameResource, CachedBehaviour, imgResource, moveDuration, floatDuration, radius,
           scaleUpAmount, easeMove)
};

}  // namespace emberwall
