// How the clips of a figure land on its rig: for each clip, the rig's bone under each of its bone tracks and
// the rig's parts of each slot it switches. A figure's rig works them out once when it loads, and every play
// of every copy of the figure reads the same tables, so starting an animation looks nothing up.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ember::anim {

class ClipSet;
class RigData;

struct ClipBinding {
  std::vector<int> bone_index;                  // per clip.bones, the rig's bone or -1
  std::vector<std::pair<int, int>> slot_parts;  // (clip.slots index, rig bone) for every part of a slot
};

class ClipBindings {
 public:
  ClipBindings(const RigData& rig, const ClipSet& clips);

  // The binding of clips.clips[index] of the set it was made from.
  const ClipBinding& At(std::size_t index) const { return bindings_[index]; }
  std::size_t Size() const { return bindings_.size(); }

 private:
  std::vector<ClipBinding> bindings_;
};

}  // namespace ember::anim
