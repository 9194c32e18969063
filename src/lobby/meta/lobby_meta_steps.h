// The steps that hand the lobby over to a flow of another part of the game and wait for it: the four lobby
// tutorials and the offer pop-ups that became due.
#pragma once

#include "lobby/meta/meta_step.h"

namespace emberwall {

class UserTutorialData;

// Lobby tutorial 1 to 4.
class MainMenuTutorialMetaStep final : public IMetaStep {
 public:
  explicit MainMenuTutorialMetaStep(int number) : number_(number) {}
  std::string Id() const override { return "MainMenuTutorial" + std::to_string(number_) + "MetaStep"; }
  int Priority() const override;
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;

  // Whether tutorial `number` is due for this save and profile level.
  static bool IsDue(int number, const UserTutorialData& tutorial, int level);

 private:
  int number_;
};

class IAPOfferUnlockMetaStep final : public IMetaStep {
 public:
  std::string Id() const override { return "IAPOfferUnlock"; }
  int Priority() const override { return 23; }
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;
};

}  // namespace emberwall
