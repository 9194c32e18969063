// The wave spawner of each game mode.
#pragma once

#include "battle/waves/boss_raid_mob_manager.h"
#include "battle/waves/campaign_mob_manager.h"
#include "battle/waves/dungeon_gate_mob_manager.h"
#include "battle/waves/mob_manager.h"
#include "battle/waves/tutorial_mob_manager.h"
