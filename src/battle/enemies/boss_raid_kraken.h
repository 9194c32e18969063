// The kraken, a raid boss of the deep: it rises behind a great splash at the far end of the field and never
// walks. Its tentacles lash the wall and now and then slam a whole board column, it breathes water at the
// wall, sends bubbles that burst on two board cells, and when its rage is full charges a water orb that it
// drops on the wall (abilities/kraken_abilities.h). The charge is when the heroes can interrupt it.
#pragma once

#include <string>

#include "battle/enemies/animation_controller_rig.h"
#include "battle/enemies/enemy_boss_raid.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class BossRaidKraken : public EnemyBossRaid {
 public:
  static constexpr const char* STR_ANIM_NAME_SPAWN = "spawn";
  static constexpr const char* STR_ANIM_NAME_DIE = "die";
  SkeletonController skeletonControllerSpawn;  // the splash it rises from
  ember::Ref<ember::Node> goKraken;            // its body, hidden until the splash breaks

  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  // The splash's event: the body shows and rises.
  void PlayAnimSpawm(const std::string& param) override;
  void OnSpawnEvent();
  void Dead() override;
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;

  DESCRIBE(BossRaidKraken, EnemyBossRaid)
};

// The kraken's body: its death sinks it slowly.
class LeviathanAnimationController : public AnimationControllerRig {
 public:
  void PlayAnimDie() override;
  DESCRIBE(LeviathanAnimationController, AnimationControllerRig)
};

}  // namespace emberwall
