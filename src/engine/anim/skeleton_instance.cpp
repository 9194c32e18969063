/*
 * Holds one figure's pose and turns it into quads. Skin and slot choices are reduced to one flag
 * per bone in setup_visible_, and Pose lays the state's clips over those flags and over bones at
 * rest. Pose does nothing when the state shows what it showed last time, so code that changes the
 * flags or a local bone must clear posed_valid_. Emit then reads the pose's world transforms,
 * visibility and alpha, and looks up the sprites on first use.
 */
#include "engine/anim/skeleton_instance.h"

#include "engine/anim/rig_library.h"
#include "engine/render/atlas.h"
#include "engine/scene/art_library.h"

namespace ember::anim {

// Fields are initialised in the order the header declares them, so asset_ must stay ahead of
// state_ and skin_. Both read through asset_, because the parameter has been moved from by then.
SkeletonInstance::SkeletonInstance(std::shared_ptr<const RigAsset> asset)
    : asset_(std::move(asset)),
      state_(asset_->rig, asset_->clips, asset_->bindings),
      skin_(asset_->rig.DefaultSkin()) {
  pose_ = anim::Pose::Setup(Rig(), skin_);
  ComputeSetupVisibility();
}

SkeletonInstance::~SkeletonInstance() = default;

void SkeletonInstance::Prefetch(int stage) const {
  // The buffer addresses lie inside the instance, so asking for the buffers at once would wait on
  // the instance's own memory. Stage 0 therefore fetches the object in steps of 64 bytes, and a
  // later call follows the pointers.
  if (stage == 0) {
    const auto* bytes = reinterpret_cast<const char*>(this);
    for (std::size_t at = 0; at < sizeof(SkeletonInstance); at += 64) __builtin_prefetch(bytes + at);
    return;
  }
  state_.Prefetch();
  __builtin_prefetch(pose_.local.data());
  __builtin_prefetch(pose_.world.data());
  __builtin_prefetch(shown_.data());
  __builtin_prefetch(posed_.data());
  __builtin_prefetch(sprites_.data());
}

const RigData& SkeletonInstance::Rig() const { return asset_->rig; }
const ClipSet& SkeletonInstance::Clips() const { return asset_->clips; }

// A bone shows when it suits the skin and is its slot's chosen part. With "sword" and then "axe"
// in one slot, the sword shows until attachments_ names the axe. An entry with an empty part
// matches neither, so both hide, which differs from having no entry at all: that falls back to the
// sword.
void SkeletonInstance::ComputeSetupVisibility() {
  const RigData& rig = Rig();
  setup_visible_.assign(rig.bones.size(), true);
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    const BoneData& bone = rig.bones[i];
    bool skin_ok = bone.skin.empty() || bone.skin == skin_;
    bool slot_ok = true;
    if (!bone.slot.empty()) {
      auto chosen = attachments_.find(bone.slot);
      slot_ok = chosen != attachments_.end() ? chosen->second == bone.name
                                             : rig.DefaultAttachment(bone.slot) == bone.name;
    }
    setup_visible_[i] = skin_ok && slot_ok;
  }
  // Pose starts from these flags, so it must run again even if the clips shown have not changed.
  posed_valid_ = false;
}

void SkeletonInstance::SetSkin(std::string_view skin) {
  const RigData& rig = Rig();
  std::string chosen = skin.empty() ? std::string(rig.DefaultSkin()) : std::string(skin);
  // A rig whose parts name no skin has an empty default, which skips the check. Otherwise the name
  // is checked before skin_ is assigned, so a throw leaves the figure as it was.
  if (!chosen.empty()) {
    bool known = false;
    for (const BoneData& bone : rig.bones) known = known || bone.skin == chosen;
    if (!known) throw ContentError("rig " + rig.name + ": no skin '" + chosen + "'");
  }
  skin_ = std::move(chosen);
  ComputeSetupVisibility();
}

void SkeletonInstance::SetToSetupPose() {
  attachments_.clear();
  ComputeSetupVisibility();
  for (BonePose& bone : pose_.local) bone = BonePose{};
  pose_.visible = setup_visible_;
  // Composed here so that the world transforms match the setup pose straight away, without waiting
  // for the next step.
  pose_.Compose(Rig());
}

void SkeletonInstance::SetAttachment(std::string_view slot, std::string_view part) {
  const RigData& rig = Rig();
  if (!rig.HasSlot(slot)) throw ContentError("rig " + rig.name + ": no slot '" + std::string(slot) + "'");
  if (!part.empty()) {
    int bone = rig.Find(part);
    if (bone < 0 || rig.bones[static_cast<std::size_t>(bone)].slot != slot)
      throw ContentError("rig " + rig.name + ": '" + std::string(part) + "' is not a part of slot '" +
                         std::string(slot) + "'");
  }
  attachments_[std::string(slot)] = std::string(part);
  ComputeSetupVisibility();
}

void SkeletonInstance::Pose() {
  state_.ListShown(shown_);
  if (posed_valid_ && shown_ == posed_) return;  // the pose it has is the one it would get
  // Starting from rest drops offsets left by clips that no longer show or by a hook that ran after
  // the last pose.
  for (BonePose& bone : pose_.local) bone = BonePose{};
  pose_.visible = setup_visible_;
  state_.Apply(shown_, pose_, skin_);
  // The swap leaves the old list's storage in shown_ for the next call, so no list is copied.
  posed_.swap(shown_);
  posed_valid_ = true;
}

int SkeletonInstance::FindBone(std::string_view name) const { return Rig().Find(name); }

void SkeletonInstance::Emit(render::DrawList& list, const Affine& to_space, const render::Quad& style) {
  const RigData& rig = Rig();
  if (sprites_.empty() && !rig.bones.empty()) {
    scene::ArtLibrary& art = scene::ArtLibrary::Current();
    sprites_.reserve(rig.bones.size());
    for (const BoneData& bone : rig.bones) sprites_.push_back(&art.Sprite(rig.atlas, bone.sprite));
  }
  // Every part shares the style; only its corners, texels, texture and alpha are its own.
  render::Quad quad = style;
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    // The alphas multiply: 0.5 on the bone under a tint of 0.5 goes out at 0.25. The factor comes
    // from `style`, because quad.tint.a still holds the alpha of the part drawn before.
    float alpha = pose_.world_alpha[i] * style.tint.a;
    if (!pose_.visible[i] || alpha <= 0) continue;
    const render::Sprite& sprite = *sprites_[i];
    // Only the corners and texture coordinates are taken from this second quad; assigning it whole
    // to `quad` would lose the style.
    render::Quad shape =
        render::MakeQuad(to_space * pose_.world[i], sprite.LocalRect(), sprite.uv, sprite.texture);
    for (int c = 0; c < 4; ++c) {
      quad.corner[c] = shape.corner[c];
      quad.uv[c] = shape.uv[c];
    }
    quad.texture = sprite.texture;
    quad.tint.a = alpha;
    list.Add(quad);
  }
}

}  // namespace ember::anim
