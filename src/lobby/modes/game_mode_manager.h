// Keeps the time-limited modes fresh: the two dungeon gates get their quick clears back on every new UTC
// day, and the boss raid's weekly event starts over on every new UTC week, at login and whenever a day or a
// week begins while the game runs.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

class GameModeManager : public Singleton<GameModeManager> {
 public:
  void Init() override;
  // Both gates; one save when either was reset.
  void NewDayGameMode();
  void NewWeekGameMode();

  DESCRIBE(GameModeManager, ember::Component)
};

}  // namespace emberwall
