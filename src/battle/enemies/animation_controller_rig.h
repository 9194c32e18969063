// The enemy animation controller of a skeletal body, the common case. Every callback is bound to the track
// entry its play started, so a later play on the same track silences it; a looping play never completes.
// A missing animation runs the completion at once, so an ability that waits on it never hangs.
#pragma once

#include <memory>
#include <string>

#include "battle/enemies/enemy_animation_controller.h"
#include "engine/async/cancellation.h"

namespace ember::anim {
class Skeleton;
}

namespace emberwall {

class AnimationControllerRig : public EnemyAnimationController {
 public:
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;

  ember::anim::Skeleton* SkeletonAnimation() const;
  bool HasAnimation(const std::string& name) const;

  void PlayAnimation(const std::string& animName, bool loop, float timeScale, int layerOrTrackIndex,
                     Callback onComplete = {}, Callback onStart = {}, EventCallback onEvent = {},
                     const std::string& eventName = {}) override;
  bool SetSkin(const std::string& skinName) override;
  // The clip's length in seconds at speed 1; 0 when the figure lacks it.
  float GetClipLength(const std::string& animName) override;
  void PlayAnimAttack(float timeScale, Callback onComplete) override;
  void PlayAnimIdle() override;
  void PlayAnimTakeHit() override;
  void PlayAnimDie() override;
  // A one-shot attack: each "hit" event of this play runs onHit, its completion onComplete.
  void PlayAnimationAttack(const std::string& animName, float timeScale, Callback onHit, Callback onComplete,
                           int layerOrTrackIndex = 0);

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnDestroy() override;
  void CancelLoop();
  // The play contract above on `figure`, this body's skeleton or another figure's; a figure without the
  // clip (or without a rig) completes at once.
  void PlayOnSkeleton(ember::anim::Skeleton* figure, const std::string& animName, bool loop, float timeScale,
                      int layerOrTrackIndex, Callback onComplete, Callback onStart, EventCallback onEvent,
                      const std::string& eventName);

  std::unique_ptr<ember::CancellationSource> loopAnimCts;

  DESCRIBE(AnimationControllerRig, EnemyAnimationController)
};

}  // namespace emberwall
