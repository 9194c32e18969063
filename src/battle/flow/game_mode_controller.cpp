/*
 * Decides when a prepared level begins and measures how long it has been played. Setup stores the
 * level and its start rule, then either launches a countdown or leaves the start to
 * OnContinuePressed or OnSpinPerformed. All these paths end in TryStart, which lets only the first
 * one through, reports the start and calls Begin. Play time is added up in real seconds between
 * updates, leaving out pauses and time in the background.
 */
#include "battle/flow/game_mode_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/run/in_game_card_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/canvas_unlock_card.h"
#include "engine/async/completion_source.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "foundation/error_reporting.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/screens/ui_manager.h"
#include "shell/game_event_analytics.h"

namespace emberwall {

namespace {

EGamePlayMode PlayMode() {
  GameManager* game = GameManager::Find();
  return game ? game->GamePlayMode() : EGamePlayMode::None;
}

int CampaignLoseStreak() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data && data->CampaignData ? data->CampaignData->LoseStreak.Value() : 0;
}

}  // namespace

// Unscaled time, so neither game speed nor slow-downs alter the play time: a minute at double
// speed counts as 60 seconds.
double GameModeController::Now() const { return ember::Engine::Current().Time().unscaled_time; }

void GameModeController::Setup(LevelManager* levelManager) {
  _levelManager = levelManager;
  // A null level gets a default rule; _hasRule records the difference, so OnSpinPerformed can tell
  // a missing rule from a real one.
  _gameModeStartRule = levelManager ? levelManager->GetGameModeRule().gameModeStartRule : GameModeStartRule{};
  _hasRule = levelManager != nullptr;
  _started = false;
  _spinCounter = 0;
  _levelPlayTimeSeconds = 0;
  _lastPlayTimeRealtime = Now();
  // Setup may run again while an earlier countdown waits. Cancelling it first keeps the old
  // countdown from starting the new level too early.
  startCancellation_.Cancel();
  startCancellation_ = ember::CancellationSource();
  if (_gameModeStartRule.kind == EGameModeStartKind::Delay) {
    DelayedStartAsync().WithCancellation(startCancellation_.Token());
  } else {
    // For the other kinds this only shows the unlock screen; it never starts the level.
    UnlockCardOnlyAsync().WithCancellation(startCancellation_.Token());
  }
}

void GameModeController::CancelPendingStart() { startCancellation_.Cancel(); }

// True means the wait was cancelled and the caller must stop. A mode other than Campaign, no
// screen to show, or a screen closed normally all give false, and the start goes on.
ember::Task<bool> GameModeController::CampaignUnlockCardStepAsync() {
  if (PlayMode() != EGamePlayMode::Campaign) co_return false;
  UICanvas* screen = InGameCardManager::Ins().OpenCampaignUnlockCardCanvasIfNeeded();
  if (!screen) co_return false;
  try {
    co_await screen->WaitForCloseAsync();
  } catch (const ember::TaskCancelled&) {
    co_return true;
  }
  co_return false;
}

ember::Task<> GameModeController::UnlockCardOnlyAsync() { co_await CampaignUnlockCardStepAsync(); }

ember::Task<> GameModeController::DelayedStartAsync() {
  if (co_await CampaignUnlockCardStepAsync()) co_return;
  float delay = std::max(_gameModeStartRule.delaySeconds, 0.0f);
  const bool tutorial = IsTutorialGameMode();
  CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>();
  // The screen may be destroyed during the wait, so it is held by a tracked reference and fetched
  // again before it is hidden.
  ember::Ref<CanvasNotificationInGame> notice_ref(notices);
  if (!tutorial && notices) notices->ShowNotifyStartGame();
  // The wait is split so the banner leaves ahead of the start: delay minus lead time, hide, then
  // the lead time, which adds up to the full delay. A delay no longer than the lead time is waited
  // in one piece.
  if (delay > NOTIFY_START_GAME_HIDE_LEAD_TIME) {
    co_await ember::Delay(delay - NOTIFY_START_GAME_HIDE_LEAD_TIME);
    if (CanvasNotificationInGame* live = notice_ref.Get(); live && !tutorial) live->HideNotifyStartGame();
    co_await ember::Delay(NOTIFY_START_GAME_HIDE_LEAD_TIME);
  } else {
    co_await ember::Delay(delay);
  }
  TryStart();
}

void GameModeController::TryStart() {
  if (_started) return;
  // Set before Begin, so a spin or continue press that arrives while the level is starting cannot
  // start it twice.
  _started = true;
  ErrorReportingService::WatchCrashCandidate("GameModeController.TryStart",
                                             "Starting level after first spin gate");
  _levelPlayTimeSeconds = 0;
  // Moves the clock mark to now, so time spent waiting since the last update is not counted as
  // play.
  _lastPlayTimeRealtime = Now();
  // The start is reported before Begin, so it precedes whatever the level itself reports as it
  // begins.
  SendLevelStart();
  if (LevelManager* level = _levelManager.Get()) level->Begin();
  // A delayed start showed the opening banner while it waited; any other start shows it as the level begins.
  if (_gameModeStartRule.kind != EGameModeStartKind::Delay && !IsTutorialGameMode()) {
    if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
      notices->ShowNotifyStartGame();
  }
}

void GameModeController::SendLevelStart() {
  LevelManager* level = _levelManager.Get();
  if (!level) return;
  EGamePlayMode mode = PlayMode();
  ember::platform::AnalyticsFields fields;
  fields["mode"] = GameEventAnalytics::GetGamePlayModeName(mode);
  level->AddLevelStartAnalyticsFields(fields);
  // The attempt number is the lost runs in a row plus this one: after two losses it is 3, with no
  // streak or no save it is 1.
  if (mode == EGamePlayMode::Campaign) fields["play_count"] = std::int64_t{CampaignLoseStreak() + 1};
  GameEventAnalytics::Track(GameEventAnalytics::EVENT_LEVEL_START, fields);
}

void GameModeController::OnContinuePressed() {
  if (!_started && _gameModeStartRule.kind == EGameModeStartKind::OnContinue) TryStart();
}

void GameModeController::OnSpinPerformed(bool isFreeSpin) {
  if (_started) return;
  if (!_hasRule) {
    ErrorReportingService::WatchCrashCandidate("GameModeController.OnSpinPerformed",
                                               "Spin received before game mode rule setup");
    return;
  }
  switch (_gameModeStartRule.kind) {
    case EGameModeStartKind::AfterSpinCount:
      // When only free spins count, a paid spin neither advances the counter nor starts the level.
      if (_gameModeStartRule.countOnlyFreeSpin && !isFreeSpin) return;
      // With a spin count of 3 the third counted spin starts the level; with 0 the first one does.
      if (++_spinCounter >= _gameModeStartRule.spinCount) TryStart();
      return;
    case EGameModeStartKind::AfterFreeSpinUsed: {
      InGameSpinManager* spins = InGameSpinManager::Find();
      if (!spins) {
        ErrorReportingService::WatchCrashCandidate("GameModeController.OnSpinPerformed",
                                                   "Free-spin manager unavailable");
        return;
      }
      // Reads the free spins left at this moment, so the spin just made must already be deducted
      // for the last one to start the level. A paid spin passes this test too once none are left.
      if (spins->GetFreeSpinCount() < 1) TryStart();
      return;
    }
    default: return;
  }
}

bool GameModeController::IsTutorialGameMode() const {
  const GameManager* game = GameManager::Find();
  return game && game->IsTutorial();
}

void GameModeController::UpdatePlayTime() {
  double now = Now();
  GameManager* game = GameManager::Find();
  bool paused = game && game->IsPaused();
  if (_started && _isAppActive && !paused)
    _levelPlayTimeSeconds += std::max(now - _lastPlayTimeRealtime, 0.0);
  // The mark moves even when nothing is added. After a ten-second pause the next update adds only
  // its own interval, not the ten seconds.
  _lastPlayTimeRealtime = now;
}

int GameModeController::GetPlayTimeSeconds() {
  // Brings the total up to now first, so a reading between two updates is current; 59.9 seconds is
  // then returned as 59.
  UpdatePlayTime();
  return std::max(static_cast<int>(std::floor(_levelPlayTimeSeconds)), 0);
}

void GameModeController::Update() { UpdatePlayTime(); }

void GameModeController::OnApplicationPause(bool paused) {
  // The time so far is settled under the old flag before it changes: play up to the switch is
  // kept, and on return the time away is dropped. Focus changes write the same flag, so the latest
  // of the two callbacks decides.
  UpdatePlayTime();
  _isAppActive = !paused;
  _lastPlayTimeRealtime = Now();
}

void GameModeController::OnApplicationFocus(bool focused) {
  UpdatePlayTime();
  _isAppActive = focused;
  _lastPlayTimeRealtime = Now();
}

}  // namespace emberwall
