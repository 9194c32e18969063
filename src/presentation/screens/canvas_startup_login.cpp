/*
 * Runs one login task at a time and reports how it ended. StartAutomaticLogin() raises the flag
 * and starts LoginFlow() without waiting; the flow logs either answer of startLocalGame, records a
 * failure, and drops the flag when it ends.
 */
#include "presentation/screens/canvas_startup_login.h"

#include <stdexcept>

#include "foundation/error_reporting.h"

namespace emberwall {

// Not a managed screen: only the language hooks of the base's base.
void CanvasStartupLogin::OnEnable() { UIComponent::OnEnable(); }
void CanvasStartupLogin::OnDisable() { UIComponent::OnDisable(); }

void CanvasStartupLogin::StartAutomaticLogin() {
  if (is_starting_login_) return;
  is_starting_login_ = true;
  LoginFlow(this);
}

ember::Task<> CanvasStartupLogin::LoginFlow(ember::Ref<CanvasStartupLogin> screen) {
  struct Finish {
    ember::Ref<CanvasStartupLogin> screen;
    // Runs on a return and on a throw alike, so another login can be started after a failed one.
    ~Finish() {
      if (CanvasStartupLogin* live = screen.Get()) live->is_starting_login_ = false;
    }
  } finish{screen};
  screen->is_starting_login_ = true;
  ErrorReportingService::Log("[LoginUI] Starting automatic local login");
  try {
    // Thrown inside the try, so a missing starter is recorded like a failed login.
    if (!screen->startLocalGame) throw std::logic_error("no local login was given to the login screen");
    const bool started = co_await screen->startLocalGame();
    ErrorReportingService::Log(started ? "[LoginUI] Local login initialized; scene load started"
                                       : "[LoginUI] Local login stopped before scene load");
  } catch (const ember::TaskCancelled&) {
    // Cancellation is passed on rather than recorded as an error.
    throw;
  } catch (...) {
    ErrorReportingService::RecordCurrentException("LoginUI", "Starting local login flow");
  }
}

}  // namespace emberwall
