// The steps that hand the lobby over to a flow of another part of the game and wait for it: the four lobby
// tutorials and the offer pop-ups that became due.
#pragma once

#include <string>

#include "lobby/meta/meta_step.h"

namespace emberwall {

class UserTutorialData;

// Lobby tutorial 1 to 4: hands the lobby to the tutorial and waits for its end. A tutorial cut short (the
// lobby left during it) is neither marked nor saved, so it starts again at the next visit.
class MainMenuTutorialMetaStep : public IMetaStep {
 public:
  explicit MainMenuTutorialMetaStep(int number) : number_(number) {}
  std::string Id() const override { return "MainMenuTutorial" + std::to_string(number_) + "MetaStep"; }
  int Priority() const override;
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;

  // Whether tutorial `number` is due for this save and profile level.
  static bool IsDue(int number, const UserTutorialData& tutorial, int level);

 private:
  static ember::Task<> Run(int number, ember::CancellationToken token);
  int number_;
};

class MainMenuTutorial1MetaStep final : public MainMenuTutorialMetaStep {
 public:
  MainMenuTutorial1MetaStep() : MainMenuTutorialMetaStep(1) {}
};
class MainMenuTutorial2MetaStep final : public MainMenuTutorialMetaStep {
 public:
  MainMenuTutorial2MetaStep() : MainMenuTutorialMetaStep(2) {}
};
class MainMenuTutorial3MetaStep final : public MainMenuTutorialMetaStep {
 public:
  MainMenuTutorial3MetaStep() : MainMenuTutorialMetaStep(3) {}
};
class MainMenuTutorial4MetaStep final : public MainMenuTutorialMetaStep {
 public:
  MainMenuTutorial4MetaStep() : MainMenuTutorialMetaStep(4) {}
};

class IAPOfferUnlockMetaStep final : public IMetaStep {
 public:
  std::string Id() const override { return "IAPOfferUnlock"; }
  int Priority() const override { return 23; }
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;

 private:
  static ember::Task<> Run(ember::CancellationToken token);
};

}  // namespace emberwall
