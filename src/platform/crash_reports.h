// The crash-reporting back end: where breadcrumbs, context keys and exception records end up so that a
// failure in a player's game can be understood later. One small interface and its desktop form, which
// writes JSON lines into the data folder and never sends anything anywhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace emberwall {

class CrashReports {
 public:
  virtual ~CrashReports() = default;
  // Whether the service can be used at all; asked once, before anything else.
  virtual bool CheckAvailable() = 0;
  virtual void EnableCollection() = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void Log(std::string_view line) = 0;
  // A non-fatal record of an exception, with the custom keys as they stand.
  virtual void RecordException(std::string_view type, std::string_view message) = 0;
};

// Appends one JSON object a line to crash_reports.jsonl in the data folder. A file that would pass the cap
// becomes crash_reports.1.jsonl (replacing the older one), so the two never take more than twice the cap.
class DesktopCrashReports final : public CrashReports {
 public:
  static constexpr std::uintmax_t kDefaultCapBytes = 1 << 20;

  explicit DesktopCrashReports(std::filesystem::path data_folder,
                               std::uintmax_t cap_bytes = kDefaultCapBytes);

  bool CheckAvailable() override;
  void EnableCollection() override { enabled_ = true; }
  void SetCustomKey(std::string_view key, std::string_view value) override;
  void Log(std::string_view line) override;
  void RecordException(std::string_view type, std::string_view message) override;

  std::filesystem::path CurrentFile() const { return folder_ / "crash_reports.jsonl"; }
  std::filesystem::path OlderFile() const { return folder_ / "crash_reports.1.jsonl"; }

 private:
  void Append(const std::string& line);

  std::filesystem::path folder_;
  std::uintmax_t cap_bytes_;
  std::map<std::string, std::string, std::less<>> keys_;
  bool enabled_ = false;
};

}  // namespace emberwall
