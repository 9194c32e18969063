/*
 * Resolves the bone and slot names of each clip into indices, in the order of the clip set, so the
 * tables stay right only while the clips, their tracks and the rig's bones are not added to,
 * removed or reordered.
 */
#include "engine/anim/clip_binding.h"

#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"

namespace ember::anim {

ClipBindings::ClipBindings(const RigData& rig, const ClipSet& clips) {
  bindings_.resize(clips.clips.size());
  for (std::size_t c = 0; c < clips.clips.size(); ++c) {
    const Clip& clip = clips.clips[c];
    ClipBinding& binding = bindings_[c];
    binding.bone_index.reserve(clip.bones.size());
    for (const BoneTrack& bone : clip.bones) binding.bone_index.push_back(rig.Find(bone.bone));
    for (std::size_t s = 0; s < clip.slots.size(); ++s) {
      for (std::size_t b = 0; b < rig.bones.size(); ++b) {
        if (rig.bones[b].slot == clip.slots[s].slot)
          binding.slot_parts.emplace_back(static_cast<int>(s), static_cast<int>(b));
      }
    }
  }
}

}  // namespace ember::anim
