// The full-screen moment of a mythic summon: the hero's splash art between a front and a back effect, while
// the game runs slowed down. When the back effect ends the slow-down is lifted and the summon completes.
#pragma once

#include <functional>
#include <string>

#include "presentation/anim/skeleton_controller.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class UINotifyMythicHero final : public CachedBehaviour {
 public:
  static constexpr const char* ANIM_START = "start";
  static constexpr const char* ANIM_IDLE = "idle";
  static constexpr float kEffectSpeed = 1.4f;  // the effects' speed against real time

  ember::Ref<ember::ui::SkeletonGraphic> skeHero;
  ember::Ref<ember::ui::SkeletonGraphic> skeHeroF, skeHeroB;  // front and back effects
  ember::Ref<ember::Node> oUiHeroMaskRect;
  float gameSlowdownMultiplier = 5;

  void Setup(const std::string& id, std::function<void()> onAnimationComplete);
  void SetupTutorial(std::function<void()> onAnimationComplete);
  int TimeScaleModifierId() const { return timeScaleModifierId; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float BeginSlowdown(std::function<void()> onAnimationComplete);
  void PlayEffects(float divisor);
  void Finish();
  void ReleaseSlowdown();

  SkeletonController front_, back_;
  std::function<void()> onAnimationComplete;
  int timeScaleModifierId = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotifyMythicHero, CachedBehaviour, gameSlowdownMultiplier)
};

}  // namespace emberwall
