/*
 * Routes log lines and reported exceptions to one process-wide sink, with stderr standing in for
 * whichever of its two callbacks is unset.
 */
#include "engine/core/error.h"

#include <cstdio>

namespace ember {

namespace {
// A local static is built on first use, so logging also works during the start-up of other
// globals.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

ContentError::ContentError(std::string_view file, std::string_view place, std::string_view what)
    : std::runtime_error(std::string(file) + ": " + std::string(place) + ": " + std::string(what)) {}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }
const LogSink& CurrentLogSink() { return Sink(); }

void Log(LogLevel level, std::string_view text) {
  if (Sink().line) {
    Sink().line(level, text);
    return;
  }
  // A string_view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void ReportException(const std::exception& error, std::string_view where) {
  if (Sink().exception) {
    Sink().exception(error, where);
    return;
  }
  std::fprintf(stderr, "[error] %.*s: %s\n", static_cast<int>(where.size()), where.data(), error.what());
}

void ReportCurrentException(std::string_view where) {
  try {
    // Rethrows the exception in flight to sort it by type; with none in flight this ends the
    // program. TaskCancelled must be caught before std::exception, its base.
    throw;
  } catch (const TaskCancelled&) {
    // A cancelled task ends quietly.
  } catch (const std::exception& error) {
    ReportException(error, where);
  } catch (...) {
    ReportException(std::runtime_error("unknown exception"), where);
  }
}

}  // namespace ember
