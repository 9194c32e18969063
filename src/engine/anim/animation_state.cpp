#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/rig_data.h"
#include "engine/core/error.h"

namespace ember::anim {
namespace {

// A clip this short cannot loop: it would wrap without end in one step.
constexpr double kShortestLoop = 1e-4;
// A fresh entry's first step starts just before 0, so that events at time 0 fire once.
constexpr double kBeforeStart = -1e-9;
// Times closer than this count as equal, so that sums of frame lengths meet the delays they add up to.
constexpr double kTimeTolerance = 1e-6;

BonePose Mix(const BonePose& a, const BonePose& b, float t) {
  BonePose out;
  out.translate = a.translate + (b.translate - a.translate) * t;
  out.rotate = a.rotate + (b.rotate - a.rotate) * t;
  out.scale = a.scale + (b.scale - a.scale) * t;
  out.alpha = a.alpha + (b.alpha - a.alpha) * t;
  return out;
}

}  // namespace

float TrackEntry::AnimationTime() const {
  if (!clip_) return 0;
  double d = clip_->duration;
  if (loop_ && d > kShortestLoop) {
    double t = std::fmod(track_time_, d);
    return static_cast<float>(t < 0 ? t + d : t);
  }
  return static_cast<float>(std::clamp(track_time_, 0.0, d));
}

float TrackEntry::MixWeight() const {
  if (!mixing_from_ || mix_duration_ <= 0) return 1;
  return std::clamp(mix_time_ / mix_duration_, 0.0f, 1.0f);
}

AnimationState::AnimationState(const RigData& rig, const ClipSet& clips)
    : rig_(rig), clips_(clips), alive_(std::make_shared<bool>(true)) {}

AnimationState::~AnimationState() { *alive_ = false; }

bool AnimationState::HasClip(std::string_view clip) const { return clips_.Find(clip) != nullptr; }

AnimationState::EntryPtr AnimationState::Current(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)];
}

AnimationState::EntryPtr AnimationState::NewEntry(int track, std::string_view clip, bool loop) {
  if (track < 0) throw ContentError("rig " + rig_.name + ": track " + std::to_string(track) + " is below 0");
  auto entry = std::make_shared<TrackEntry>();
  entry->track_ = track;
  entry->loop_ = loop;
  entry->mix_duration_ = default_mix_;
  if (!clip.empty()) {
    const Clip* found = clips_.Find(clip);
    if (!found) {
      std::string names;
      for (const Clip& c : clips_.clips) names += (names.empty() ? "" : ", ") + c.name;
      throw ContentError("rig " + rig_.name + ": no clip '" + std::string(clip) + "' (it has: " + names +
                         ")");
    }
    entry->clip_ = found;
    entry->name_ = found->name;
    entry->bone_index_.reserve(found->bones.size());
    for (const BoneTrack& bone : found->bones) entry->bone_index_.push_back(rig_.Find(bone.bone));
    for (std::size_t s = 0; s < found->slots.size(); ++s) {
      for (std::size_t b = 0; b < rig_.bones.size(); ++b) {
        if (rig_.bones[b].slot == found->slots[s].slot)
          entry->slot_parts_.emplace_back(static_cast<int>(s), static_cast<int>(b));
      }
    }
  }
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return entry;
}

void AnimationState::DropQueue(TrackEntry& entry) {
  // Queued entries never started, so they only end.
  EntryPtr next = std::move(entry.next_);
  while (next) {
    next->ended_ = true;
    notices_.push_back({Kind::kEnd, next});
    next = std::move(next->next_);
  }
}

void AnimationState::EndChain(const EntryPtr& entry, bool cut) {
  // The entry and everything it still fades out from end now.
  for (EntryPtr e = entry; e; e = e->mixing_from_) {
    if (cut) e->cut_ = true;
    if (e->ended_) continue;
    e->ended_ = true;
    notices_.push_back({Kind::kEnd, e});
  }
  entry->mixing_from_.reset();
}

void AnimationState::Begin(const EntryPtr& entry, EntryPtr previous, bool cut) {
  if (previous) {
    if (cut) previous->cut_ = true;
    notices_.push_back({Kind::kInterrupt, previous});
    // Kept even with no mix: the mix may still be set on the returned entry; the next step ends it.
    entry->mixing_from_ = std::move(previous);
    entry->mix_time_ = 0;
  }
  entry->started_ = true;
  notices_.push_back({Kind::kStart, entry});
  tracks_[static_cast<std::size_t>(entry->track_)] = entry;
}

void AnimationState::Replace(int track, EntryPtr entry) {
  EntryPtr old = std::move(tracks_[static_cast<std::size_t>(track)]);
  if (old) DropQueue(*old);
  Begin(entry, std::move(old), true);
}

AnimationState::EntryPtr AnimationState::SetAnimation(int track, std::string_view clip, bool loop) {
  EntryPtr entry = NewEntry(track, clip, loop);
  Replace(track, entry);
  return entry;
}

double AnimationState::StartPoint(const TrackEntry& previous, double delay) {
  double d = previous.Duration();
  double end = d;
  if (previous.loop_ && d > kShortestLoop && previous.track_time_ > 0)
    end = std::max(1.0, std::ceil(previous.track_time_ / d)) * d;
  return end + delay;
}

AnimationState::EntryPtr AnimationState::AddAnimation(int track, std::string_view clip, bool loop,
                                                      float delay) {
  EntryPtr entry = NewEntry(track, clip, loop);
  EntryPtr& slot = tracks_[static_cast<std::size_t>(track)];
  if (!slot) {
    if (delay <= 0) {
      Replace(track, entry);
      return entry;
    }
    // Nothing plays: an empty entry holds the track for the delay.
    EntryPtr wait = NewEntry(track, {}, false);
    wait->mix_duration_ = 0;
    Replace(track, wait);
  }
  TrackEntry* last = slot.get();
  while (last->next_) last = last->next_.get();
  entry->delay_ = delay;
  entry->start_at_ = StartPoint(*last, delay);
  last->next_ = entry;
  return entry;
}

AnimationState::EntryPtr AnimationState::SetEmptyAnimation(int track, float mix) {
  EntryPtr entry = NewEntry(track, {}, false);
  entry->mix_duration_ = mix;
  Replace(track, entry);
  return entry;
}

AnimationState::EntryPtr AnimationState::AddEmptyAnimation(int track, float mix, float delay) {
  EntryPtr entry = AddAnimation(track, {}, false, delay);
  entry->mix_duration_ = mix;
  return entry;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
  EntryPtr old = std::move(tracks_[static_cast<std::size_t>(track)]);
  if (!old) return;
  DropQueue(*old);
  old->cut_ = true;
  notices_.push_back({Kind::kInterrupt, old});
  EndChain(old, true);
}

void AnimationState::ClearTracks() {
  for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::StepEntry(const EntryPtr& entry, double until) {
  // Plays the entry from its track time up to `until`, gathering its events and loop ends in time order.
  double t0 = entry->fresh_ && entry->track_time_ <= 0 ? kBeforeStart : entry->track_time_;
  double t1 = until;
  entry->fresh_ = false;
  entry->track_time_ = std::max(entry->track_time_, until);
  const Clip* clip = entry->clip_;
  if (!clip || !(t1 > t0)) return;
  double d = clip->duration;
  auto gather = [&](double from, double to) {
    found_.clear();
    clip->EventsBetween(from, to, false, found_);
    for (const EventData* e : found_) notices_.push_back({Kind::kEvent, entry, e});
  };
  if (!entry->loop_ || d <= kShortestLoop) {
    gather(t0, std::min(t1, d));
    if (t0 < d && d <= t1) notices_.push_back({Kind::kComplete, entry});
    return;
  }
  // Loop k covers unwrapped time [k d, (k + 1) d]; its events are those of the clip in the part of it the
  // step covers, and its end is a completion. The end of one loop comes before the start of the next.
  auto first = static_cast<long long>(std::max(0.0, std::floor(t0 / d)));
  auto last = static_cast<long long>(std::floor(t1 / d));
  for (long long k = first; k <= last; ++k) {
    double start = static_cast<double>(k) * d;
    double from = t0 - start, to = std::min(t1 - start, d);
    if (to > from) gather(from, to);
    if (from < d && to >= d) notices_.push_back({Kind::kComplete, entry});
  }
}

void AnimationState::StepMixing(TrackEntry& entry, double dt) {
  for (TrackEntry* e = &entry; e->mixing_from_; e = e->mixing_from_.get()) {
    TrackEntry& from = *e->mixing_from_;
    from.track_time_ += dt * from.time_scale_;
    e->mix_time_ += static_cast<float>(dt);
    if (e->mix_time_ >= e->mix_duration_ - kTimeTolerance) {
      EntryPtr done = std::move(e->mixing_from_);
      EndChain(done, false);
      break;
    }
  }
}

void AnimationState::StepTrack(std::size_t track, double dt) {
  EntryPtr current = tracks_[track];
  while (current) {
    double scale = current->time_scale_;
    double now = current->track_time_;
    double end = now + dt * scale;
    EntryPtr next = current->next_;
    if (!next || end < next->start_at_ - kTimeTolerance || (scale <= 0 && now < next->start_at_)) {
      StepMixing(*current, dt);
      StepEntry(current, end);
      break;
    }
    // The queued entry takes over inside this step: play up to the switch, then hand it the rest.
    double at = std::max(next->start_at_, now);
    double used = scale > 0 ? (at - now) / scale : 0;
    StepMixing(*current, used);
    StepEntry(current, at);
    dt = std::max(0.0, dt - used);
    current->next_.reset();
    Begin(next, current, false);
    current = next;
  }
  // An empty entry that has faded out what it replaced leaves the track empty.
  if (current && !current->clip_ && !current->next_ && !current->mixing_from_) {
    current->ended_ = true;
    notices_.push_back({Kind::kEnd, current});
    tracks_[track].reset();
  }
}

void AnimationState::Update(double dt) {
  dt *= time_scale_;
  if (dt < 0) dt = 0;
  for (std::size_t track = 0; track < tracks_.size(); ++track) {
    if (tracks_[track]) StepTrack(track, dt);
  }
  Dispatch();
}

void AnimationState::Dispatch() {
  if (dispatching_) return;  // the outer dispatch sends what a listener's calls add
  dispatching_ = true;
  std::shared_ptr<bool> alive = alive_;
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    if (halted_ && halted_()) break;
    Notice notice = notices_[i];
    Guarded("animation listener", [&] { Send(notice); });
    if (!*alive) return;  // a listener destroyed the state
  }
  notices_.clear();
  dispatching_ = false;
}

void AnimationState::Send(const Notice& n) {
  TrackEntry& e = *n.entry;  // the notice holds the entry, so it outlives its listeners
  if ((n.kind == Kind::kEvent || n.kind == Kind::kComplete) && e.cut_) return;
  // An entry's listener may destroy the state: then the state's own listeners are gone too.
  std::shared_ptr<bool> alive = alive_;
  switch (n.kind) {
    case Kind::kStart:
      e.on_start(e);
      if (*alive) on_start(e);
      break;
    case Kind::kEvent:
      e.on_event(e, *n.event);
      if (*alive) on_event(e, *n.event);
      break;
    case Kind::kComplete:
      e.on_complete(e);
      if (*alive) on_complete(e);
      break;
    case Kind::kInterrupt:
      e.on_interrupt(e);
      if (*alive) on_interrupt(e);
      break;
    case Kind::kEnd:
      e.on_end(e);
      if (*alive) on_end(e);
      break;
  }
}

void AnimationState::SampleInto(const TrackEntry& entry, std::vector<BonePose>& out) const {
  if (!entry.clip_) return;
  float t = entry.AnimationTime();
  const Clip& clip = *entry.clip_;
  for (std::size_t k = 0; k < clip.bones.size(); ++k) {
    int i = entry.bone_index_[k];
    if (i < 0) continue;
    const BoneTrack& track = clip.bones[k];
    BonePose& bone = out[static_cast<std::size_t>(i)];
    if (!track.rotate.Empty()) bone.rotate = track.rotate.Sample(t).x;
    if (!track.translate.Empty()) bone.translate = track.translate.Sample(t);
    if (!track.scale.Empty()) bone.scale = track.scale.Sample(t);
    if (!track.alpha.Empty()) bone.alpha = track.alpha.Sample(t).x;
  }
}

void AnimationState::Evaluate(const TrackEntry& entry, const std::vector<BonePose>& base, std::size_t depth) {
  // scratch_[depth] = the entry over `base` at its alpha, faded in over what it replaced.
  scratch_[depth] = base;
  std::vector<BonePose>& out = scratch_[depth];
  SampleInto(entry, out);
  float alpha = std::clamp(entry.alpha_, 0.0f, 1.0f);
  if (alpha < 1) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Mix(base[i], out[i], alpha);
  }
  if (!entry.mixing_from_) return;
  Evaluate(*entry.mixing_from_, base, depth + 1);
  float w = entry.MixWeight();
  std::vector<BonePose>& mixed = scratch_[depth];
  const std::vector<BonePose>& from = scratch_[depth + 1];
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = Mix(from[i], mixed[i], w);
}

void AnimationState::ApplySlots(const TrackEntry& entry, Pose& pose, std::string_view skin) const {
  // Oldest first, so that the newest entry's switches win.
  if (entry.mixing_from_) ApplySlots(*entry.mixing_from_, pose, skin);
  if (!entry.clip_ || entry.slot_parts_.empty()) return;
  float t = entry.AnimationTime();
  for (auto [s, b] : entry.slot_parts_) {
    const SlotTrack& track = entry.clip_->slots[static_cast<std::size_t>(s)];
    if (track.keys.empty() || t < track.keys.front().time) continue;
    auto next = std::upper_bound(track.keys.begin(), track.keys.end(), t,
                                 [](float time, const SlotKey& key) { return time < key.time; });
    const BoneData& bone = rig_.bones[static_cast<std::size_t>(b)];
    pose.visible[static_cast<std::size_t>(b)] =
        bone.name == (next - 1)->attachment && (bone.skin.empty() || bone.skin == skin);
  }
}

void AnimationState::Apply(Pose& pose, std::string_view skin) {
  for (const EntryPtr& entry : tracks_) {
    if (!entry || !entry->started_) continue;
    if (!entry->mixing_from_ && entry->alpha_ >= 1) {
      // Alone and whole, as most are: Evaluate's result is the clip sampled over the pose, so sample
      // straight into it without the copies.
      SampleInto(*entry, pose.local);
    } else {
      std::size_t depth = 1;
      for (const TrackEntry* e = entry.get(); e->mixing_from_; e = e->mixing_from_.get()) ++depth;
      if (scratch_.size() < depth) scratch_.resize(depth);
      base_ = pose.local;
      Evaluate(*entry, base_, 0);
      pose.local = scratch_[0];
    }
    ApplySlots(*entry, pose, skin);
  }
  pose.Compose(rig_);
}

}  // namespace ember::anim
