// Which raid boss a week brings: the boss-raid table's bosses in turn, one each ISO week.
#pragma once

#include <string>

namespace emberwall {

class BossRaidGlobalDataConfig;

// The raid boss of the ISO week of `day_index` (days since 1 January 1970); empty without bosses.
std::string WeeklyRaidBossId(const BossRaidGlobalDataConfig& raid, int day_index);

}  // namespace emberwall
