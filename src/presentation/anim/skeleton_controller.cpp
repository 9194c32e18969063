/*
 * Wraps a world skeleton or a screen graphic behind one set of calls and routes the state's start,
 * completion and event signals to the callbacks registered by name. Init() subscribes,
 * RegisterAnimation fills the map, and PlayAnimation keeps a copy of the chosen entry beside the
 * track entry it started. The three handlers act only on signals from that track entry. Clear()
 * undoes all of this, so an owner must call Init() and register again afterwards.
 */
#include "presentation/anim/skeleton_controller.h"

#include <algorithm>

#include "engine/anim/skeleton_instance.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "presentation/anim/figure_binding.h"

namespace emberwall {

SkeletonController::SkeletonController() : token_(std::make_shared<int>(0)) {}
SkeletonController::~SkeletonController() { Unsubscribe(); }
// A copy names the same figure but gets its own token, no subscription and no registered
// animations, because the original's listeners capture the original's `this`. It hears nothing
// until its own Init().
SkeletonController::SkeletonController(const SkeletonController& other)
    : skeletonGraphic(other.skeletonGraphic),
      skeletonAnimation(other.skeletonAnimation),
      token_(std::make_shared<int>(0)) {}
// Only the figure references are taken over; the subscription, token and registrations stay this
// controller's own until the next Init() or Clear().
SkeletonController& SkeletonController::operator=(const SkeletonController& other) {
  if (this != &other) {
    skeletonGraphic = other.skeletonGraphic;
    skeletonAnimation = other.skeletonAnimation;
  }
  return *this;
}

ember::anim::SkeletonInstance* SkeletonController::Skeleton() const {
  // A reference alone is not enough: a world skeleton without a rig falls through to the graphic.
  if (auto* world = skeletonAnimation.Get(); world && world->HasRig()) return &world->Instance();
  if (auto* graphic = skeletonGraphic.Get(); graphic && graphic->HasRig()) return &graphic->Instance();
  return nullptr;
}

ember::anim::AnimationState* SkeletonController::State() const {
  ember::anim::SkeletonInstance* instance = Skeleton();
  return instance ? &instance->State() : nullptr;
}

void SkeletonController::Init() {
  ember::anim::AnimationState* state = State();
  // Compared by address, so a figure whose state has been replaced is subscribed to afresh.
  if (state && state != subscribed_) {
    // Pooled owners call this at every set-up: one subscription, or each event would act twice.
    Unsubscribe();
    start_id_ = state->on_start.Add(token_, [this](ember::anim::TrackEntry& entry) { OnStart(entry); });
    complete_id_ =
        state->on_complete.Add(token_, [this](ember::anim::TrackEntry& entry) { OnComplete(entry); });
    event_id_ = state->on_event.Add(
        token_,
        [this](ember::anim::TrackEntry& entry, const ember::anim::EventData& data) { OnEvent(entry, data); });
    subscribed_ = state;
  }
  if (skeletonAnimation.Alive()) renderer_ = ember::Ref<ember::scene::WorldRenderer>(skeletonAnimation.Get());
}

void SkeletonController::Unsubscribe() {
  // Only from the state subscribed to, and only while it is still the figure's: a rig swap frees the old one.
  if (subscribed_ && subscribed_ == State()) {
    subscribed_->on_start.Remove(start_id_);
    subscribed_->on_complete.Remove(complete_id_);
    subscribed_->on_event.Remove(event_id_);
  }
  subscribed_ = nullptr;
}

void SkeletonController::RegisterAnimation(const std::string& name, std::function<void()> on_start,
                                           std::function<void()> on_complete,
                                           std::function<void(const std::string&)> on_event) {
  // try_emplace leaves an existing entry untouched, so giving a name new callbacks takes a Clear()
  // first. The name is passed twice: as the key and as the action's own name.
  animations_.try_emplace(name, name, std::move(on_start), std::move(on_complete), std::move(on_event));
}

void SkeletonController::PlayAnimation(const std::string& name, bool loop, int track, float time_scale) {
  ember::anim::AnimationState* state = State();
  if (!state) return;
  auto found = animations_.find(name);
  if (found == animations_.end()) {
    // The track is not stopped here; with no current entry, IsCurrent rejects whatever it still
    // reports.
    current_.reset();
    current_entry_.reset();
    return;
  }
  // Stored before the play: the state announces the start after its step, to the entry kept here.
  current_ = found->second;
  current_entry_ = state->SetAnimation(track, name, loop);
  if (current_entry_) current_entry_->SetTimeScale(time_scale);
}

void SkeletonController::StopAnimation(int track) {
  ember::anim::AnimationState* state = State();
  if (!state) return;
  if (track < 0) {
    state->ClearTracks();
  } else {
    state->ClearTrack(track);
  }
  // Forgotten whichever track was cleared, so the latest play's callbacks fall silent.
  current_.reset();
  current_entry_.reset();
}

void SkeletonController::SetSkin(const std::string& skin, bool reset_pose) {
  ember::anim::SkeletonInstance* instance = Skeleton();
  if (!instance) return;
  try {
    instance->SetSkin(skin);
  } catch (const std::exception&) {
    // Returns before the pose is touched, so a failed skin does not reset the figure.
    ember::LogWarning("Skin '" + skin + "' not found.");
    return;
  }
  if (reset_pose) {
    instance->SetToSetupPose();
    instance->Pose();
  }
  if (skeletonAnimation.Alive()) return;
  // A step of zero seconds updates the graphic without moving its animation on.
  if (auto* graphic = skeletonGraphic.Get()) graphic->Advance(0);
}

void SkeletonController::SetOrderLayer(int layer) {
  // Compared with the layer last asked for, which starts at 0 and outlives Clear(), not with the
  // figure's actual order.
  if (layer == current_layer_) return;
  current_layer_ = layer;
  // renderer_ is filled by Init(), so a world skeleton takes its order only after that call.
  if (auto* renderer = renderer_.Get(); renderer && skeletonAnimation.Alive()) {
    renderer->order = layer;
  } else if (auto* graphic = skeletonGraphic.Get()) {
    // Negative layers become 0 before the cast, since -1 as an unsigned index would be huge.
    graphic->GetNode().SetSiblingIndex(static_cast<std::size_t>(std::max(0, layer)));
  }
}

void SkeletonController::Clear() {
  if (ember::anim::AnimationState* state = State()) {
    // Listeners go before the tracks, so nothing the clearing raises reaches the owner.
    Unsubscribe();
    state->ClearTracks();
  }
  // Also needed when there is no state: the old pointer must not linger and pass for a
  // subscription at the next Init().
  subscribed_ = nullptr;
  animations_.clear();
  current_.reset();
  current_entry_.reset();
}

bool SkeletonController::IsCurrent(const ember::anim::TrackEntry& entry) const {
  // Matched by address rather than name, so an entry on another track playing the same clip does
  // not count.
  return current_ && current_entry_.get() == &entry;
}

// Each callback is copied out first: it may clear the controller or play again.
void SkeletonController::OnStart(ember::anim::TrackEntry& entry) {
  if (!IsCurrent(entry)) return;
  if (auto call = current_->onStart) call();
}

void SkeletonController::OnComplete(ember::anim::TrackEntry& entry) {
  if (!IsCurrent(entry)) return;
  if (auto call = current_->onComplete) call();
}

void SkeletonController::OnEvent(ember::anim::TrackEntry& entry, const ember::anim::EventData& data) {
  if (!IsCurrent(entry)) return;
  if (auto call = current_->onEvent) call(data.name);
}

void BindFigure(SkeletonController& controller, ember::Node& root) {
  const ember::anim::Skeleton* figure = controller.skeletonAnimation.Get();
  if (!figure || !figure->GetNode().IsDescendantOf(root))
    controller.skeletonAnimation = root.GetComponentInChildren<ember::anim::Skeleton>();
  // Comes after the reference is settled, because Init() subscribes to whichever figure the
  // controller names at that moment.
  controller.Init();
}

}  // namespace emberwall
