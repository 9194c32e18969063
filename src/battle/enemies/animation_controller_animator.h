// The enemy animation controller of a body drawn with sprites and moved by a clip animator rather than a
// rig: each named play is a state of the animator, at the play's time scale. The animator has no track
// entries, so a play cannot tell when it was replaced: a completion runs after the clip's length at that
// speed (at once for a looping play, a missing state or a switched-off body), and only within the enemy's
// life that asked for it.
#pragma once

#include <cstdint>
#include <string>

#include "battle/enemies/enemy_animation_controller.h"

namespace ember::anim {
class Animator;
}
namespace ember::scene {
class SpriteRenderer;
}

namespace emberwall {

class EventAnimator;

class AnimationControllerAnimator : public EnemyAnimationController {
 public:
  static constexpr float kMinSpeed = 0.0001f;
  static constexpr float kCrossFade = 0.1f;  // of the new state's length

  ember::Ref<ember::anim::Animator> animator;               // unset: the first at or below this node
  ember::Ref<ember::scene::SpriteRenderer> spriteRenderer;  // optional: the body's picture
  bool isEventAnimator = false;
  ember::Ref<EventAnimator> eventAnimator;  // optional: the methods the body's clip events call

  void PlayAnimation(const std::string& animName, bool loop, float timeScale, int layerOrTrackIndex,
                     Callback onComplete = {}, Callback onStart = {}, EventCallback onEvent = {},
                     const std::string& eventName = {}) override;
  bool TryPlayAnimSpawn(float timeScale, Callback onComplete) override;
  // The state's length in seconds at speed 1; 0 when there is none of that name.
  float GetClipLength(const std::string& animName) override;
  bool HasClip(const std::string& name) const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  // The animator can play now: it exists, has states, and it and its node are switched on.
  bool CanPlay() const;
  ember::Task<void> CompleteAfter(float seconds, Callback onComplete, std::uint32_t life);

  DESCRIBE(AnimationControllerAnimator, EnemyAnimationController, isEventAnimator)
};

}  // namespace emberwall
