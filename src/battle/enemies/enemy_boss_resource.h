// The boss of a dungeon gate: a stationary boss at the raid spawn point, whose stats come from the
// resource-boss table (BossResourceStatModifier). It never walks: it stands, idles and casts its
// abilities at the wall, and the raid hit-point bar at the top of the screen follows it. Its death stops
// the gate's countdown and, after its dying delay, completes the gate (SubChapterCompleted); the boss
// stays where it fell until the run ends. A lost gate (SubChapterFailed) stills it for good.
#pragma once

#include "battle/enemies/enemy_boss.h"

namespace emberwall {

class BossResourceStatModifier;

class EnemyBossResource : public EnemyBossCommon {
 public:
  using EnemyControllerBase::TakeDamage;
  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  void TakeDamage(HeroDamageInfo damageInfo, ElementType element) override;
  void Dead() override;
  // Waits the dying delay and completes the gate; the boss is not given back to its pool.
  ember::Task<> ReturnToPoolAsync(ember::CancellationToken token) override;

  DESCRIBE(EnemyBossResource, EnemyBossCommon)

 private:
  BossResourceStatModifier* ResourceStats() const;
};

}  // namespace emberwall
