#include "lobby/meta/progression_manager.h"

#include <algorithm>
#include <utility>

#include "battle/flow/game_manager.h"
#include "foundation/error_reporting.h"
#include "lobby/meta/level_up_meta_step.h"
#include "lobby/meta/lobby_meta_steps.h"
#include "lobby/meta/navigation_meta_step.h"
#include "lobby/meta/new_chapter_meta_step.h"
#include "lobby/meta/unlock_feature_meta_step.h"
#include "player/profile_xp_added.h"

namespace emberwall {

void ProgressionManager::Init() {
  Singleton::Init();
  runNavigate = true;
  RequestRun();
}

void ProgressionManager::RequestRun() {
  if (_isRunning) return;
  RegisterSteps();
  RunAsync();
}

void ProgressionManager::RunFromHomeTab() {
  if (_isRunning) return;
  runNavigate = false;
  RegisterSteps();
  RunAsync();
}

void ProgressionManager::RunAfterXp() {
  if (_isRunning) return;
  // A lesson started now would lead the player to a tab under the screen that paid the experience (a wave
  // chest, a quest): the lessons wait for the lobby's next pass, a Lobby-tab visit or the next entry.
  RegisterSteps(false);
  RunAsync();
}

void ProgressionManager::RegisterSteps(bool lessons) {
  Register(std::make_shared<LevelUpMetaStep>());
  Register(std::make_shared<UnlockFeatureMetaStep>());
  Register(std::make_shared<NewChapterAnimationMetaStep>());
  if (lessons) {
    Register(std::make_shared<MainMenuTutorial1MetaStep>());
    Register(std::make_shared<MainMenuTutorial2MetaStep>());
    Register(std::make_shared<MainMenuTutorial3MetaStep>());
    Register(std::make_shared<MainMenuTutorial4MetaStep>());
  }
  Register(std::make_shared<NavigationMetaStep>());
  Register(std::make_shared<IAPOfferUnlockMetaStep>());
}

void ProgressionManager::Register(MetaStepPtr step) {
  if (!step || !_enqueued.insert(step->Id()).second) return;
  _steps.push_back(std::move(step));
}

ember::Task<> ProgressionManager::RunAsync() {
  if (_isRunning) co_return;
  _isRunning = true;
  ErrorReportingService::WatchCrashCandidate("ProgressionManager.RunAsync", "Running main-menu meta steps");
  struct Reset {
    ProgressionManager* self;
    ~Reset() {
      self->_steps.clear();
      self->_enqueued.clear();
      self->_isRunning = false;
    }
  } reset{this};

  std::vector<MetaStepPtr> pass;
  for (const MetaStepPtr& step : _steps) {
    if (step->ShouldRun()) pass.push_back(step);
  }
  std::stable_sort(pass.begin(), pass.end(),
                   [](const MetaStepPtr& a, const MetaStepPtr& b) { return a->Priority() > b->Priority(); });

  const ember::CancellationToken token = _destroyToken;
  for (const MetaStepPtr& step : pass) {
    if (token.IsCancelled()) break;
    // A cancelled step throws TaskCancelled, which ends this pass quietly as well.
    co_await step->RunAsync(token).WithCancellation(token);
  }
}

void ProgressionManager::OnDestroy() {
  _destroySource.Cancel();
  Singleton::OnDestroy();
}

namespace {

// Experience gained in the lobby (a recon, a quest, a calendar day) may pay a level: a pass shows it now.
void RunAfterXpInLobby() {
  GameManager* game = GameManager::Find();
  ProgressionManager* progression = ProgressionManager::Find();
  if (game && progression && game->IsGameState(EGameState::MainMenu)) progression->RunAfterXp();
}

[[maybe_unused]] const bool kRunsAfterXp = (ProfileXpAdded::Provide(&RunAfterXpInLobby), true);

}  // namespace

}  // namespace emberwall
