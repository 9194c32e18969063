// One flying coin or spirit icon of the gameplay screen: it bursts out from where the resource was won,
// floats a moment, then flies to its counter, shrinking back to its size, and switches itself off there,
// which hands it back to its pool.
#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Image;
}

namespace emberwall {

class UIInGameResource final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgResource;
  float moveDuration = 0.45f;
  float floatDuration = 0.3f;
  float radius = 275;  // how far the burst throws it, in UI pixels
  float scaleUpAmount = 1.4f;
  ember::Ease easeMove = ember::Ease::InQuad;

  // Positions in UI space; `action` runs on arrival.
  void Setup(EInGameResourceType resource, ember::Vec2 position, ember::Vec2 targetPosition,
             std::function<void()> action);

 protected:
  void OnDisable() override { _tweenMove.Kill(); }
  void OnDestroy() override { _tweenMove.Kill(); }

 private:
  ember::Tween _tweenMove;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameResource, CachedBehaviour, moveDuration, floatDuration, radius, scaleUpAmount)
};

}  // namespace emberwall
