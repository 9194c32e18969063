// The old man, the big boss that closes chapter 4: a wiry old tinkerer on a walking war engine of scrap who
// stays at the far end of the field, hammers the wall, lobs fire bombs at it and fires rockets onto the
// hero board. Hurt below its threshold it bolts its engine shut into a fortress form that hits faster and
// harder, trades its bombs for rocket barrages and its strikes for heavier ones
// (abilities/old_man_abilities.h).
#pragma once

#include <string>

#include "battle/enemies/enemy_boss_raid.h"

namespace emberwall {

class BigBossMadMaxOldMan : public EnemyBossRaid {
 public:
  static constexpr const char* STR_ANIM_NAME_SPAWN = "spawn";
  bool _isShaker = true;  // every event of the spawn clip shakes the camera and roars

  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  void PlayAnimSpawm(const std::string& param) override;
  void OnSpawnIntroComplete() override;
  void OnHit();

  DESCRIBE(BigBossMadMaxOldMan, EnemyBossRaid, _isShaker)
};

}  // namespace emberwall
