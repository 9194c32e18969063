// An enemy shot drawn as a rig: it swells out of the muzzle ("start"), flies with its "loop", and on
// reaching the wall stops, strikes it once and bursts ("end") before it goes back to its pool. Its life keeps
// running through the burst, so a short life may take it back first; each launch counts a play, and a task
// of an earlier play does nothing.
#pragma once

#include <cstdint>
#include <string>

#include "battle/enemies/enemy_projectile.h"
#include "engine/async/task.h"

namespace ember::anim {
class Skeleton;
}

namespace emberwall {

class EnemyProjectileRig : public EnemyProjectile {
 public:
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // unset: the first at or below this node
  std::string animStart = "start";
  std::string animLoop = "loop";
  std::string animEnd = "end";

  void Activate() override;
  void ReturnToPool() override;
  // The wall: one strike, whatever the launch said of wall damage, then the burst.
  void ImpactWithWall(ember::Collider& other) override;
  bool IsEnding() const { return _isEnding; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void ResetSkeleton();
  ember::Task<void> PlayStart(std::uint32_t version);
  ember::Task<void> PlayEnd(std::uint32_t version);

  bool _isEnding = false;
  std::uint32_t _playVersion = 0;

  DESCRIBE(EnemyProjectileRig, EnemyProjectile, animStart, animLoop, animEnd)
};

}  // namespace emberwall
