/*
 * Corrects the skeleton's pose to fit two markers. While enabled, the component listens to the
 * skeleton's posed event; each event pins the two end bones, fits the bolt bone between them and
 * recomputes the world transforms. The corrections are written after the clip has set its pose, so
 * the clip does not override them.
 */
#include "battle/projectiles/lightning_chain_rig.h"

#include <cmath>

#include "engine/anim/rig_data.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/node.h"

namespace emberwall {

void LightningChainRig::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&LightningChainRig::skeletonAnimation>("skeletonAnimation", true));
  info.fields.push_back(ember::detail::MakeField<&LightningChainRig::tfStart>("tfStart", true));
  info.fields.push_back(ember::detail::MakeField<&LightningChainRig::tfEnd>("tfEnd", true));
}

void LightningChainRig::Awake() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<ember::anim::Skeleton>();
  FindBones();
}

void LightningChainRig::FindBones() {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  // The lookup waits until there is a rig, so OnPosed tries again if Awake came too early. After
  // that it is done once; a bone left at -1 is skipped by Pin and Stretch.
  if (bones_found_ || !skeleton || !skeleton->HasRig()) return;
  _unitBone = skeleton->FindBone(unitBoneName);
  _targetBone = skeleton->FindBone(targetBoneName);
  _boltBone = skeleton->FindBone(boltBoneName);
  bones_found_ = true;
}

void LightningChainRig::OnEnable() {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  // The flag keeps the handler from being added twice.
  if (!skeleton || listening_) return;
  skeleton->on_posed.Add(*this, &LightningChainRig::OnPosed);
  listening_ = true;
}

void LightningChainRig::OnDisable() {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (skeleton && listening_) skeleton->on_posed.Remove(*this, &LightningChainRig::OnPosed);
  listening_ = false;
}

void LightningChainRig::Active() {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  skeleton->GetNode().SetActive(true);
  if (skeleton->HasRig()) skeleton->Play("hit", false, 0);
}

void LightningChainRig::Disable() {
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->GetNode().SetActive(false);
}

void LightningChainRig::OnPosed(ember::anim::Skeleton& skeleton) {
  if (!skeleton.HasRig()) return;
  FindBones();
  Pin(skeleton, _unitBone, tfStart.Get());
  Pin(skeleton, _targetBone, tfEnd.Get());
  Stretch(skeleton);
  // The steps above change local poses only, so the world transforms must be recomputed last.
  skeleton.Instance().UpdateWorld();
}

void LightningChainRig::Pin(ember::anim::Skeleton& skeleton, int bone, const ember::Node* marker) {
  if (bone < 0 || !marker) return;
  ember::anim::SkeletonInstance& figure = skeleton.Instance();
  // The marker in rig pixels, then in the parent bone's own space when the bone hangs from one.
  ember::Vec2 p = skeleton.ToWorld().Inverse().Apply(marker->WorldPosition());
  const ember::anim::BoneData& data = figure.Rig().bones[static_cast<std::size_t>(bone)];
  if (data.parent >= 0) {
    // An earlier correction may have moved the parent, so its world transform is refreshed before
    // it is read.
    figure.UpdateWorld();
    p = figure.BoneWorld(data.parent).Inverse().Apply(p);
  }
  // The translation is an offset from the setup position: a marker at (30, 10) in the parent's
  // space with setup (10, 0) gives (20, 10).
  figure.BoneLocal(bone).translate = p - data.setup;
}

void LightningChainRig::Stretch(ember::anim::Skeleton& skeleton) {
  // The scale is divided by boltLength below, so 0 or less is turned away.
  if (_boltBone < 0 || !tfStart || !tfEnd || boltLength <= 0) return;
  const ember::Affine to_rig = skeleton.ToWorld().Inverse();
  const ember::Vec2 from = to_rig.Apply(tfStart->WorldPosition());
  const ember::Vec2 to = to_rig.Apply(tfEnd->WorldPosition());
  const ember::Vec2 span = to - from;
  const float length = std::sqrt(span.x * span.x + span.y * span.y);
  ember::anim::SkeletonInstance& figure = skeleton.Instance();
  const ember::anim::BoneData& data = figure.Rig().bones[static_cast<std::size_t>(_boltBone)];
  ember::anim::BonePose& pose = figure.BoneLocal(_boltBone);
  ember::Vec2 at = from;
  float base_degrees = 0;
  if (data.parent >= 0) {
    figure.UpdateWorld();
    const ember::Affine& parent = figure.BoneWorld(data.parent);
    at = parent.Inverse().Apply(from);
    base_degrees = std::atan2(parent.b, parent.a) / ember::kDegToRad;
  }
  pose.translate = at - data.setup;
  // A span from (0, 0) to (0, 128) points at 90 degrees; under a parent turned by 30 the bone gets
  // 60, added to the clip's own turn. With a boltLength of 256 its x scale is then multiplied by
  // 0.5.
  pose.rotate += std::atan2(span.y, span.x) / ember::kDegToRad - base_degrees;
  pose.scale.x *= length / boltLength;
}

}  // namespace emberwall
