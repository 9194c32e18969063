#include "platform/crash_reports.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/clock.h"

namespace emberwall {

DesktopCrashReports::DesktopCrashReports(std::filesystem::path data_folder, std::uintmax_t cap_bytes)
    : folder_(std::move(data_folder)), cap_bytes_(cap_bytes) {}

bool DesktopCrashReports::CheckAvailable() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  return std::filesystem::is_directory(folder_, error);
}

void DesktopCrashReports::SetCustomKey(std::string_view key, std::string_view value) {
  keys_[std::string(key)] = std::string(value);
}

void DesktopCrashReports::Log(std::string_view line) {
  if (!enabled_) return;
  nlohmann::json record = {
      {"kind", "log"}, {"utc_ticks", ember::SystemUtcClock().NowTicks()}, {"line", line}};
  Append(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopCrashReports::RecordException(std::string_view type, std::string_view message) {
  if (!enabled_) return;
  nlohmann::json keys = nlohmann::json::object();
  for (const auto& [key, value] : keys_) keys[key] = value;
  nlohmann::json record = {{"kind", "exception"},
                           {"utc_ticks", ember::SystemUtcClock().NowTicks()},
                           {"type", type},
                           {"message", message},
                           {"keys", keys}};
  // Bad UTF-8 in a message is replaced, never a reason to lose the record.
  Append(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopCrashReports::Append(const std::string& line) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(CurrentFile(), error);
  if (!error && size + line.size() + 1 > cap_bytes_)
    std::filesystem::rename(CurrentFile(), OlderFile(), error);
  std::ofstream out(CurrentFile(), std::ios::app | std::ios::binary);
  out << line << '\n';
}

}  // namespace emberwall
