// The screen form of the skeleton wrapper, for reveals the player may skip: it matches callbacks by the
// animation's name rather than by its entry (a second entry of the same animation still reports), and adds
// restart from the setup pose, an instant first frame and a skip that completes the play once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animation_state.h"
#include "engine/core/object.h"
#include "engine/ui/skeleton_graphic.h"
#include "presentation/anim/skeleton_animation_action.h"

namespace emberwall {

class SkeletonControllerGraphic final {
 public:
  SkeletonControllerGraphic();
  ~SkeletonControllerGraphic();
  SkeletonControllerGraphic(const SkeletonControllerGraphic& other);
  SkeletonControllerGraphic& operator=(const SkeletonControllerGraphic& other);

  ember::Ref<ember::ui::SkeletonGraphic> skeletonAnimation;

  ember::ui::SkeletonGraphic* SkeletonAnimation() const { return skeletonAnimation.Get(); }
  void Init();
  void RegisterAnimation(const std::string& name, std::function<void()> on_start,
                         std::function<void()> on_complete, std::function<void(const std::string&)> on_event);
  void PlayAnimation(const std::string& name, bool loop = false, int track = 0, float time_scale = 1);
  // From the setup pose, with no cross-fade, showing its first frame in this frame.
  void RestartAnimation(const std::string& name, bool loop = false, int track = 0, float time_scale = 1);
  void PlayAnimationInstant(const std::string& name, bool loop = false, int track = 0);
  void SetOrderLayer(int layer);
  // Completes the current play once, when it is `name` on `track`, and clears the track.
  void SkipAnimation(const std::string& name, int track = 0);
  void SkipCurrent(int track = 0);
  // Tracks keep playing.
  void Clear();

  const SkeletonAnimationAction* CurrentAnimation() const { return current_ ? &*current_ : nullptr; }
  const ember::anim::AnimationState::EntryPtr& CurrentTrackEntry() const { return current_entry_; }

  DESCRIBE(SkeletonControllerGraphic, void, skeletonAnimation)

 private:
  ember::anim::AnimationState* State() const;
  bool IsCurrent(const ember::anim::TrackEntry& entry) const;
  void SubscribeComplete(ember::anim::AnimationState& state);
  void Unsubscribe();
  void ShowNow();

  std::map<std::string, SkeletonAnimationAction> animations_;
  std::optional<SkeletonAnimationAction> current_;
  ember::anim::AnimationState::EntryPtr current_entry_;
  int current_layer_ = 0;
  std::shared_ptr<int> token_;
  ember::anim::AnimationState* subscribed_ = nullptr;
  ember::ListenerId start_id_, complete_id_, event_id_;
};

}  // namespace emberwall
