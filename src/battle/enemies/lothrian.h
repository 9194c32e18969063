// Lothrian, the fallen queen who closes chapter 5: a great boss (EnemyBossRaid) that fights from range and
// through others. She calls disciples made from her own strength, mends the enemies around her, and once,
// when badly hurt, turns into her ruined form and strengthens her other abilities
// (abilities/lothrian_abilities.h).
//
// LothrianWomen is her handmaiden, a campaign boss that always waits for its own spawn clip, strikes the
// wall in two alternating blows and blocks random board cells.
#pragma once

#include <string>
#include <vector>

#include "battle/enemies/enemy_boss.h"
#include "battle/enemies/enemy_boss_raid.h"

namespace emberwall {

class Lothrian : public EnemyBossRaid {
 public:
  static constexpr const char* STR_ANIM_NAME_SPAWN = "spawn";
  bool isShaker = true;  // the spawn clip's events shake the camera and roar until the intro ends

  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  void PlayAnimSpawm(const std::string& param) override;
  void OnSpawnIntroComplete() override;
  void OnHit();

  DESCRIBE(Lothrian, EnemyBossRaid, isShaker)
};

class LothrianWomen : public EnemyBoss {
 public:
  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  // Without the boss-death effect and without the blood path's revenge on the wall.
  void Dead() override;
  virtual void PlayAnimSpawn();

  DESCRIBE(LothrianWomen, EnemyBoss)
};

}  // namespace emberwall
