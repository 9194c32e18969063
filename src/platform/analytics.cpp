/*
 * Writes each design event as one JSON record to a size-capped file, dropping events that come
 * before Initialize.
 */
#include "platform/analytics.h"

#include "engine/core/engine.h"
#include "engine/data/json.h"

namespace ember::platform {

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& data_folder, std::uintmax_t cap_bytes)
    : file_(data_folder / "analytics.jsonl", data_folder / "analytics.1.jsonl", cap_bytes) {}

void JsonLinesAnalytics::DesignEvent(std::string_view event_id, const AnalyticsFields& fields) {
  if (!initialized_) return;
  // Members in name order (the fields come sorted), as the lines have always been written.
  Json values = Json::MakeObject();
  for (const auto& [name, value] : fields) {
    // Each value keeps its own type, so integers are written as numbers and not as text.
    std::visit([&](const auto& held) { values.Set(name, Json(held)); }, value);
  }
  // The system clock stands in when no engine exists, so such events still get a time.
  Json record = Json::Object{
      {"event", event_id},
      {"fields", std::move(values)},
      {"utc_ticks", Engine::Exists() ? Engine::Current().Utc().NowTicks() : SystemUtcClock().NowTicks()}};
  file_.Append(WriteJsonText(record, {.replace_invalid_utf8 = true}));
}

}  // namespace ember::platform
