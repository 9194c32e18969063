// The golem of the golem challenge, and its kinds (which differ only by their abilities). A hit without
// element raises onPerHp first, on every hit, then takes the second armor formula; an element hit takes the
// unit's path. Its death raises onDead, plays its die animation, and posts GolemChallengeCompleted and then
// EnemySlain; it goes back to the pool as a golem.
#pragma once

#include "battle/enemies/enemy_controller_base.h"

namespace emberwall {

class Golem : public EnemyControllerBase {
 public:
  using EnemyControllerBase::TakeDamage;
  Golem();
  ~Golem() override;
  void TakeDamage(HeroDamageInfo damageInfo) override;
  void TakeDamage(HeroDamageInfo damageInfo, ElementType element) override;
  void ChangeDieState() override;
  void Dead() override;
  void ReturnToPool() override;

 protected:
  std::unique_ptr<IGenericState<EnemyControllerBase>> _golemDieState;

  DESCRIBE(Golem, EnemyControllerBase)
};

class FireGiant : public Golem {
  DESCRIBE(FireGiant, Golem)
};
class LightGolem : public Golem {
  DESCRIBE(LightGolem, Golem)
};
class RiverSpirit : public Golem {
  DESCRIBE(RiverSpirit, Golem)
};
class StoneHeart : public Golem {
  DESCRIBE(StoneHeart, Golem)
};
class StormCaller : public Golem {
  DESCRIBE(StormCaller, Golem)
};
class TreantProtector : public Golem {
  DESCRIBE(TreantProtector, Golem)
};

}  // namespace emberwall
