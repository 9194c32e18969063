// Plays a hero's skeletal animations and turns their starts, completions and events into the hooks the
// hero abilities hang their timing on: an ability registers the animations it plays with start and
// complete callbacks and listens to an animation's events, so its delivery leaves at the moment an authored
// event fires. It also owns the hero's sorting order on the board, the rig's size and the cast-ultimate
// overlay.
//
// The first registration of a name wins. Start and complete callbacks fire only for the animation played
// last; events reach the listeners of whatever animation raised them. Playing an unregistered name plays
// nothing new and clears the current animation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/object.h"
#include "presentation/cached_behaviour.h"

namespace ember {
class Canvas;
}
namespace ember::anim {
class Skeleton;
}

namespace emberwall {

class HeroBase;

struct HeroAnimation {
  std::string name;
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

class IAnimationListener {
 public:
  virtual ~IAnimationListener() = default;
  virtual void OnAnimationEvent(const std::string& eventName) = 0;
};

class HeroAnimationController : public CachedBehaviour {
 public:
  static constexpr const char* STR_ANIM_CAST_ULT = "cast_ult";

  HeroAnimationController();
  ~HeroAnimationController() override;

  ember::Ref<ember::anim::Skeleton> skeletonAnimation;
  ember::Ref<ember::anim::Skeleton> saCastUltimate;  // optional overlay
  ember::Ref<ember::Node> canvas;                    // optional canvas node drawn behind the hero
  std::function<void()> onAnimationStart, onAnimationComplete;
  std::function<void(const std::string&)> onAnimationEvent;

  void SetOwner(HeroBase* hero);
  HeroBase* Owner() const;

  void RegisterAnimation(const std::string& animName, std::function<void()> onStart,
                         std::function<void()> onComplete);
  HeroAnimation* GetAnimation(const std::string& animName);
  void RegisterListener(const std::string& animName, IAnimationListener* listener);
  // A looping request for what already loops keeps it running; anything else restarts.
  void PlayAnimation(const std::string& animName, bool loop, float timeScale);
  void PlayAnimAttack(float scaleTime) { PlayAnimation("attack", false, scaleTime); }
  void PlayAnimSkill(float scaleTime) { PlayAnimation("skill", false, scaleTime); }
  void PlayAnimSkill2(float scaleTime) { PlayAnimation("skill2", false, scaleTime); }
  void PlayAnimUltimate() { PlayAnimation("ult", false, 1); }
  void PlayAnimIdle() { PlayAnimation("idle", true, 1); }
  void PlayAnimMove() { PlayAnimation("move", true, 1); }
  void PlayAnimCastUltimate();
  void EnableSkeletonAnimationCastUltimate(bool enable);
  // The owner's order = layer, the hero's figure = layer, the overlay and the canvas = layer - 1.
  void SetOrderLayer(int layer);
  int GetOrderLayer() const;
  static float GetScaleHeroRig(const HeroBase& hero);

  const HeroAnimation* CurrentAnimation() const { return _currentAnimation; }
  const std::string& CurrentAnimName() const { return _currentAnimName; }
  const ember::anim::AnimationState::EntryPtr& CurrentTrackEntry() const { return _currentTrackEntry; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Start() override;
  // Subscribes to the figure and the overlay, sizes the rig, registers "idle" and "move".
  virtual void StartUp();
  void HandleAnimationStart(ember::anim::TrackEntry& entry);
  void HandleAnimationComplete(ember::anim::TrackEntry& entry);
  void HandleAnimationEvent(ember::anim::TrackEntry& entry, const ember::anim::EventData& data);
  // Ends the cast of the ability whose clip plays now when `animName`, not one of its own, replaces it.
  void EndCastsCutShortBy(const std::string& animName);

  ember::Ref<HeroBase> owner;
  std::map<std::string, HeroAnimation> _animationDictionary;
  std::map<std::string, std::vector<IAnimationListener*>> _listeners;
  HeroAnimation* _currentAnimation = nullptr;
  ember::anim::AnimationState::EntryPtr _currentTrackEntry;
  std::string _currentAnimName;

  DESCRIBE(HeroAnimationController, CachedBehaviour)
};

// A controller whose start-up does nothing: for figures whose ability drives them alone.
class AbilityHeroAnimationController : public HeroAnimationController {
 protected:
  void StartUp() override {}
  DESCRIBE(AbilityHeroAnimationController, HeroAnimationController)
};

}  // namespace emberwall
