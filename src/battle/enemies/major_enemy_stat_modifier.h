// The stat components of bosses, golems and the resource boss. MajorEnemyStatModifier adds the on-body
// hit-point bar, set up and filled at every full calculation; GolemStatModifier takes its row from the golem
// challenge (by play mode); BossResourceStatModifier from the resource-boss table.
#pragma once

#include "battle/enemies/enemy_stat_modifier.h"

namespace emberwall {

class MajorEnemyStatModifier : public EnemyStatModifier {
 public:
  ember::Ref<ember::Node> uiHpBar;  // the bar's node; optional

  void CalculateFinalStats() override;
  void EnableHpBar(bool enable);
  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(MajorEnemyStatModifier, EnemyStatModifier)
};

class GolemStatModifier : public MajorEnemyStatModifier {
 public:
  // The golem challenge's row for the current play mode; without one, the enemy stat table's row of the id.
  const EnemyBasicStatDataConfig* ResolveDataConfig() override;
  DESCRIBE(GolemStatModifier, MajorEnemyStatModifier)
};

class BossResourceStatModifier : public EnemyStatModifier {
 public:
  const EnemyBasicStatDataConfig* ResolveDataConfig() override;
  DESCRIBE(BossResourceStatModifier, EnemyStatModifier)
};

}  // namespace emberwall
