// What a rig is playing: tracks of entries, each entry a clip with its own time, speed, loop and cross-fade
// from the entry it replaced. Higher tracks lay their keyed bones over lower ones (an upper-body attack over
// a walk). Updating steps every track by dt and records what happened (starts, events, loop completions,
// interruptions, ends); the notifications go out only after the whole step, so a listener may play, clear or
// throw the whole figure away without pulling the ground from under the step. Events come from the clip's
// own time intervals, so no event is lost or repeated at any time scale or frame length.
//
// Ended entries that nobody else holds are used again for later plays, so a figure that changes animation
// often allocates nothing.
//
// Plain runtime: no nodes. A Skeleton component (world) or the UI's graphic drives one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_data.h"
#include "engine/core/event.h"

namespace ember::anim {

class AnimationState;
class ClipBindings;
struct ClipBinding;

// One play of a clip on a track. The state owns it; callers keep the shared_ptr to tune it or listen to it,
// and it stays valid (but inert) after it has ended: an entry is used again only once no caller holds it.
class TrackEntry {
 public:
  const std::string& Name() const { return name_; }  // empty for the empty animation
  const Clip* GetClip() const { return clip_; }
  int Track() const { return track_; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Multiplies the state's time scale for this entry.
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }
  // Seconds of cross-fade from the entry this one replaced; 0 cuts at once.
  float MixDuration() const { return mix_duration_; }
  void SetMixDuration(float seconds) { mix_duration_ = seconds; }
  // How much of this track's pose lies over the tracks below: 0..1.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Seconds of clip time since it started, loops unrolled.
  double TrackTime() const { return track_time_; }
  void SetTrackTime(double seconds) { track_time_ = seconds; }
  // The time within the clip that is shown: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;
  float Duration() const { return clip_ ? clip_->duration : 0; }
  // Queued: seconds past the previous entry's end at which it starts.
  double Delay() const { return delay_; }
  // The weight of this entry against the one it is fading from: 0 at the start of the mix, 1 when done.
  float MixWeight() const;
  // Until it started (queued), and after its end it no longer plays.
  bool IsPlaying() const { return started_ && !ended_; }
  bool HasEnded() const { return ended_; }

  // Listeners of this entry alone; the state's own run after them.
  Event<TrackEntry&> on_start;  // once, when it begins to play
  Event<TrackEntry&, const EventData&> on_event;
  Event<TrackEntry&> on_complete;   // at the end of every loop, or once at the end of a clip that does not
  Event<TrackEntry&> on_interrupt;  // another entry took its track (it may still fade out)
  Event<TrackEntry&> on_end;        // it will never be applied again

 private:
  friend class AnimationState;

  std::string name_;
  const Clip* clip_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  float time_scale_ = 1;
  float mix_duration_ = 0;
  float alpha_ = 1;
  double track_time_ = 0;
  double delay_ = 0;     // queued: seconds past the previous entry's end at which this one starts
  double start_at_ = 0;  // queued: the previous entry's track time at which this one starts
  float mix_time_ = 0;   // seconds since it began to replace mixing_from_
  bool fresh_ = true;    // no step yet: events at time 0 are still due
  bool started_ = false;
  bool ended_ = false;
  bool cut_ = false;  // replaced by a call: its pending events and completions are dropped
  std::shared_ptr<TrackEntry> mixing_from_;
  std::shared_ptr<TrackEntry> next_;  // queued after it
};

struct Pose;
class RigData;

class AnimationState {
 public:
  using EntryPtr = std::shared_ptr<TrackEntry>;

  // `rig` and `clips` must outlive the state. `bindings` are the clips' tables for this rig, shared by every
  // copy of a figure; without them the state works them out for itself.
  AnimationState(const RigData& rig, const ClipSet& clips,
                 std::shared_ptr<const ClipBindings> bindings = nullptr);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Plays a clip on a track now, replacing what plays there (which fades out over the new entry's mix
  // duration, the default mix unless changed) and dropping what was queued. Throws ContentError for a clip
  // the figure lacks.
  EntryPtr SetAnimation(int track, std::string_view clip, bool loop);
  // Queues a clip after the last entry of a track: it starts `delay` seconds after that entry's end (the end
  // of the loop in progress for a looping one); a negative delay starts it earlier, overlapping the mix. On
  // an empty track it starts after `delay`.
  EntryPtr AddAnimation(int track, std::string_view clip, bool loop, float delay = 0);
  // Fades the track out to the tracks below (or the setup pose) over `mix` seconds, then leaves it empty.
  EntryPtr SetEmptyAnimation(int track, float mix);
  // Stops a track at once: its entries end, and the pose falls back to what lies below.
  void ClearTrack(int track);
  void ClearTracks();
  // The entry that plays on a track, or null.
  EntryPtr Current(int track) const;
  bool HasClip(std::string_view clip) const;

  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }
  float DefaultMix() const { return default_mix_; }
  void SetDefaultMix(float seconds) { default_mix_ = seconds; }

  // Steps every track by `dt` seconds, then sends the notifications it gathered, in order.
  void Update(double dt);
  // Starts loading the buffers the next step reads (a crowd's animation loop asks a figure or two ahead).
  void Prefetch() const;
  // Writes the tracks' pose over `pose` (which holds the setup pose and slot choices) and composes it. A
  // slot a clip switches shows only parts of `skin` and of every skin.
  void Apply(Pose& pose, std::string_view skin = {});

  // What Apply shows, entry by entry (each track's current one, then those it fades from, track by track):
  // the clip (null for the empty animation), the time within it, its alpha and its mix weight. The pose is
  // made of these alone, so equal lists give equal poses over the same setup pose and skin.
  struct Shown {
    const Clip* clip;
    float time;
    float alpha;
    float weight;
    int track;
    bool operator==(const Shown&) const = default;
  };
  void ListShown(std::vector<Shown>& out) const;
  // Apply for a list ListShown gave.
  void Apply(const std::vector<Shown>& shown, Pose& pose, std::string_view skin = {});

  // The state's listeners, after the entry's own.
  Event<TrackEntry&> on_start;
  Event<TrackEntry&, const EventData&> on_event;
  Event<TrackEntry&> on_complete;
  Event<TrackEntry&> on_interrupt;
  Event<TrackEntry&> on_end;

  // Asked before each notification: true stops the dispatch (its owner was destroyed by a listener).
  void SetHaltWhen(std::function<bool()> halted) { halted_ = std::move(halted); }
  // True while notifications go out. An entry's listener may destroy the state; one of the state's own
  // listeners must not (its event is still running), so owners hand the state over for later instead.
  bool Dispatching() const { return dispatching_; }

 private:
  enum class Kind : std::uint8_t { kStart, kEvent, kComplete, kInterrupt, kEnd };
  struct Notice {
    Kind kind;
    EntryPtr entry;
    const EventData* event = nullptr;
  };

  EntryPtr NewEntry(int track, std::string_view clip, bool loop);
  // An ended entry that only the state still holds, cleared for a new play; else a new one.
  EntryPtr FreshEntry();
  // Keeps an entry that has just ended for reuse; `held_here` is how many shares of it the caller has.
  void Retire(const EntryPtr& entry, long held_here);
  static void DropListeners(TrackEntry& entry);
  void Replace(int track, EntryPtr entry);
  void Begin(const EntryPtr& entry, EntryPtr previous, bool cut);
  void EndChain(const EntryPtr& entry, bool cut);
  void DropQueue(TrackEntry& entry);
  void StepTrack(std::size_t track, double dt);
  void StepEntry(const EntryPtr& entry, double until);
  void StepMixing(TrackEntry& entry, double dt);
  static double StartPoint(const TrackEntry& previous, double delay);
  void Dispatch();
  void Send(const Notice& notice);
  const ClipBinding& BindingOf(const Clip& clip) const;
  // One track's entries, newest first, over the pose so far.
  void ApplyTrack(const Shown* chain, std::size_t count, Pose& pose, std::string_view skin);
  void Evaluate(const Shown* chain, std::size_t count, const std::vector<BonePose>& base, std::size_t depth);
  void SampleInto(const Shown& shown, std::vector<BonePose>& out) const;
  void ApplySlots(const Shown& shown, Pose& pose, std::string_view skin) const;

  const RigData& rig_;
  const ClipSet& clips_;
  std::shared_ptr<const ClipBindings> bindings_;
  std::vector<EntryPtr> tracks_;
  std::vector<EntryPtr> spare_;  // ended entries, for reuse once nobody else holds them
  std::vector<Notice> notices_;
  bool dispatching_ = false;
  float time_scale_ = 1;
  float default_mix_ = 0;
  std::function<bool()> halted_;
  std::shared_ptr<bool> alive_;
  // Scratch poses per mixing depth, reused so that a steady frame allocates nothing.
  std::vector<std::vector<BonePose>> scratch_;
  std::vector<BonePose> base_;
  std::vector<const EventData*> found_;
  std::vector<Shown> shown_;
};

}  // namespace ember::anim
