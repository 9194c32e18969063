/*
 * Turns a clip's events into hit times and a hit count, and places bones on world points.
 * GetHitCount and GetHitTimes both go through GetAttackInfo, which fills a process-wide cache
 * keyed by rig and then animation.
 */
#include "battle/enemies/rig_attack_utility.h"

#include <algorithm>

#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_instance.h"

namespace emberwall {

void PinBone(ember::anim::Skeleton& skeleton, int bone, ember::Vec2 world) {
  ember::anim::SkeletonInstance& instance = skeleton.Instance();
  const auto& rig_bone = instance.Rig().bones[static_cast<std::size_t>(bone)];
  ember::Vec2 local = skeleton.ToWorld().Inverse().Apply(world);
  // A root bone stays in the skeleton's own frame; a child needs the point in its parent's frame,
  // so the parent's pose must already be final.
  if (rig_bone.parent >= 0) local = instance.BoneWorld(rig_bone.parent).Inverse().Apply(local);
  // The translation is an offset from the setup position: a target at 5 with setup 3 stores 2.
  instance.BoneLocal(bone).translate = local - rig_bone.setup;
}

std::map<std::string, std::map<std::string, RigAttackInfo>>& RigAttackUtility::Cache() {
  static std::map<std::string, std::map<std::string, RigAttackInfo>> cache;
  return cache;
}

RigAttackInfo RigAttackUtility::GetAttackInfo(ember::anim::Skeleton* skeleton,
                                              const std::string& animationName,
                                              const std::string& hitEventName) {
  if (!skeleton || !skeleton->HasRig()) return {};
  std::map<std::string, RigAttackInfo>& byAnimation = Cache()[skeleton->rig];
  auto found = byAnimation.find(animationName);
  if (found != byAnimation.end()) return found->second;
  RigAttackInfo info;
  if (const ember::anim::Clip* clip = skeleton->Instance().Clips().Find(animationName)) {
    for (const ember::anim::EventData& event : clip->events) {
      if (event.name == hitEventName) info.HitTimes.push_back(event.time);
    }
    // A clip without a matching event still counts as one blow but has no times, so HitCount can
    // exceed the size of HitTimes.
    info.HitCount = std::max(1, static_cast<int>(info.HitTimes.size()));
  }
  // An animation the rig lacks is stored too, as the default single blow, and keeps that answer
  // until ClearCache.
  return byAnimation.emplace(animationName, std::move(info)).first->second;
}

int RigAttackUtility::GetHitCount(ember::anim::Skeleton* skeleton, const std::string& animationName,
                                  const std::string& hitEventName) {
  return GetAttackInfo(skeleton, animationName, hitEventName).HitCount;
}

std::vector<float> RigAttackUtility::GetHitTimes(ember::anim::Skeleton* skeleton,
                                                 const std::string& animationName,
                                                 const std::string& hitEventName) {
  return GetAttackInfo(skeleton, animationName, hitEventName).HitTimes;
}

void RigAttackUtility::ClearCache() { Cache().clear(); }

}  // namespace emberwall
