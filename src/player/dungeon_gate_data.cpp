#include "player/dungeon_gate_data.h"

#include "foundation/time_manager_utc.h"

namespace emberwall {

void DungeonGateData::Initialize(int blizt_chance) {
  bliztChanceRemain.Set(0);
  lastDailyClaimDayIndex = -1;
  lastGateId = 1;
  TryResetDaily(blizt_chance);
}

bool DungeonGateData::TryResetDaily(int blizt_chance) {
  int today = TimeManagerUTC::ToDayIndexUtc();
  // Only a later day refills: a clock set back and forward again gives a day's quick clears once.
  if (today <= lastDailyClaimDayIndex) return false;
  bliztChanceRemain.Set(blizt_chance);
  lastDailyClaimDayIndex = today;
  return true;
}

}  // namespace emberwall
