#include "battle/heroes/cast/demon_guards.h"
