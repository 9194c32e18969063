// A cooldown area around its caster that lasts BuffDuration (0) seconds once it opens: its look (goFx,
// scaled to the area Width x Height as the cast starts) shows while it lasts, and every frame it takes in
// newcomers and lets go of those who left or died, until its time runs out and it clears. Clearing, by time
// or at the caster's death, hides the look and leaves no time to run; each kind of area says whom it takes
// in and what it gives them.
#pragma once

#include "battle/enemies/enemy_skill_ability.h"

namespace emberwall {

class EnemyTimedAreaAbility : public EnemySkillAbility {
 public:
  ember::Ref<ember::Node> goFx;  // the area's look, scaled to it

  void OnActivate() override;
  void OnUpdate() override;
  void ClearAbility() override;
  virtual void CheckEnemiesInArea() = 0;
  virtual void CheckEnemiesOutOfArea() = 0;

  float DurationRemaining() const { return _durationRemaining; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  float _durationRemaining = 0;  // seconds

  DESCRIBE(EnemyTimedAreaAbility, EnemySkillAbility)
};

}  // namespace emberwall
