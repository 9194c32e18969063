// The repair of a damaged boss-raid save section, as the save's other sections are repaired on loading.
#pragma once

namespace emberwall {

class BossRaidData;
class BossRaidGlobalDataConfig;

// Stages start at 1, the best lies in 0..100 and the day's
// plays in 0..the day's allowance; with the table, a boss it does not know becomes the week's boss. True
// when anything changed.
bool RepairBossRaidData(BossRaidData& data, const BossRaidGlobalDataConfig* raid);

}  // namespace emberwall
