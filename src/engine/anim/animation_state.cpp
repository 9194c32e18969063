#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/clip_binding.h"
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
// Ended entries kept for reuse; a figure rarely has more than a couple ending at once.
constexpr std::size_t kSpareEntries = 4;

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

AnimationState::AnimationState(const RigData& rig, const ClipSet& clips,
                               std::shared_ptr<const ClipBindings> bindings)
    : rig_(rig), clips_(clips), bindings_(std::move(bindings)), alive_(std::make_shared<bool>(true)) {
  if (!bindings_) bindings_ = std::make_shared<const ClipBindings>(rig_, clips_);
}

AnimationState::~AnimationState() { *alive_ = false; }

void AnimationState::Prefetch() const {
  __builtin_prefetch(tracks_.data());
  __builtin_prefetch(base_.data());
  __builtin_prefetch(shown_.data());
}

bool AnimationState::HasClip(std::string_view clip) const { return clips_.Find(clip) != nullptr; }

AnimationState::EntryPtr AnimationState::Current(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)];
}

AnimationState::EntryPtr AnimationState::NewEntry(int track, std::string_view clip, bool loop) {
  if (track < 0) throw ContentError("rig " + rig_.name + ": track " + std::to_string(track) + " is below 0");
  EntryPtr entry = FreshEntry();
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
  }
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return entry;
}

AnimationState::EntryPtr AnimationState::FreshEntry() {
  for (std::size_t i = spare_.size(); i-- > 0;) {
    if (spare_[i].use_count() != 1) continue;  // a caller still holds it: it stays as it ended
    EntryPtr entry = std::move(spare_[i]);
    spare_.erase(spare_.begin() + static_cast<std::ptrdiff_t>(i));
    *entry = TrackEntry();
    return entry;
  }
  return std::make_shared<TrackEntry>();
}

void AnimationState::DropListeners(TrackEntry& entry) {
  entry.on_start.Clear();
  entry.on_event.Clear();
  entry.on_complete.Clear();
  entry.on_interrupt.Clear();
  entry.on_end.Clear();
}

void AnimationState::Retire(const EntryPtr& entry, long held_here) {
  // Nothing is raised on an ended entry again. When only this dispatch holds it, its listeners go now, as
  // they would have gone with it; one a caller keeps keeps them until it is used again.
  if (entry.use_count() == held_here) DropListeners(*entry);
  if (spare_.size() >= kSpareEntries) spare_.erase(spare_.begin());
  spare_.push_back(entry);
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
  // A step calls no listener, so the track's slot holds its current entry throughout and the entries are
  // walked without taking shares of them.
  EntryPtr& slot = tracks_[track];
  while (TrackEntry* current = slot.get()) {
    double scale = current->time_scale_;
    double now = current->track_time_;
    double end = now + dt * scale;
    TrackEntry* next = current->next_.get();
    if (!next || end < next->start_at_ - kTimeTolerance || (scale <= 0 && now < next->start_at_)) {
      StepMixing(*current, dt);
      StepEntry(slot, end);
      break;
    }
    // The queued entry takes over inside this step: play up to the switch, then hand it the rest.
    double at = std::max(next->start_at_, now);
    double used = scale > 0 ? (at - now) / scale : 0;
    StepMixing(*current, used);
    StepEntry(slot, at);
    dt = std::max(0.0, dt - used);
    EntryPtr taking = std::move(current->next_);
    Begin(taking, slot, false);  // the slot now holds `taking`
  }
  // An empty entry that has faded out what it replaced leaves the track empty.
  TrackEntry* current = slot.get();
  if (current && !current->clip_ && !current->next_ && !current->mixing_from_) {
    current->ended_ = true;
    notices_.push_back({Kind::kEnd, slot});
    slot.reset();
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
  if (notices_.empty()) return;
  dispatching_ = true;
  std::shared_ptr<bool> alive = alive_;
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    if (halted_ && halted_()) break;
    Notice notice = notices_[i];
    Guarded("animation listener", [&] { Send(notice); });
    if (!*alive) return;                                     // a listener destroyed the state
    if (notice.kind == Kind::kEnd) Retire(notice.entry, 2);  // held by `notice` and by notices_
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

const ClipBinding& AnimationState::BindingOf(const Clip& clip) const {
  return bindings_->At(static_cast<std::size_t>(&clip - clips_.clips.data()));
}

void AnimationState::SampleInto(const Shown& shown, std::vector<BonePose>& out) const {
  if (!shown.clip) return;
  float t = shown.time;
  const Clip& clip = *shown.clip;
  const ClipBinding& binding = BindingOf(clip);
  for (std::size_t k = 0; k < clip.bones.size(); ++k) {
    int i = binding.bone_index[k];
    if (i < 0) continue;
    const BoneTrack& track = clip.bones[k];
    BonePose& bone = out[static_cast<std::size_t>(i)];
    if (!track.rotate.Empty()) bone.rotate = track.rotate.Sample(t).x;
    if (!track.translate.Empty()) bone.translate = track.translate.Sample(t);
    if (!track.scale.Empty()) bone.scale = track.scale.Sample(t);
    if (!track.alpha.Empty()) bone.alpha = track.alpha.Sample(t).x;
  }
}

void AnimationState::Evaluate(const Shown* chain, std::size_t count, const std::vector<BonePose>& base,
                              std::size_t depth) {
  // scratch_[depth] = chain[depth] over `base` at its alpha, faded in over the entries after it.
  const Shown& entry = chain[depth];
  scratch_[depth] = base;
  std::vector<BonePose>& out = scratch_[depth];
  SampleInto(entry, out);
  float alpha = std::clamp(entry.alpha, 0.0f, 1.0f);
  if (alpha < 1) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Mix(base[i], out[i], alpha);
  }
  if (depth + 1 == count) return;
  Evaluate(chain, count, base, depth + 1);
  float w = entry.weight;
  std::vector<BonePose>& mixed = scratch_[depth];
  const std::vector<BonePose>& from = scratch_[depth + 1];
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = Mix(from[i], mixed[i], w);
}

void AnimationState::ApplySlots(const Shown& shown, Pose& pose, std::string_view skin) const {
  if (!shown.clip) return;
  const ClipBinding& binding = BindingOf(*shown.clip);
  if (binding.slot_parts.empty()) return;
  float t = shown.time;
  for (auto [s, b] : binding.slot_parts) {
    const SlotTrack& track = shown.clip->slots[static_cast<std::size_t>(s)];
    if (track.keys.empty() || t < track.keys.front().time) continue;
    auto next = std::upper_bound(track.keys.begin(), track.keys.end(), t,
                                 [](float time, const SlotKey& key) { return time < key.time; });
    const BoneData& bone = rig_.bones[static_cast<std::size_t>(b)];
    pose.visible[static_cast<std::size_t>(b)] =
        bone.name == (next - 1)->attachment && (bone.skin.empty() || bone.skin == skin);
  }
}

void AnimationState::ListShown(std::vector<Shown>& out) const {
  out.clear();
  for (std::size_t track = 0; track < tracks_.size(); ++track) {
    const TrackEntry* entry = tracks_[track].get();
    if (!entry || !entry->started_) continue;
    for (const TrackEntry* e = entry; e; e = e->mixing_from_.get())
      out.push_back({e->clip_, e->AnimationTime(), e->alpha_, e->MixWeight(), static_cast<int>(track)});
  }
}

void AnimationState::ApplyTrack(const Shown* chain, std::size_t count, Pose& pose, std::string_view skin) {
  if (count == 1 && chain[0].alpha >= 1) {
    // Alone and whole, as most are: Evaluate's result is the clip sampled over the pose, so sample
    // straight into it without the copies.
    SampleInto(chain[0], pose.local);
  } else {
    if (scratch_.size() < count) scratch_.resize(count);
    base_ = pose.local;
    Evaluate(chain, count, base_, 0);
    pose.local = scratch_[0];
  }
  // Oldest first, so that the newest entry's switches win.
  for (std::size_t i = count; i-- > 0;) ApplySlots(chain[i], pose, skin);
}

void AnimationState::Apply(const std::vector<Shown>& shown, Pose& pose, std::string_view skin) {
  for (std::size_t first = 0; first < shown.size();) {
    std::size_t last = first + 1;
    while (last < shown.size() && shown[last].track == shown[first].track) ++last;
    ApplyTrack(shown.data() + first, last - first, pose, skin);
    first = last;
  }
  pose.Compose(rig_);
}

void AnimationState::Apply(Pose& pose, std::string_view skin) {
  ListShown(shown_);
  Apply(shown_, pose, skin);
}

}  // namespace ember::anim
