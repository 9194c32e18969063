/*
 * Turns clip JSON into Clip data, plays it on a rig as a Pose, and reports bad content by its
 * place in the file. Parse checks shape, times and field names as it reads and sorts the clips by
 * name; Merge lays a figure's clips over a plan's; CheckAgainst compares bone, slot and part names
 * with a rig. For a frame, Pose::Apply starts again from Setup, samples the tracks into local
 * values and visibility, and lets Compose derive the world transforms and alphas. It skips bones
 * it cannot find, so CheckAgainst is what reports wrong names.
 */
#include "engine/anim/clip_data.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/anim/rig_data.h"
#include "engine/core/error.h"
#include "engine/data/json.h"

namespace ember::anim {

namespace {

// An object's members by name, so tracks, slots and the first unknown field reported do not depend on the
// order a file lists them in.
std::vector<const Json::Member*> ByName(const Json& object) {
  // The pointers reach into object, which must outlive the returned list.
  std::vector<const Json::Member*> members;
  for (const Json::Member& member : object.AsObject()) members.push_back(&member);
  std::sort(members.begin(), members.end(),
            [](const Json::Member* a, const Json::Member* b) { return a->first < b->first; });
  return members;
}

// Carries the source's name and a path that grows with each /, so a failure can point to
// /clips/walk/bones/arm/rotate/2/0, the time of the third key. source is a reference, so the
// string must outlive the Place.
struct Place {
  const std::string& source;
  std::string pointer;

  Place operator/(const std::string& key) const { return {source, pointer + "/" + key}; }
  Place operator/(std::size_t index) const { return {source, pointer + "/" + std::to_string(index)}; }
  [[noreturn]] void Fail(const std::string& what) const {
    throw ContentError(source + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
  }
};

float Number(const Json& value, const Place& place) {
  if (!value.IsNumber()) place.Fail("expected a number");
  return static_cast<float>(value.AsDouble());
}

std::string String(const Json& value, const Place& place) {
  if (!value.IsString()) place.Fail("expected a string");
  return value.AsString();
}

const Json& Object(const Json& value, const Place& place) {
  if (!value.IsObject()) place.Fail("expected an object");
  return value;
}

Easing ParseEasing(const std::string& name, const Place& place) {
  if (name == "linear") return Easing::kLinear;
  if (name == "in") return Easing::kIn;
  if (name == "out") return Easing::kOut;
  if (name == "inout") return Easing::kInOut;
  if (name == "step") return Easing::kStep;
  place.Fail("unknown easing \"" + name + "\" (linear, in, out, inout or step)");
}

// Times must not go backwards and must lie within the clip.
float KeyTime(const Json& value, const Place& place, float previous, float duration) {
  float time = Number(value, place);
  if (time < 0 || time > duration) {
    place.Fail("time " + std::to_string(time) + " is outside the clip (0 to " + std::to_string(duration) +
               ")");
  }
  // Equal times are allowed: two keys at one time make a jump.
  if (time < previous) place.Fail("keys go back in time");
  return time;
}

// [time, v...] with `min_values` to `max_values` numbers and an optional easing name last.
Channel ParseChannel(const Json& keys, const Place& place, int min_values, int max_values, float duration) {
  if (!keys.IsArray()) place.Fail("expected an array of keys");
  Channel channel;
  float previous = 0;
  for (std::size_t i = 0; i < keys.Size(); ++i) {
    Place at = place / i;
    if (!keys.AsArray()[i].IsArray() || keys.AsArray()[i].Size() == 0)
      at.Fail("expected a key [time, value...]");
    const Json::Array& k = keys.AsArray()[i].AsArray();
    Key key;
    key.time = previous = KeyTime(k[0], at / 0, previous, duration);
    std::size_t count = k.size() - 1;
    // The easing is taken off the count: [0.5, 10, "in"] has two items after the time but one
    // value.
    if (count > 0 && k.back().IsString()) {
      key.easing = ParseEasing(k.back().AsString(), at / (k.size() - 1));
      --count;
    }
    // The callers ask for at least one value, so past this check k[1] exists.
    if (static_cast<int>(count) < min_values || static_cast<int>(count) > max_values) {
      at.Fail(min_values == max_values ? "expected " + std::to_string(min_values) + " value(s) after the time"
                                       : "expected " + std::to_string(min_values) + " to " +
                                             std::to_string(max_values) + " values after the time");
    }
    key.value.x = Number(k[1], at / 1);
    // One number stands for both axes only where the range is 1 to 2, as for scale: [0, 2] gives
    // (2, 2), while a rotate key [0, 30] gives (30, 0).
    key.value.y =
        count > 1 ? Number(k[2], at / 2) : (max_values == 2 && min_values == 1 ? key.value.x : 0.0f);
    channel.keys.push_back(key);
  }
  return channel;
}

// Finds the bone's track or adds one, so the bones and alpha sections of a clip share a track. The
// reference holds only until the next track is added.
BoneTrack& TrackFor(Clip& clip, const std::string& bone) {
  for (BoneTrack& track : clip.bones) {
    if (track.bone == bone) return track;
  }
  clip.bones.push_back({});
  clip.bones.back().bone = bone;
  return clip.bones.back();
}

Clip ParseClip(const std::string& name, const Json& doc, const Place& place) {
  Object(doc, place);
  for (const Json::Member* member : ByName(doc)) {
    const std::string& key = member->first;
    if (key != "duration" && key != "bones" && key != "slots" && key != "alpha" && key != "events") {
      (place / key).Fail("unknown field (duration, bones, slots, alpha or events)");
    }
  }
  Clip clip;
  clip.name = name;
  // The duration is read first, because the key times below are checked against it.
  const Json* duration = doc.Find("duration");
  if (!duration) place.Fail("missing field \"duration\"");
  clip.duration = Number(*duration, place / "duration");
  if (clip.duration < 0) (place / "duration").Fail("a duration cannot be negative");
  if (const Json* all = doc.Find("bones")) {
    Place bones = place / "bones";
    for (const Json::Member* track_member : ByName(Object(*all, bones))) {
      const auto& [bone, channels] = *track_member;
      Place at = bones / bone;
      BoneTrack& track = TrackFor(clip, bone);
      for (const Json::Member* channel_member : ByName(Object(channels, at))) {
        const auto& [channel, keys] = *channel_member;
        if (channel == "rotate") {
          track.rotate = ParseChannel(keys, at / channel, 1, 1, clip.duration);
        } else if (channel == "translate") {
          track.translate = ParseChannel(keys, at / channel, 2, 2, clip.duration);
        } else if (channel == "scale") {
          track.scale = ParseChannel(keys, at / channel, 1, 2, clip.duration);
        } else {
          (at / channel).Fail("unknown channel (rotate, translate or scale)");
        }
      }
    }
  }
  if (const Json* all = doc.Find("alpha")) {
    Place alpha = place / "alpha";
    for (const Json::Member* member : ByName(Object(*all, alpha))) {
      const auto& [bone, keys] = *member;
      TrackFor(clip, bone).alpha = ParseChannel(keys, alpha / bone, 1, 1, clip.duration);
    }
  }
  if (const Json* all = doc.Find("slots")) {
    Place slots = place / "slots";
    for (const Json::Member* member : ByName(Object(*all, slots))) {
      const auto& [slot, keys] = *member;
      Place at = slots / slot;
      if (!keys.IsArray()) at.Fail("expected an array of [time, part]");
      SlotTrack track{slot, {}};
      float previous = 0;
      for (std::size_t i = 0; i < keys.Size(); ++i) {
        if (!keys.AsArray()[i].IsArray() || keys.AsArray()[i].Size() != 2)
          (at / i).Fail("expected [time, part]");
        const Json::Array& k = keys.AsArray()[i].AsArray();
        previous = KeyTime(k[0], at / i / 0, previous, clip.duration);
        track.keys.push_back({previous, String(k[1], at / i / 1)});
      }
      clip.slots.push_back(std::move(track));
    }
  }
  if (const Json* list = doc.Find("events")) {
    Place events = place / "events";
    if (!list->IsArray()) events.Fail("expected an array of [time, name] or [time, name, text]");
    for (std::size_t i = 0; i < list->Size(); ++i) {
      const Json& item = list->AsArray()[i];
      if (!item.IsArray() || item.Size() < 2 || item.Size() > 3) {
        (events / i).Fail("expected [time, name] or [time, name, text]");
      }
      const Json::Array& e = item.AsArray();
      EventData event;
      // The previous time is passed as 0, so events may be listed in any order; the stable sort
      // below puts them in time order and keeps the listed order among equal times.
      event.time = KeyTime(e[0], events / i / 0, 0, clip.duration);
      event.name = String(e[1], events / i / 1);
      if (event.name.empty()) (events / i / 1).Fail("an event needs a name");
      if (e.size() == 3) event.text = String(e[2], events / i / 2);
      clip.events.push_back(std::move(event));
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const EventData& a, const EventData& b) { return a.time < b.time; });
  }
  return clip;
}

void SortByName(std::vector<Clip>& clips) {
  std::sort(clips.begin(), clips.end(), [](const Clip& a, const Clip& b) { return a.name < b.name; });
}
}  // namespace

// Maps progress t, from 0 to 1 within a span, to the blend factor. At t = 0.25, in gives 0.0625,
// out 0.4375 and inout 0.125. Step gives 0 throughout, which holds the earlier key's value until
// the next key is reached.
float Ease(Easing easing, float t) {
  switch (easing) {
    case Easing::kLinear: return t;
    case Easing::kIn: return t * t;
    case Easing::kOut: return 1 - (1 - t) * (1 - t);
    case Easing::kInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::kStep: return 0;
  }
  return t;
}

// Holds the first value before the keys and the last one after them. No keys give (0, 0), which as
// a scale would shrink a bone to nothing, so Pose::Apply tests Empty first.
Vec2 Channel::Sample(float time) const {
  if (keys.empty()) return {0, 0};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The last key at or before `time`; the next one is strictly later, so the span is never zero.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  // Where times repeat, a is the last of them: with values 0, 10, 50 and 60 at times 0, 1, 1 and
  // 2, time 1 gives 50. The easing is that of the key the span starts from.
  const Key& a = *(next - 1);
  const Key& b = *next;
  float u = Ease(a.easing, (time - a.time) / (b.time - a.time));
  return a.value + (b.value - a.value) * u;
}

const BoneTrack* Clip::FindBone(std::string_view bone) const {
  for (const BoneTrack& track : bones) {
    if (track.bone == bone) return &track;
  }
  return nullptr;
}

// Collects the events after t0 and up to t1 inclusive, so calls whose ranges meet end to end
// report an event once; one at time 0 needs a t0 below 0. The results are appended to out and
// point into events, so they last only while that vector is unchanged.
void Clip::EventsBetween(double t0, double t1, bool loop, std::vector<const EventData*>& out) const {
  if (!(t1 > t0) || events.empty()) return;
  if (!loop || duration <= 0) {
    for (const EventData& e : events) {
      if (e.time > t0 && e.time <= t1) out.push_back(&e);
    }
    return;
  }
  double d = duration;
  // Loops before the first start do not exist, so an end-of-clip event never fires at time 0.
  double first = std::max(0.0, std::floor(t0 / d));
  double last = std::floor(t1 / d);
  // For a looping clip of 1 second with an event at 0.25, the range 0.5 to 2.25 visits passes 0 to
  // 2 and finds it at 1.25 and 2.25.
  for (double k = first; k <= last; ++k) {
    for (const EventData& e : events) {
      double at = k * d + e.time;
      if (at > t0 && at <= t1) out.push_back(&e);
    }
  }
}

ClipSet ClipSet::Parse(std::string_view text, const std::string& source) {
  Json doc = ParseJson(text, source);
  Place root{source, ""};
  Object(doc, root);
  for (const Json::Member* member : ByName(doc)) {
    if (member->first != "clips") (root / member->first).Fail("unknown field (a file holds \"clips\")");
  }
  const Json* all = doc.Find("clips");
  if (!all) root.Fail("missing field \"clips\"");
  ClipSet set;
  Place clips = root / "clips";
  for (const auto& [name, clip] : Object(*all, clips).AsObject()) {
    set.clips.push_back(ParseClip(name, clip, clips / name));
  }
  SortByName(set.clips);
  return set;
}

ClipSet ClipSet::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

// A figure's clip replaces the plan's clip of the same name whole; their tracks are not mixed. The
// result is sorted again, so a clip's index in plan or figure does not carry over to it.
ClipSet ClipSet::Merge(const ClipSet& plan, const ClipSet& figure) {
  ClipSet merged = plan;
  for (const Clip& clip : figure.clips) {
    auto it = std::find_if(merged.clips.begin(), merged.clips.end(),
                           [&](const Clip& c) { return c.name == clip.name; });
    if (it == merged.clips.end()) {
      merged.clips.push_back(clip);
    } else {
      *it = clip;
    }
  }
  SortByName(merged.clips);
  return merged;
}

const Clip* ClipSet::Find(std::string_view name) const {
  for (const Clip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

// Throws at the first name that does not fit the rig and changes nothing.
void ClipSet::CheckAgainst(const RigData& rig, const std::string& source) const {
  for (const Clip& clip : clips) {
    Place at{source, "/clips/" + clip.name};
    for (const BoneTrack& track : clip.bones) {
      if (rig.Find(track.bone) < 0) {
        (at / "bones" / track.bone).Fail("figure \"" + rig.name + "\" has no part \"" + track.bone + "\"");
      }
    }
    for (const SlotTrack& track : clip.slots) {
      Place slot = at / "slots" / track.slot;
      if (!rig.HasSlot(track.slot))
        slot.Fail("figure \"" + rig.name + "\" has no slot \"" + track.slot + "\"");
      for (std::size_t i = 0; i < track.keys.size(); ++i) {
        const std::string& part = track.keys[i].attachment;
        int bone = rig.Find(part);
        // A key may name no part. bone is tested before it indexes rig.bones, since an unknown
        // name gives a negative one.
        if (!part.empty() && (bone < 0 || rig.bones[bone].slot != track.slot)) {
          (slot / i / 1)
              .Fail("\"" + part + "\" is not a part of slot \"" + track.slot + "\" in figure \"" + rig.name +
                    "\"");
        }
      }
    }
  }
}

// Builds the pose with no clip applied. A part shows only if its skin is empty or the chosen one,
// and its slot is empty or has it as the default attachment.
Pose Pose::Setup(const RigData& rig, std::string_view skin) {
  Pose pose;
  pose.skin_ = skin;
  pose.local.assign(rig.bones.size(), BonePose{});
  pose.world.assign(rig.bones.size(), Affine{});
  pose.world_alpha.assign(rig.bones.size(), 1.0f);
  pose.visible.assign(rig.bones.size(), true);
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    const BoneData& bone = rig.bones[i];
    bool skin_ok = bone.skin.empty() || bone.skin == skin;
    bool slot_ok = bone.slot.empty() || rig.DefaultAttachment(bone.slot) == bone.name;
    pose.visible[i] = skin_ok && slot_ok;
  }
  pose.Compose(rig);
  return pose;
}

// Starts from the setup pose on every call, so nothing of an earlier clip remains and bones
// without a track return to their setup. Setup finishes its new Pose before the assignment, so
// skin_ is still whole while it is read.
void Pose::Apply(const RigData& rig, const Clip& clip, float time, bool loop) {
  *this = Setup(rig, skin_);
  if (loop && clip.duration > 0) {
    time = std::fmod(time, clip.duration);
    // fmod keeps the sign: -0.25 in a clip of 1 second becomes 0.75. A looped time equal to the
    // duration wraps to 0, while the clamp below holds the end.
    if (time < 0) time += clip.duration;
  } else {
    time = std::clamp(time, 0.0f, clip.duration);
  }
  for (const BoneTrack& track : clip.bones) {
    int i = rig.Find(track.bone);
    if (i < 0) continue;
    BonePose& bone = local[i];
    if (!track.rotate.Empty()) bone.rotate = track.rotate.Sample(time).x;
    if (!track.translate.Empty()) bone.translate = track.translate.Sample(time);
    if (!track.scale.Empty()) bone.scale = track.scale.Sample(time);
    if (!track.alpha.Empty()) bone.alpha = track.alpha.Sample(time).x;
  }
  for (const SlotTrack& track : clip.slots) {
    // Before a slot's first key the default attachment stays. Past this test at least one key is
    // due, so next - 1 is valid.
    if (track.keys.empty() || time < track.keys.front().time) continue;
    auto next = std::upper_bound(track.keys.begin(), track.keys.end(), time,
                                 [](float t, const SlotKey& k) { return t < k.time; });
    const std::string& shown = (next - 1)->attachment;
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
      const BoneData& bone = rig.bones[i];
      // Each part of the slot is set, so the part shown before goes off. A part of another skin
      // stays hidden even when the key names it.
      if (bone.slot == track.slot)
        visible[i] = bone.name == shown && (bone.skin.empty() || bone.skin == skin_);
    }
  }
  Compose(rig);
}

void Pose::Compose(const RigData& rig) {
  // A parent's world values must be ready before its children use them, hence the order.
  for (int i : rig.ParentFirstOrder()) {
    const BoneData& bone = rig.bones[i];
    const BonePose& p = local[i];
    // translate is an offset from the bone's setup position, and rotate is in degrees.
    Affine own = Affine::Trs(bone.setup + p.translate, p.rotate * kDegToRad, p.scale);
    world[i] = bone.parent >= 0 ? world[bone.parent] * own : own;
    // Alpha multiplies down the tree: a bone at 0.5 under a parent at 0.5 ends at 0.25.
    world_alpha[i] = bone.parent >= 0 ? world_alpha[bone.parent] * p.alpha : p.alpha;
  }
}

}  // namespace ember::anim
