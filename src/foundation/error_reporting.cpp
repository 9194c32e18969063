/*
 * Routes log lines, context and exceptions to the engine's log, to a crash report back end, or to
 * both. ErrorReportingService is the front: its mode, settled on first use, picks the
 * destinations. CrashReportingService stands behind it and can also be called directly; it stores
 * the login stage and context in any state and sends them when the back end starts. That start is
 * tried once until Reset, so the back end must be set before the first call that triggers it. Each
 * of the two keeps its own state and its own marks of exceptions already handled.
 */
#include "foundation/error_reporting.h"

#include <cxxabi.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/data/codecs.h"
#include "platform/crash_reports.h"

namespace emberwall {
namespace {

constexpr std::string_view kUnknown = "Unknown";
constexpr std::string_view kTaskArea = "Tasks";
// Bounds how many exception objects are kept alive. One pushed out by 64 newer ones counts as new
// if it is reported again.
constexpr std::size_t kRememberedExceptions = 64;

// Exceptions already reported. Holding the pointer keeps the object alive, so no later exception can take
// its address; the oldest are forgotten past the bound.
class ReportedMarks {
 public:
  // Compares the exception object, not its type or text, so two separate throws of the same error
  // are both reported.
  bool Has(const std::exception_ptr& error) const {
    return std::find(marks_.begin(), marks_.end(), error) != marks_.end();
  }
  void Mark(const std::exception_ptr& error) {
    marks_.push_back(error);
    if (marks_.size() > kRememberedExceptions) marks_.pop_front();
  }
  void Clear() { marks_.clear(); }

 private:
  std::deque<std::exception_ptr> marks_;
};

// The state of ErrorReportingService. `source` outlives Reset, which makes the next use ask it
// again.
struct Facade {
  ErrorReportingMode mode = ErrorReportingMode::Both;
  std::string login_stage = "Not started";
  bool configured = false;
  std::function<std::optional<ErrorReportingMode>()> source;
  ReportedMarks marks;
};

// The state of CrashReportingService. `context` holds each key once, in the order first set;
// `service` and `gameplay` outlive Reset.
struct BackEnd {
  std::shared_ptr<CrashReports> service;
  CrashReportingService::State state = CrashReportingService::State::NotStarted;
  bool started = false;
  std::string login_stage = "Not started";
  std::vector<std::pair<std::string, std::string>> context;
  CrashReportingService::ContextProvider gameplay;
  ReportedMarks marks;
};

// Built on first use, so a call made during static initialisation finds it ready.
Facade& TheFacade() {
  static Facade facade;
  return facade;
}
BackEnd& TheBackEnd() {
  static BackEnd back_end;
  return back_end;
}

void EnsureConfigured() {
  Facade& facade = TheFacade();
  if (facade.configured) return;
  // Set before the source runs: if the source itself reports something, the nested call returns
  // here with the current mode instead of asking the source again.
  facade.configured = true;
  std::optional<ErrorReportingMode> mode;
  if (facade.source) mode = facade.source();
  // No source, or a source without an answer, means both destinations.
  facade.mode = mode.value_or(ErrorReportingMode::Both);
}

// Tests for overlap, so a `flag` with several bits matches when just one of them is set in `mode`.
bool Has(ErrorReportingMode mode, ErrorReportingMode flag) {
  return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

std::string OrUnknown(std::string_view text) { return std::string(text.empty() ? kUnknown : text); }

struct Described {
  std::string type;
  std::string message;
};

// Rethrowing is how the type and message are reached through the pointer. `error` must not be
// null; RecordException checks that before it gets here.
Described Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into the result and then freed.
    // If demangling fails, the raw type name is used, and freeing null does nothing.
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    Described described{status == 0 && name ? name : typeid(e).name(), e.what()};
    std::free(name);
    return described;
  } catch (...) {
    return {"unknown exception", ""};
  }
}

// Writes to the engine's log, which never throws into us either.
void EngineException(const std::exception_ptr& error, std::string_view where) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    ember::ReportException(e, where);
  } catch (...) {
    ember::LogError(std::string(where) + ": unknown exception");
  }
}

std::string ActiveSceneName() {
  if (!ember::Engine::Exists()) return std::string(kUnknown);
  ember::Engine& engine = ember::Engine::Current();
  // Goes from the last scene to the first, skipping the persistent one and those being destroyed.
  // The test comes before the decrement takes effect, so three scenes give 2, 1, 0 and none gives
  // no pass.
  for (std::size_t i = engine.SceneCount(); i-- > 0;) {
    ember::Node& scene = engine.SceneAt(i);
    if (&scene != &engine.Persistent() && !scene.IsDestroying()) return scene.Name();
  }
  return std::string(kUnknown);
}

void RefreshGameplayContext() {
  CrashReportingService::SetContext("active_scene", ActiveSceneName());
  BackEnd& back_end = TheBackEnd();
  if (!back_end.gameplay) return;
  // The provider's values come after the scene name, so a provider that supplies "active_scene"
  // overrides it.
  for (const auto& [key, value] : back_end.gameplay()) CrashReportingService::SetContext(key, value);
}

// Runs a call on the back end; a failure goes to the engine's log only.
template <typename F>
void Guard(std::string_view what, F&& call) {
  try {
    call();
  } catch (...) {
    EngineException(std::current_exception(), what);
  }
}

// Starts the service on demand, so the first log line or exception can trigger the start. During
// the start the state is Failed, and a nested call gets false.
bool BackEndReady() {
  CrashReportingService::Initialize();
  return TheBackEnd().state == CrashReportingService::State::Initialized;
}

}  // namespace

// ---- ErrorReportingService
// ----------------------------------------------------------------------------------

void ErrorReportingService::Reset() {
  // `source` is kept: with `configured` cleared, it is asked again on the next use and may replace
  // the mode set here.
  Facade& facade = TheFacade();
  facade.mode = ErrorReportingMode::Both;
  facade.login_stage = "Not started";
  facade.configured = false;
  facade.marks.Clear();
}

std::optional<ErrorReportingConfig> ErrorReportingConfig::Load(const std::string& path) {
  std::error_code missing;
  // A missing file is normal and gives null silently; a file that cannot be loaded also gives null
  // but is logged. The error code overload keeps the check itself from throwing.
  if (!std::filesystem::is_regular_file(path, missing)) return std::nullopt;
  try {
    ErrorReportingConfig config;
    ember::LoadTableFile(path, config);
    return config;
  } catch (const std::exception& error) {
    ember::LogError(std::string("Error reporting keeps its default mode: ") + error.what());
    return std::nullopt;
  }
}

// The source is read only when the mode is first needed. One set after that has no effect until
// Reset.
void ErrorReportingService::SetConfiguredMode(std::function<std::optional<ErrorReportingMode>()> source) {
  TheFacade().source = std::move(source);
}

ErrorReportingMode ErrorReportingService::Mode() {
  EnsureConfigured();
  return TheFacade().mode;
}

void ErrorReportingService::Configure(ErrorReportingMode mode) {
  TheFacade().mode = mode;
  // Marks the mode as settled, so the source cannot replace an explicit choice later.
  TheFacade().configured = true;
}

bool ErrorReportingService::IsEnabled(ErrorReportingMode destination) { return Has(Mode(), destination); }

void ErrorReportingService::Initialize() {
  if (!IsEnabled(ErrorReportingMode::CrashReporter)) return;
  CrashReportingService::Initialize();
  // Passes on a stage that was set while the crash reporter was switched off and so was stored
  // only here.
  CrashReportingService::SetLoginStage(TheFacade().login_stage);
}

void ErrorReportingService::SetLoginStage(std::string_view stage) {
  EnsureConfigured();
  TheFacade().login_stage = OrUnknown(stage);
  if (IsEnabled(ErrorReportingMode::CrashReporter)) CrashReportingService::SetLoginStage(stage);
}

void ErrorReportingService::Log(std::string_view message) {
  if (message.empty() || Mode() == ErrorReportingMode::None) return;
  if (IsEnabled(ErrorReportingMode::Debug)) ember::LogInfo(message);
  if (IsEnabled(ErrorReportingMode::CrashReporter)) CrashReportingService::Log(message);
}

void ErrorReportingService::SetContext(std::string_view key, std::string_view value) {
  if (IsEnabled(ErrorReportingMode::CrashReporter)) CrashReportingService::SetContext(key, value);
}

void ErrorReportingService::TrackOperation(std::string_view area, std::string_view stage) {
  if (IsEnabled(ErrorReportingMode::CrashReporter)) CrashReportingService::TrackOperation(area, stage);
}

void ErrorReportingService::WatchCrashCandidate(std::string_view issue, std::string_view stage) {
  if (issue.empty() || Mode() == ErrorReportingMode::None) return;
  if (IsEnabled(ErrorReportingMode::CrashReporter)) CrashReportingService::WatchCrashCandidate(issue, stage);
}

void ErrorReportingService::RecordException(const std::exception_ptr& error, std::string_view area,
                                            std::string_view stage) {
  // With mode None the exception is dropped without a mark, so it can still be reported once a
  // destination is enabled.
  if (!error || Mode() == ErrorReportingMode::None || TheFacade().marks.Has(error)) return;
  // Marked before anything is written, so reporting the same exception again from inside the calls
  // below does nothing.
  TheFacade().marks.Mark(error);
  if (IsEnabled(ErrorReportingMode::Debug)) {
    // The exception's own log entry does not carry the area and stage, so they get a line before
    // it.
    ember::LogError("[ErrorReporting] Area='" + std::string(area) + "', Stage='" + std::string(stage) + "'");
    EngineException(error, "[ErrorReporting]");
  }
  if (IsEnabled(ErrorReportingMode::CrashReporter))
    CrashReportingService::RecordException(error, area, stage);
}

// ---- CrashReportingService
// ----------------------------------------------------------------------------------

void CrashReportingService::SetBackEnd(std::shared_ptr<CrashReports> back_end) {
  // Call this before the first Initialize: starting without a service uses up the single try, and
  // reports stay off until Reset.
  TheBackEnd().service = std::move(back_end);
}

void CrashReportingService::SetGameplayContextProvider(ContextProvider provider) {
  TheBackEnd().gameplay = std::move(provider);
}

void CrashReportingService::Reset() {
  BackEnd& back_end = TheBackEnd();
  back_end.state = State::NotStarted;
  back_end.started = false;
  back_end.login_stage = "Not started";
  back_end.context.clear();
  back_end.marks.Clear();
}

CrashReportingService::State CrashReportingService::CurrentState() { return TheBackEnd().state; }

// Once: there is no second try after a failure.
void CrashReportingService::Initialize() {
  BackEnd& back_end = TheBackEnd();
  if (back_end.started) return;
  back_end.started = true;
  // Assumes failure first, so both the early return and an exception leave the state at Failed.
  // Initialized is set only after every key has been sent.
  back_end.state = State::Failed;
  try {
    if (!back_end.service || !back_end.service->CheckAvailable()) {
      ember::LogWarning("Crash reports: the service is not available; reports stay off");
      return;
    }
    CrashReports& service = *back_end.service;
    service.EnableCollection();
    service.SetCustomKey("login_stage", back_end.login_stage);
    service.SetCustomKey("app_version", "0.1.0");
    service.SetCustomKey("engine_version", "ember 0.1");
    service.SetCustomKey("device_model", "desktop");
    service.SetCustomKey("operating_system", "Linux");
    service.SetCustomKey("graphics_api", "OpenGLES3");
    service.SetCustomKey("graphics_device", "unknown");
    service.SetCustomKey("active_scene", ActiveSceneName());
    // Sends what was stored before the start. It comes last, so a stored value replaces the one
    // sent above under the same key.
    for (const auto& [key, value] : back_end.context) service.SetCustomKey(key, value);
    back_end.state = State::Initialized;
  } catch (...) {
    EngineException(std::current_exception(), "Crash reports: initialisation failed");
  }
}

void CrashReportingService::SetLoginStage(std::string_view stage) {
  BackEnd& back_end = TheBackEnd();
  // Stored in every state; if the service has not started yet, Initialize sends it.
  back_end.login_stage = OrUnknown(stage);
  if (back_end.state == State::Initialized)
    Guard("Crash reports: login stage",
          [&] { back_end.service->SetCustomKey("login_stage", back_end.login_stage); });
}

void CrashReportingService::SetContext(std::string_view key, std::string_view value) {
  if (key.empty()) return;
  BackEnd& back_end = TheBackEnd();
  // An empty value is stored as "Unknown", so setting one does not remove the key.
  std::string text = OrUnknown(value);
  auto found = std::find_if(back_end.context.begin(), back_end.context.end(),
                            [&](const auto& entry) { return entry.first == key; });
  if (found != back_end.context.end()) {
    found->second = text;
  } else {
    back_end.context.emplace_back(std::string(key), text);
  }
  // Unlike Log, this does not start the service. Before the start the value is only stored, and
  // Initialize sends it.
  if (back_end.state == State::Initialized)
    Guard("Crash reports: context", [&] { back_end.service->SetCustomKey(key, text); });
}

const std::vector<std::pair<std::string, std::string>>& CrashReportingService::Context() {
  return TheBackEnd().context;
}

void CrashReportingService::TrackOperation(std::string_view area, std::string_view stage) {
  // The context is set before the log line: if that line starts the service, Initialize already
  // has these values to send.
  RefreshGameplayContext();
  SetContext("operation_area", area);
  SetContext("operation_stage", stage);
  Log("[Operation] " + std::string(area) + ": " + std::string(stage));
}

void CrashReportingService::Log(std::string_view message) {
  if (message.empty() || !BackEndReady()) return;
  Guard("Crash reports: failed to write the log line", [&] { TheBackEnd().service->Log(message); });
}

// Only sets context: it writes no log line and does not start the service.
void CrashReportingService::WatchCrashCandidate(std::string_view issue, std::string_view stage) {
  RefreshGameplayContext();
  SetContext("crash_watch", issue);
  SetContext("crash_watch_stage", OrUnknown(stage));
}

void CrashReportingService::RecordException(const std::exception_ptr& error, std::string_view area,
                                            std::string_view stage) {
  BackEnd& back_end = TheBackEnd();
  if (!error || back_end.marks.Has(error)) return;
  // Marked before the service is known to be ready, so an exception met while reports are off is
  // not sent later.
  back_end.marks.Mark(error);
  TrackOperation(area, stage);
  std::string login_stage = back_end.login_stage;
  if (!BackEndReady()) return;
  Guard("Crash reports: failed to record the exception", [&] {
    CrashReports& service = *back_end.service;
    // These keys are set before the exception is handed over. They bypass the stored context, so
    // Context() does not list them.
    service.SetCustomKey("error_area", OrUnknown(area));
    service.SetCustomKey("error_stage", OrUnknown(stage));
    service.SetCustomKey("login_stage", login_stage);
    Described described = Describe(error);
    service.RecordException(described.type, described.message);
  });
}

void CrashReportingService::InstallLifecycleTracking() {
  ember::Engine& engine = ember::Engine::Current();
  // Makes repeated calls harmless, since the node is added once under the persistent scene. An
  // engine must already be running.
  if (engine.Persistent().FindDescendant("CrashReportingLifecycle")) return;
  engine.Persistent().AddChild("CrashReportingLifecycle").AddComponent<CrashReportingLifecycle>();
}

void CrashReportingLifecycle::OnApplicationFocus(bool focused) {
  CrashReportingService::SetContext("app_focus", focused ? "focused" : "unfocused");
}

void CrashReportingService::OnSceneLoaded(std::string_view scene, std::string_view load_mode) {
  // This value lasts until the next tracked operation or crash watch, which reads the scene name
  // from the engine again.
  SetContext("active_scene", scene);
  Log("[Lifecycle] Scene loaded: " + std::string(scene) + " (" + std::string(load_mode) + ")");
}

void CrashReportingService::OnFocusChanged(bool focused) {
  std::string_view word = focused ? "focused" : "unfocused";
  SetContext("app_focus", word);
  // The log line may start the service, whereas the lifecycle component above only sets the
  // context.
  Log("[Lifecycle] App focus: " + std::string(word));
}

void CrashReportingService::OnPauseChanged(bool paused) {
  std::string_view word = paused ? "paused" : "resumed";
  SetContext("app_pause", word);
  Log("[Lifecycle] App pause: " + std::string(word));
}

void CrashReportingService::OnUnobservedTaskException(const std::exception_ptr& error) {
  try {
    // Rethrown to tell a cancellation from a real failure: the first leaves only a log line, the
    // second becomes a report. `error` must not be null. Both go straight to this service, so
    // ErrorReportingService's mode is not consulted.
    std::rethrow_exception(error);
  } catch (const ember::TaskCancelled&) {
    Log("[" + std::string(kTaskArea) + "] An expected cancellation ended a task");
  } catch (...) {
    RecordException(error, kTaskArea, "Unobserved task exception");
  }
}

}  // namespace emberwall
