// Evil Sword's flame piercing: a blade of dark fire flung straight at the target that cuts through every
// enemy on its line once, at most one new one a frame, never dodged and never regenerating mana. It deals the
// passive's percent of the sword's damage and may be critical, rolled once as it leaves.
#pragma once

#include "battle/projectiles/piercing_hero_projectile.h"

namespace emberwall {

class EvilSwordNormalAttackData;

class FlamePiercingDelivery : public PiercingHeroProjectile {
 public:
  // The record's percent, critical allowed, as a passive hit; call after Init.
  void Setup(const EvilSwordNormalAttackData& data);

  DESCRIBE(FlamePiercingDelivery, PiercingHeroProjectile)
};

}  // namespace emberwall
