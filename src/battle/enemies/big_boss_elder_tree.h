// The elder tree, the big boss that closes chapter 3: an ancient oak that roots itself at the far end of the
// field, beats the wall with its branches, drops its disciples across the battlefield, and when its rage is
// full stuns the heroes who hurt it most and lobs seed pods at the wall, healing with every throw
// (abilities/elder_tree_abilities.h). It never rages: every hit regenerates its rage.
#pragma once

#include <string>

#include "battle/enemies/enemy_boss_raid.h"

namespace emberwall {

class BigBossElderTree : public EnemyBossRaid {
 public:
  static constexpr const char* STR_ANIM_NAME_SPAWN = "spawn";
  bool isShaker = true;  // the spawn clip's "hit" events shake the camera and roar

  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  void PlayAnimSpawm(const std::string& param) override;
  void OnSpawnIntroComplete() override;
  void OnHit();

  DESCRIBE(BigBossElderTree, EnemyBossRaid, isShaker)
};

}  // namespace emberwall
