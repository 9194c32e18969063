// Turns the experience gathered into player levels: as many as it pays for, the rewards of every level
// left merged and granted, saved, and then the level-up pop-up, which the step waits for.
#pragma once

#include "config/game_resource.h"
#include "lobby/meta/meta_step.h"

namespace emberwall {

class LevelUpMetaStep final : public IMetaStep {
 public:
  std::string Id() const override { return "LevelUp"; }
  int Priority() const override { return 30; }
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;

  // The fortress-wall screen, when loaded, re-evaluates what can be learned.
  static void RefreshLoadedFortressWall();

  int FromLevel() const { return _fromLv; }
  int ToLevel() const { return _toLv; }
  int PendingExp() const { return _pendingExp; }
  const GameResourceList& LevelRewards() const { return _levelRewards; }

 private:
  static ember::Task<> Run(std::shared_ptr<LevelUpMetaStep> self, ember::CancellationToken token);

  GameResourceList _levelRewards;
  int _fromLv = 0;
  int _toLv = 0;
  int _pendingExp = 0;
};

}  // namespace emberwall
