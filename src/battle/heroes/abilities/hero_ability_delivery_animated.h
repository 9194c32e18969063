// A delivery whose skeletal animation drives its hits: its start, its events and its completion. A pooled
// instance subscribes to its figure and registers its animations once (`AssignAnimationsOnce`), and reuse
// skips that step. Start and complete callbacks fire only for the animation played last, and a looping
// animation reports its completion once per play.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/hero_animation_controller.h"
#include "foundation/enum_table.h"

namespace ember::anim {
class Skeleton;
class TrackEntry;
struct EventData;
}  // namespace ember::anim

namespace emberwall {

// Played by their lower-case names.
EMBER_ENUM(EHeroAnimation, Attack = 0, Idle = 1, Skill = 2, Move = 3, Die = 4)

class HeroAbilityAnimation {
 public:
  HeroAbilityAnimation(std::string animation_name, std::function<void()> on_start,
                       std::function<void()> on_complete)
      : name(std::move(animation_name)), onStart(std::move(on_start)), onComplete(std::move(on_complete)) {}
  std::string name;
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

class HeroAbilityDeliveryAnimated : public HeroAbilityDelivery, public IAnimationListener {
 public:
  HeroAbilityDeliveryAnimated();
  ~HeroAbilityDeliveryAnimated() override;

  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // optional
  std::function<void()> onAnimationStart, onAnimationComplete;

  using HeroAbilityDelivery::Init;
  // Subscribes to the figure's starts, events and completions.
  virtual void Init();
  // Registers the delivery's animations.
  virtual void AssignAnimation() {}
  // The subscription (Init) and the animations (AssignAnimation), the first time only; a reuse keeps both.
  void AssignAnimationsOnce();
  void RegisterAnimation(const std::string& name, std::function<void()> onStart,
                         std::function<void()> onComplete);
  HeroAbilityAnimation* GetAnimation(const std::string& name);
  void RegisterListener(const std::string& name, IAnimationListener* listener);
  // An unregistered name plays nothing.
  void PlayAnimation(const std::string& name, bool loop, float timeScale);
  void PlayAnimation(EHeroAnimation anim);
  void OnAnimationEvent(const std::string& eventName) override {}
  bool IsAssignedAnimation() const { return isAssignedAnimation; }
  void SetAssignedAnimation(bool value) { isAssignedAnimation = value; }
  const HeroAbilityAnimation* CurrentAnimation() const { return _currentAnimation; }

  void HandleAnimationStart(ember::anim::TrackEntry& entry);
  void HandleAnimationEvent(ember::anim::TrackEntry& entry, const ember::anim::EventData& data);
  virtual void HandleAnimationComplete(ember::anim::TrackEntry& entry);

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  bool isAssignedAnimation = false;
  std::map<std::string, std::unique_ptr<HeroAbilityAnimation>> _animationDictionary;
  std::map<std::string, std::vector<IAnimationListener*>> _listeners;
  HeroAbilityAnimation* _currentAnimation = nullptr;

  DESCRIBE(HeroAbilityDeliveryAnimated, HeroAbilityDelivery)
};

}  // namespace emberwall
