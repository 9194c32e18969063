// Skeleton Archer, the Common poison archer: a hero of the ranged kind with no behaviour of its own; its
// template gives it its rig and its normal attack.
#pragma once

#include "battle/heroes/hero_base.h"

namespace emberwall {

class SkeletonArcher : public HeroRangeBase {
  DESCRIBE(SkeletonArcher, HeroRangeBase)
};

}  // namespace emberwall
