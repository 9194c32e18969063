// A game mode is one record, registered from its own source file: the classes of its run (level flow, wave
// spawner, mode service), spawned from the templates named after them, and the few answers that tell the
// modes apart for the run's start-up and its screens. The flow and the screens ask the record of the mode
// being played; a new mode is new files and a record, not a new branch in them.
#pragma once

#include <vector>

#include "foundation/game_enums.h"

namespace ember {
struct TypeInfo;
}  // namespace ember

namespace emberwall {

struct GameModeRecord {
  using TypeOf = const ember::TypeInfo& (*)();

  EGamePlayMode mode = EGamePlayMode::None;
  // The run's classes; each is spawned from the template of its folder named after it. A mode without a
  // service (the campaign, the tutorials) leaves `service` null.
  TypeOf level = nullptr;
  TypeOf mob = nullptr;
  TypeOf service = nullptr;
  // The lobby tab the run's result returns to.
  ENavigation navigation = ENavigation::None;
  // A tutorial: its battlefield is set before the managers, it has no artifacts and a reduced run screen.
  bool tutorial = false;
  // The run is fought at the fortress wall (the tower's floors are not).
  bool fortressWall = true;
  bool golemChallenge = false;
  // The raid's hit-point bar is made ready with the run screen.
  bool raidHealthBar = false;
  // The result screens: whether they count the waves, whether a bonus is offered and what it doubles.
  bool resultShowsWaves = true;
  bool resultBonus = true;
  EResourceType bonusResource = EResourceType::Gold;
  // The mode's own lobby screen, reopened when the lobby follows a won run's continue; null for none.
  void (*openLobbyScreen)() = nullptr;
};

// Registers a mode's record from a static initialiser of the mode's own file. A second record of the same
// mode is a fault of the program and throws std::logic_error.
struct GameModeRegistration {
  explicit GameModeRegistration(const GameModeRecord& record);
};

// The record of a mode, or null for None and for a mode nobody registered.
const GameModeRecord* FindGameMode(EGamePlayMode mode);
// The record of a mode, or a neutral one (no classes, the defaults) when there is none.
const GameModeRecord& GameModeOf(EGamePlayMode mode);
// Every registered record, in the enumeration's order.
std::vector<const GameModeRecord*> AllGameModes();

}  // namespace emberwall
