#include "platform/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"

namespace ember::platform {

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& data_folder, std::uintmax_t cap_bytes)
    : file_(data_folder / "analytics.jsonl", data_folder / "analytics.1.jsonl", cap_bytes) {}

void JsonLinesAnalytics::DesignEvent(std::string_view event_id, const AnalyticsFields& fields) {
  if (!initialized_) return;
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [name, value] : fields) {
    std::visit([&](const auto& held) { values[name] = held; }, value);
  }
  nlohmann::json record = {
      {"utc_ticks", Engine::Exists() ? Engine::Current().Utc().NowTicks() : SystemUtcClock().NowTicks()},
      {"event", event_id},
      {"fields", values}};
  file_.Append(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace ember::platform
