#include "battle/heroes/cast/electro_slime.h"

#include "engine/anim/skeleton.h"
