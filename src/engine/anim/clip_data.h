// Animation clips of a figure or of a body plan: keyed bone channels, slot switches and timed events, as
// read from *.anim.json. Sampling a clip gives a Pose of a rig (local and world transforms per bone), and
// the events of a time interval, loops unrolled, so a runtime that steps by any dt neither loses nor repeats
// one. Plain data: no nodes, no drawing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ember::anim {

class RigData;

// The easing of a key shapes the way from that key to the next one.
enum class Easing { kLinear, kIn, kOut, kInOut, kStep };
float Ease(Easing easing, float t);  // t in 0..1

struct Key {
  float time = 0;    // seconds from the clip's start
  Vec2 value{0, 0};  // one-valued channels use x
  Easing easing = Easing::kLinear;
};

// Keys sorted by time. Before the first key the channel holds the first value, after the last the last.
struct Channel {
  std::vector<Key> keys;
  bool Empty() const { return keys.empty(); }
  Vec2 Sample(float time) const;
};

struct BoneTrack {
  std::string bone;
  Channel rotate;     // degrees counter-clockwise, added to the setup pose
  Channel translate;  // pixels, y up, added to the setup position
  Channel scale;      // multiplies
  Channel alpha;      // multiplies, and so do the parents' alphas
};

struct SlotKey {
  float time = 0;
  std::string attachment;  // a part of the slot, or empty to show none
};

struct SlotTrack {
  std::string slot;
  std::vector<SlotKey> keys;  // sorted by time
};

struct EventData {
  float time = 0;
  std::string name;
  std::string text;  // optional argument, such as a sound id
};

struct Clip {
  std::string name;
  float duration = 0;  // seconds
  std::vector<BoneTrack> bones;
  std::vector<SlotTrack> slots;
  std::vector<EventData> events;  // sorted by time; equal times keep file order

  const BoneTrack* FindBone(std::string_view bone) const;
  // Events whose time falls in (t0, t1]. With `loop` the clip repeats: t0 and t1 count from the first
  // start, unwrapped, so one call covers any number of loops in order, and an event at the end of one loop
  // and one at the start of the next both fire. A play that has just started passes a negative t0 so that
  // events at time 0 fire once. Appends to `out`.
  void EventsBetween(double t0, double t1, bool loop, std::vector<const EventData*>& out) const;
};

// All clips of one file, or a figure's merged over its body plan's.
class ClipSet {
 public:
  // Reads NAME.anim.json. Throws ContentError naming `source` and the place.
  static ClipSet Parse(std::string_view json, const std::string& source);
  static ClipSet Load(const std::filesystem::path& file);
  // The plan's clips, with each of the figure's replacing the plan's clip of its name whole, and the
  // figure's others added.
  static ClipSet Merge(const ClipSet& plan, const ClipSet& figure);

  const Clip* Find(std::string_view name) const;
  // Throws ContentError naming `source` when a clip names a bone or slot the rig lacks, or switches a slot to
  // a part that is not one of its alternatives.
  void CheckAgainst(const RigData& rig, const std::string& source) const;

  std::vector<Clip> clips;  // sorted by name
};

struct BonePose {
  Vec2 translate{0, 0};  // added to the setup position
  float rotate = 0;      // degrees
  Vec2 scale{1, 1};
  float alpha = 1;
};

// One moment of a rig: per bone, its local offsets from setup and its world transform (pixels, y up, the
// figure's origin at 0), and per bone whether it draws now.
struct Pose {
  std::vector<BonePose> local;
  std::vector<Affine> world;
  std::vector<float> world_alpha;
  std::vector<bool> visible;  // skin and slot choice

  // The setup pose with the given skin (parts of other skins hidden, each slot on its first part).
  static Pose Setup(const RigData& rig, std::string_view skin = {});
  // Applies `clip` at `time` (wrapped into the clip when `loop`, else held at its ends) over the setup pose,
  // then composes world transforms. Bones and slots the rig lacks are ignored.
  void Apply(const RigData& rig, const Clip& clip, float time, bool loop);
  // Recomputes world transforms and alphas from the local ones.
  void Compose(const RigData& rig);

 private:
  std::string skin_;
};

}  // namespace ember::anim
