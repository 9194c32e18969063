// Medusa's mystic snake: a weaving shot that, on each strike, jumps to the struck enemy and weaves on to the
// nearest other live enemy within its bouncing range, until its strikes are spent or nobody is in range. It
// never strikes the same enemy twice in a row, though it may come back to one struck before; it draws no
// dodge, and one critical roll at launch holds for all its strikes.
#pragma once

#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {

class MedusaNormalAttackData;

class MysticSnakeDelivery : public HeroProjectile {
 public:
  static constexpr float kWaveFrequency = 50;
  static constexpr float kWaveAmplitude = 0.2f;

  // Strikes, range and damage from the record (at least one strike); call after Init.
  void Setup(const MedusaNormalAttackData& data);
  void CheckHit() override;
  // The live enemy other than `current` nearest the snake and within its bouncing range; on a tie the one
  // the space lists later.
  EnemyControllerBase* GetNearestEnemyFromEnemy(const EnemyControllerBase* current) const;
  void ReturnToPool() override;
  int RemainingBounces() const { return _remainingBounces; }

 private:
  int _remainingBounces = 0;
  float _bouncingRange = 0;
  KeptEnemy _previousEnemy;

  DESCRIBE(MysticSnakeDelivery, HeroProjectile)
};

}  // namespace emberwall
