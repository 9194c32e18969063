// The service of a game mode: the part of a run that belongs to its mode alone (the blood path's debuffs,
// the raid's boss and stage, the tower's floors, a gate's starting heroes). It is a component of the
// mode's template under "Manager/GameMode/", named in the mode's record; the run's start-up asks it only
// through this interface, in this order: `StatApplier`, before the heroes are set up; `PrepareRunAsync`,
// awaited before the level's start rule is armed; `StartRun`, once it is armed; `EndRun`, when the run is
// torn down.
#pragma once

#include "engine/async/task.h"

namespace emberwall {

class IInGameStatApplier;
class LevelManager;

class GameModeService {
 public:
  virtual ~GameModeService() = default;
  // The run's stat rules of this mode, installed on the run's services before the heroes are set up; null
  // when the mode changes no stat.
  virtual IInGameStatApplier* StatApplier() { return nullptr; }
  // Awaited by the start-up before the level's start rule is armed: the level can start only after it. An
  // empty task (the default) means nothing to wait for.
  virtual ember::Task<> PrepareRunAsync();
  // The start rule is armed: the service takes up the run.
  virtual void StartRun(LevelManager& level) {}
  // The run's tear-down.
  virtual void EndRun() {}
};

}  // namespace emberwall
