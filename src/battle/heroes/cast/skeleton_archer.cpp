#include "battle/heroes/cast/skeleton_archer.h"
