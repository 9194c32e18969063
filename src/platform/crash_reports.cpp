/*
 * Turns log lines and exceptions into JSON records and appends them to the current file. Custom
 * keys gather in memory and are copied into each exception record, not into log records. Nothing
 * is written until EnableCollection has been called, though keys set before then are kept.
 */
#include "platform/crash_reports.h"

#include <fstream>

#include "engine/core/clock.h"
#include "engine/data/json.h"

namespace emberwall {

DesktopCrashReports::DesktopCrashReports(std::filesystem::path data_folder, std::uintmax_t cap_bytes)
    : folder_(std::move(data_folder)), cap_bytes_(cap_bytes) {}

bool DesktopCrashReports::CheckAvailable() {
  // With an error code neither call throws. The second call alone decides, so a plain file at this
  // path gives false.
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  return std::filesystem::is_directory(folder_, error);
}

void DesktopCrashReports::SetCustomKey(std::string_view key, std::string_view value) {
  keys_[std::string(key)] = std::string(value);
}

void DesktopCrashReports::Log(std::string_view line) {
  if (!enabled_) return;
  // Members in name order, as the records have always been written.
  ember::Json record =
      ember::Json::Object{{"kind", "log"}, {"line", line}, {"utc_ticks", ember::SystemUtcClock().NowTicks()}};
  Append(ember::WriteJsonText(record, {.replace_invalid_utf8 = true}));
}

void DesktopCrashReports::RecordException(std::string_view type, std::string_view message) {
  if (!enabled_) return;
  ember::Json keys = ember::Json::MakeObject();
  for (const auto& [key, value] : keys_) keys.Set(key, value);
  ember::Json record = ember::Json::Object{{"keys", std::move(keys)},
                                           {"kind", "exception"},
                                           {"message", message},
                                           {"type", type},
                                           {"utc_ticks", ember::SystemUtcClock().NowTicks()}};
  // Bad UTF-8 in a message is replaced, never a reason to lose the record.
  Append(ember::WriteJsonText(record, {.replace_invalid_utf8 = true}));
}

void DesktopCrashReports::Append(const std::string& line) {
  std::error_code error;
  // A missing file sets the error, which skips the move and lets the stream create it. With a cap
  // of 100 and 90 bytes held, a 9-byte line fits exactly and a 10-byte one moves the file first.
  std::uintmax_t size = std::filesystem::file_size(CurrentFile(), error);
  if (!error && size + line.size() + 1 > cap_bytes_)
    std::filesystem::rename(CurrentFile(), OlderFile(), error);
  std::ofstream out(CurrentFile(), std::ios::app | std::ios::binary);
  out << line << '\n';
}

}  // namespace emberwall
