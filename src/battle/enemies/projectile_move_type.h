// How a projectile flies; the numbers are stored on templates, so they never change.
#pragma once

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EProjectileMoveType, None = 0, TowardY = 1, Arc = 2, Direction = 3, Bezier = 4, SineWave = 5,
           InvertTowardY = 6, ArcVertical = 7, ArcHorizontal = 8, ArcHorizontalBoomerang = 9,
           RandomizeConeY = 10)

}  // namespace emberwall
