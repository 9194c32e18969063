#include "battle/heroes/cast/toxic_slime.h"
