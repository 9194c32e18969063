// ErrorReportingService is how every part of the game leaves traces: breadcrumbs, context keys, the
// operation under way, a mark before a risky step, the login stage and exception records. A mode sends each
// call to the engine's log, to the crash-report back end, to both or nowhere. CrashReportingService is the
// side that talks to the back end: it keeps every context key so that keys set before the back end is ready
// reach it, reports an exception once however many layers catch and rethrow it, and follows the app's
// scenes, focus and pauses.
//
// Neither ever throws into its caller: a failing back end only writes to the engine's log.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/enum.h"

namespace emberwall {

class CrashReports;

// Flags: Debug is the engine's log, CrashReporter the crash-report back end.
EMBER_ENUM(ErrorReportingMode, None = 0, Debug = 1, CrashReporter = 2, Both = 3)

// The deployment's choice of where traces go: `tables/ErrorReportingConfig.json`, {"defaultMode": "Both"}.
struct ErrorReportingConfig {
  ErrorReportingMode defaultMode = ErrorReportingMode::Both;

  ErrorReportingMode DefaultMode() const { return defaultMode; }
  // The file's config; none when the file is missing, or damaged (then the reason goes to the log).
  static std::optional<ErrorReportingConfig> Load(const std::string& path);

  DESCRIBE(ErrorReportingConfig, void, defaultMode)
};

class ErrorReportingService {
 public:
  // The state of a fresh start: mode Both, login stage "Not started", not configured.
  static void Reset();
  // The mode of the game's config, or Both when it has none; only the first call of any operation reads it.
  static void SetConfiguredMode(std::function<std::optional<ErrorReportingMode>()> source);

  static ErrorReportingMode Mode();
  static void Configure(ErrorReportingMode mode);
  static bool IsEnabled(ErrorReportingMode destination);

  static void Initialize();
  static void SetLoginStage(std::string_view stage);
  static void Log(std::string_view message);
  static void SetContext(std::string_view key, std::string_view value);
  static void TrackOperation(std::string_view area, std::string_view stage);
  static void WatchCrashCandidate(std::string_view issue, std::string_view stage);
  // Once per exception object: a rethrown exception that is recorded again is not reported twice.
  static void RecordException(const std::exception_ptr& error, std::string_view area, std::string_view stage);
  static void RecordCurrentException(std::string_view area, std::string_view stage) {
    RecordException(std::current_exception(), area, stage);
  }
};

class CrashReportingService {
 public:
  enum class State { NotStarted, Initialized, Failed };

  // The back end; none means the service is unavailable and drops what it is given.
  static void SetBackEnd(std::shared_ptr<CrashReports> back_end);
  // Extra "game_state", "game_mode", "wave", "stage" keys of the run, when a run exists. The provider must
  // find managers without making them.
  using ContextProvider = std::function<std::vector<std::pair<std::string, std::string>>()>;
  static void SetGameplayContextProvider(ContextProvider provider);
  // Forgets everything: keys, marks, back end state (a fresh start, or a test).
  static void Reset();

  static State CurrentState();
  static void Initialize();
  static void SetLoginStage(std::string_view stage);
  static void SetContext(std::string_view key, std::string_view value);
  // Every key set so far, in the order first set.
  static const std::vector<std::pair<std::string, std::string>>& Context();
  static void TrackOperation(std::string_view area, std::string_view stage);
  static void Log(std::string_view message);
  static void WatchCrashCandidate(std::string_view issue, std::string_view stage);
  static void RecordException(const std::exception_ptr& error, std::string_view area, std::string_view stage);

  // Once: a hidden node "CrashReportingLifecycle" in the persistent scene that follows pauses and focus.
  static void InstallLifecycleTracking();
  // The app's lifecycle, called by the window and the task scheduler.
  static void OnSceneLoaded(std::string_view scene, std::string_view load_mode);
  static void OnFocusChanged(bool focused);
  static void OnPauseChanged(bool paused);
  static void OnUnobservedTaskException(const std::exception_ptr& error);
};

// On the lifecycle node: the window calls these when the game is paused or loses focus.
class CrashReportingLifecycle : public ember::Component {
 public:
  void OnApplicationPause(bool paused) { CrashReportingService::OnPauseChanged(paused); }
  // Sets the key again without a log line.
  void OnApplicationFocus(bool focused);

  DESCRIBE(CrashReportingLifecycle, ember::Component)
};

}  // namespace emberwall
