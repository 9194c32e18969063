// The one way deliveries, abilities and screens play a figure's animations and hear back: the owner
// registers the animations it plays with their callbacks, plays them by name, and is called only for the
// play it started last, matched by its track entry. It wraps a world skeleton or, when none is set, a screen
// skeleton graphic. It is a plain field of its owner, with no hooks of its own: the owner calls Init() and
// registers at every set-up (pooled owners too) and Clear() when it is released.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/ui/skeleton_graphic.h"
#include "presentation/anim/skeleton_animation_action.h"

namespace emberwall {

class SkeletonController final {
 public:
  SkeletonController();
  ~SkeletonController();
  SkeletonController(const SkeletonController& other);
  SkeletonController& operator=(const SkeletonController& other);

  ember::Ref<ember::ui::SkeletonGraphic> skeletonGraphic;  // used when no world skeleton is set
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;     // takes precedence

  bool IsAnimationNull() const { return !skeletonAnimation.Alive(); }
  bool IsGraphicNull() const { return !skeletonGraphic.Alive(); }
  bool IsGraphic() const { return skeletonGraphic.Alive(); }
  ember::anim::Skeleton* SkeletonAnimation() const { return skeletonAnimation.Get(); }
  ember::ui::SkeletonGraphic* SkeletonGraphic() const { return skeletonGraphic.Get(); }
  // The figure's instance and state: the world skeleton's, else the graphic's, else null.
  ember::anim::SkeletonInstance* Skeleton() const;
  ember::anim::AnimationState* State() const;

  // Subscribes to the state once, however often it is called.
  void Init();
  // A name already registered keeps its first callbacks.
  void RegisterAnimation(const std::string& name, std::function<void()> on_start,
                         std::function<void()> on_complete, std::function<void(const std::string&)> on_event);
  // An unregistered name plays nothing new and silences the callbacks of what still plays.
  void PlayAnimation(const std::string& name, bool loop = false, int track = 0, float time_scale = 1);
  // A negative track clears every track.
  void StopAnimation(int track = 0);
  // An unknown skin is a warning.
  void SetSkin(const std::string& skin, bool reset_pose = false);
  // The world skeleton's drawing order, or the graphic's place among its siblings.
  void SetOrderLayer(int layer);
  void Clear();

  const SkeletonAnimationAction* CurrentAnimation() const { return current_ ? &*current_ : nullptr; }
  const ember::anim::AnimationState::EntryPtr& CurrentTrackEntry() const { return current_entry_; }

  DESCRIBE(SkeletonController, void, skeletonGraphic, skeletonAnimation)

 private:
  void OnStart(ember::anim::TrackEntry& entry);
  void OnComplete(ember::anim::TrackEntry& entry);
  void OnEvent(ember::anim::TrackEntry& entry, const ember::anim::EventData& data);
  bool IsCurrent(const ember::anim::TrackEntry& entry) const;
  void Unsubscribe();

  std::map<std::string, SkeletonAnimationAction> animations_;
  std::optional<SkeletonAnimationAction> current_;
  ember::anim::AnimationState::EntryPtr current_entry_;
  ember::Ref<ember::scene::WorldRenderer> renderer_;
  int current_layer_ = 0;
  // Owns the listeners: they drop when the controller goes, and Clear removes them.
  std::shared_ptr<int> token_;
  ember::anim::AnimationState* subscribed_ = nullptr;
  ember::ListenerId start_id_, complete_id_, event_id_;
};

// One clip its owner registers: what the clip's completion and its events call on the owner, either left out.
template <class Owner>
struct OwnerClip {
  const char* name;
  void (Owner::*onComplete)() = nullptr;
  void (Owner::*onEvent)(const std::string&) = nullptr;
};

// Registers each clip with calls on `owner` that do nothing once it is gone: a delivery's start, loop and
// end.
template <class Owner>
void RegisterOwnerClips(SkeletonController& controller, Owner& owner,
                        std::initializer_list<std::type_identity_t<OwnerClip<Owner>>> clips) {
  ember::Ref<Owner> self(&owner);
  for (const OwnerClip<Owner>& clip : clips) {
    std::function<void()> complete;
    if (auto call = clip.onComplete)
      complete = [self, call] {
        if (Owner* alive = self.Get()) (alive->*call)();
      };
    std::function<void(const std::string&)> event;
    if (auto call = clip.onEvent)
      event = [self, call](const std::string& name) {
        if (Owner* alive = self.Get()) (alive->*call)(name);
      };
    controller.RegisterAnimation(clip.name, {}, std::move(complete), std::move(event));
  }
}

}  // namespace emberwall
