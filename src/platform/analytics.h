// Product analytics: design events, each an id such as "game:level_end" with a map of named fields. On the
// desktop nothing is sent anywhere: events are appended as JSON lines to analytics.jsonl in the data folder,
// capped in size (the older half moves to analytics.1.jsonl).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/json_lines_file.h"

namespace ember::platform {

using AnalyticsValue = std::variant<std::string, std::int64_t>;
using AnalyticsFields = std::map<std::string, AnalyticsValue, std::less<>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void DesignEvent(std::string_view event_id, const AnalyticsFields& fields) = 0;
};

class JsonLinesAnalytics final : public Analytics {
 public:
  static constexpr std::uintmax_t kDefaultCapBytes = 1 << 20;

  explicit JsonLinesAnalytics(const std::filesystem::path& data_folder,
                              std::uintmax_t cap_bytes = kDefaultCapBytes);

  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  void DesignEvent(std::string_view event_id, const AnalyticsFields& fields) override;

  const std::filesystem::path& CurrentFile() const { return file_.Current(); }

 private:
  JsonLinesFile file_;
  bool initialized_ = false;
};

}  // namespace ember::platform
