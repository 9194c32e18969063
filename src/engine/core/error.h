// Errors and the one place they are reported. Bad content is an error that names the file, the place in it
// and what was expected; an exception that leaves a hook or a task is reported once and the frame goes on.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ember {

// Malformed or unknown content: "FILE: PLACE: what was expected".
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view file, std::string_view place, std::string_view what);
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

// `->` on a Ref whose object is gone.
class DeadReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Thrown into a task's wait when its owner dies or its token is cancelled; the task ends quietly.
class TaskCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "task cancelled"; }
};

enum class LogLevel { Info, Warning, Error };

// Where log lines and reported exceptions go. The default writes to stderr; tests install one that fails
// the test unless the report was expected.
struct LogSink {
  std::function<void(LogLevel, std::string_view)> line;
  std::function<void(const std::exception&, std::string_view where)> exception;
};
void SetLogSink(LogSink sink);
const LogSink& CurrentLogSink();

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// Reports the exception in flight (call from a catch block). `where` names the hook or task.
void ReportCurrentException(std::string_view where);
void ReportException(const std::exception& error, std::string_view where);

// Runs `body`, reporting anything it throws; returns false when it threw.
template <typename F>
bool Guarded(std::string_view where, F&& body) {
  try {
    body();
    return true;
  } catch (...) {
    ReportCurrentException(where);
    return false;
  }
}

}  // namespace ember
