#include "battle/enemies/boss_zues.h"
