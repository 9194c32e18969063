/*
 * Plays named animations on a UI skeleton and reports start, completion and events to the
 * callbacks registered under each name. Init attaches three listeners to the skeleton's animation
 * state, and PlayAnimation copies the registered action into current_, which those listeners
 * compare with the entry's name. Restart, instant play and skip build on the same current_ and
 * current_entry_ pair. Callbacks arrive once both RegisterAnimation and Init have run, and Init
 * has to run again when the graphic gets a different state.
 */
#include "presentation/anim/skeleton_controller_graphic.h"

#include <algorithm>

#include "engine/anim/skeleton_instance.h"
#include "engine/core/error.h"

namespace emberwall {

SkeletonControllerGraphic::SkeletonControllerGraphic() : token_(std::make_shared<int>(0)) {}
SkeletonControllerGraphic::~SkeletonControllerGraphic() { Unsubscribe(); }
// A copy shares the graphic reference but takes a fresh token, and starts with no registered
// animations, no current play and no subscription, so it needs its own Init.
SkeletonControllerGraphic::SkeletonControllerGraphic(const SkeletonControllerGraphic& other)
    : skeletonAnimation(other.skeletonAnimation), token_(std::make_shared<int>(0)) {}
SkeletonControllerGraphic& SkeletonControllerGraphic::operator=(const SkeletonControllerGraphic& other) {
  if (this != &other) skeletonAnimation = other.skeletonAnimation;
  return *this;
}

ember::anim::AnimationState* SkeletonControllerGraphic::State() const {
  auto* graphic = skeletonAnimation.Get();
  return graphic && graphic->HasRig() ? &graphic->Instance().State() : nullptr;
}

void SkeletonControllerGraphic::Init() {
  ember::anim::AnimationState* state = State();
  // Calling Init again on the same state does nothing, which keeps each callback from being
  // reported twice.
  if (!state || state == subscribed_) return;
  Unsubscribe();
  start_id_ = state->on_start.Add(token_, [this](ember::anim::TrackEntry& entry) {
    if (!IsCurrent(entry)) return;
    // The callback is copied out first because it may play another animation, which replaces
    // current_ while the call is still running.
    if (auto call = current_->onStart) call();
  });
  event_id_ =
      state->on_event.Add(token_, [this](ember::anim::TrackEntry& entry, const ember::anim::EventData& data) {
        if (!IsCurrent(entry)) return;
        if (auto call = current_->onEvent) call(data.name);
      });
  SubscribeComplete(*state);
  subscribed_ = state;
}

void SkeletonControllerGraphic::SubscribeComplete(ember::anim::AnimationState& state) {
  complete_id_ = state.on_complete.Add(token_, [this](ember::anim::TrackEntry& entry) {
    if (!IsCurrent(entry)) return;
    if (auto call = current_->onComplete) call();
  });
}

void SkeletonControllerGraphic::Unsubscribe() {
  // The stored pointer is only compared until it matches the graphic's present state. After the
  // graphic or its rig has changed, the old state may be gone, so it is forgotten without being
  // dereferenced.
  if (subscribed_ && subscribed_ == State()) {
    subscribed_->on_start.Remove(start_id_);
    subscribed_->on_complete.Remove(complete_id_);
    subscribed_->on_event.Remove(event_id_);
  }
  subscribed_ = nullptr;
}

bool SkeletonControllerGraphic::IsCurrent(const ember::anim::TrackEntry& entry) const {
  return current_ && entry.Name() == current_->name;
}

void SkeletonControllerGraphic::RegisterAnimation(const std::string& name, std::function<void()> on_start,
                                                  std::function<void()> on_complete,
                                                  std::function<void(const std::string&)> on_event) {
  // The first registration of a name wins: try_emplace leaves an existing entry and its callbacks
  // unchanged.
  animations_.try_emplace(name, name, std::move(on_start), std::move(on_complete), std::move(on_event));
}

void SkeletonControllerGraphic::PlayAnimation(const std::string& name, bool loop, int track,
                                              float time_scale) {
  auto found = animations_.find(name);
  ember::anim::AnimationState* state = State();
  // An unknown name or a missing rig forgets the current play but leaves the track itself alone.
  // Whatever still runs there no longer reports, since IsCurrent needs a current_.
  if (found == animations_.end() || !state) {
    current_.reset();
    current_entry_.reset();
    return;
  }
  // Set before SetAnimation, so a start event raised inside that call already matches the new
  // name.
  current_ = found->second;
  current_entry_ = state->SetAnimation(track, name, loop);
  if (current_entry_) current_entry_->SetTimeScale(time_scale);
}

void SkeletonControllerGraphic::ShowNow() {
  // A zero step applies the pose in this frame without moving the animation's time forward.
  if (auto* graphic = skeletonAnimation.Get(); graphic && graphic->HasRig()) graphic->Advance(0);
}

void SkeletonControllerGraphic::RestartAnimation(const std::string& name, bool loop, int track,
                                                 float time_scale) {
  ember::anim::AnimationState* state = State();
  // The track and pose are reset just for a play that can follow; an unregistered name leaves the
  // figure as it stands.
  if (state && animations_.contains(name)) {
    state->ClearTrack(track);
    skeletonAnimation->Instance().SetToSetupPose();
  }
  PlayAnimation(name, loop, track, time_scale);
  if (!current_) return;  // no such animation, or no skeleton: nothing plays
  if (current_entry_) {
    current_entry_->SetMixDuration(0);
    current_entry_->SetTrackTime(0);
  }
  ShowNow();
}

void SkeletonControllerGraphic::PlayAnimationInstant(const std::string& name, bool loop, int track) {
  PlayAnimation(name, loop, track, 1);
  if (current_entry_) {
    current_entry_->SetTrackTime(0);
    current_entry_->SetMixDuration(0);
  }
  ShowNow();
}

void SkeletonControllerGraphic::SetOrderLayer(int layer) {
  if (layer == current_layer_) return;
  current_layer_ = layer;
  if (auto* graphic = skeletonAnimation.Get())
    graphic->GetNode().SetSiblingIndex(static_cast<std::size_t>(std::max(0, layer)));
}

void SkeletonControllerGraphic::SkipAnimation(const std::string& name, int track) {
  ember::anim::AnimationState* state = State();
  if (!state) return;
  // Name and track must both match: with "open" current on track 0, a skip of "open" on track 1
  // changes nothing and calls nothing.
  if (!current_ || !current_entry_ || current_->name != name || current_entry_->Track() != track) return;
  // The completion is called here, once; the cleared track's own end must not call it again.
  if (subscribed_ == state) state->on_complete.Remove(complete_id_);
  auto call = current_->onComplete;
  // A throwing callback gets the same clean-up as a normal return, so the track is cleared and the
  // completion listener is back before the exception goes on.
  try {
    if (call) call();
  } catch (...) {
    state->ClearTrack(track);
    current_.reset();
    current_entry_.reset();
    if (subscribed_ == state) SubscribeComplete(*state);
    throw;
  }
  state->ClearTrack(track);
  current_.reset();
  current_entry_.reset();
  if (subscribed_ == state) SubscribeComplete(*state);
}

void SkeletonControllerGraphic::SkipCurrent(int track) {
  // The name is passed as a copy because SkipAnimation resets current_, which owns the original.
  if (current_) SkipAnimation(std::string(current_->name), track);
}

void SkeletonControllerGraphic::Clear() {
  Unsubscribe();
  animations_.clear();
  current_.reset();
  current_entry_.reset();
}

}  // namespace emberwall
