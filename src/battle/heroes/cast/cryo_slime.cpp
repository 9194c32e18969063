#include "battle/heroes/cast/cryo_slime.h"
