// The hit moments of a figure's attack, read from its clip's events: an attack whose clip carries three
// "hit" events lands as three blows, at those times. Read once per rig and animation and kept for the
// process; the first request for an animation fixes its answer, whatever event name a later one asks for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ember::anim {
class Skeleton;
}

namespace emberwall {

struct RigAttackInfo {
  int HitCount = 1;             // at least 1
  std::vector<float> HitTimes;  // seconds from the clip's start, in order
};

// Puts the bone's pivot on a world point, through its parent bone's frame (call it after posing, then
// UpdateWorld).
void PinBone(ember::anim::Skeleton& skeleton, int bone, ember::Vec2 world);

class RigAttackUtility {
 public:
  // A figure without a rig answers a single blow at no set time, and nothing is kept for it.
  static RigAttackInfo GetAttackInfo(ember::anim::Skeleton* skeleton, const std::string& animationName,
                                     const std::string& hitEventName = "hit");
  static int GetHitCount(ember::anim::Skeleton* skeleton, const std::string& animationName,
                         const std::string& hitEventName = "hit");
  static std::vector<float> GetHitTimes(ember::anim::Skeleton* skeleton, const std::string& animationName,
                                        const std::string& hitEventName = "hit");
  static void ClearCache();

 private:
  // By rig name, then by animation name.
  static std::map<std::string, std::map<std::string, RigAttackInfo>>& Cache();
};

}  // namespace emberwall
