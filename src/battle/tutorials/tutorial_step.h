// A tutorial is a fixed list of steps that its manager runs one at a time. A step is a plain object: the
// manager starts it, calls its continuous check once a frame while it is current, and completes it before
// the next one starts. Each run of a step gets a token of its own, cancelled when the step stops being
// current or its tutorial stops early, and a lifetime of its own for the listeners it adds, which drops at
// the same moment.
//
// A step's waits are coroutines owned by its manager (Owner()), started from OnStepStart and not awaited;
// Run() ties them to the step's token, so a cancelled step's routine ends quietly. A routine that completes
// its own step first makes sure the step is still current (TryCompleteStep in the first gameplay tutorial,
// StepToken() in the others).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace ember {
class Component;
}  // namespace ember

namespace emberwall {

class TutorialGamePlay1Manager;
class TutorialGamePlay2Manager;
class UIManager;
class TutorialGamePlayGlobalDataConfigV2;
class TutorialMainMenuGlobalDataConfig;

class TutorialStep {
 public:
  // Bound to the three operations below by the constructor; a manager only calls these, and skips an empty
  // one.
  std::function<void()> onStepStart;
  std::function<void()> onStepContinuous;
  std::function<void()> onStepComplete;

  TutorialStep(const TutorialStep&) = delete;
  TutorialStep& operator=(const TutorialStep&) = delete;
  virtual ~TutorialStep() = default;

  // The step's class name without its namespace: what CompleteCurrentStepIf compares.
  std::string_view Name() const { return name_; }

  const ember::CancellationToken& StepToken() const { return token_; }
  void SetToken(ember::CancellationToken token) { token_ = std::move(token); }

  // Set by the manager as the step becomes current: the owner of its routines, and the lifetime of the
  // listeners of this run of it.
  void SetRun(ember::Ref<ember::Component> owner, const std::shared_ptr<void>& life) {
    owner_ = owner;
    life_ = life;
  }
  ember::Ref<ember::Component> Owner() const { return owner_; }
  ember::Lifetime StepLife() const { return ember::Lifetime(life_.lock()); }

  virtual void OnStepStart() = 0;
  virtual void OnStepContinuous() = 0;
  virtual void OnStepComplete() = 0;

 protected:
  explicit TutorialStep(std::string_view name);

  // Ties a routine of this step to the step's token.
  void Run(ember::Task<> task) const;

  // The managers, the screens and the tables every step reaches; looked up at each call.
  static TutorialGamePlay1Manager& GamePlay1();
  static TutorialGamePlay2Manager& GamePlay2();
  static UIManager& UI();
  static const TutorialGamePlayGlobalDataConfigV2& TutorialGamePlayConfig();
  static const TutorialMainMenuGlobalDataConfig& TutorialMainMenuConfig();

 private:
  std::string_view name_;
  ember::CancellationToken token_;
  ember::Ref<ember::Component> owner_;
  std::weak_ptr<void> life_;
};

}  // namespace emberwall
