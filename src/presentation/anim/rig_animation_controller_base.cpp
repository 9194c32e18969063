#include "presentation/anim/rig_animation_controller_base.h"

namespace emberwall {

void RigAnimationControllerBase::SetCallBackOnEndAnim(const std::string& animName,
                                                      std::function<void()> callback) {
  end_callbacks_[animName] = std::move(callback);
}

bool RigAnimationControllerBase::BeginPlay(const std::string& animationRef, bool forcePlay,
                                           std::function<void()> onAnimComplete) {
  if (animationRef.empty()) return false;
  if (!forcePlay && CurrentAnimName == animationRef) return false;
  SetCallBackOnEndAnim(animationRef, std::move(onAnimComplete));  // an empty one clears the earlier
  return true;
}

void RigAnimationControllerBase::OnEndAnim(ember::anim::TrackEntry& entry) {
  auto found = end_callbacks_.find(entry.Name());
  if (found == end_callbacks_.end() || !found->second) return;
  // A copy: the callback may play again, which replaces the stored one.
  std::function<void()> callback = found->second;
  callback();
}

}  // namespace emberwall
