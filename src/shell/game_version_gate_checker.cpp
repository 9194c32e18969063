/*
 * Fetches the minimum version from the remote settings and decides whether this version may be
 * played. CheckVersion waits for the fetch callback or a deadline, then compares the versions with
 * IsVersionNewer, which splits both texts and reads their parts as numbers. Apart from
 * cancellation, which is passed on, each outcome other than a confirmed block allows play.
 */
#include "shell/game_version_gate_checker.h"

#include <charconv>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "foundation/error_reporting.h"
#include "platform/platform_services.h"
#include "platform/remote_config.h"

namespace emberwall {
namespace {

using ember::platform::RemoteConfig;

// The parts are views into the caller's text, which must outlive them. Empty parts are kept:
// "1..2" gives "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string_view> SplitDots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

std::optional<long long> WholeNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars does not accept a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses empty text, overflow and trailing characters: " 12 " is 12, but "3b" is no number.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool GameVersionGateChecker::IsVersionNewer(std::string_view latest, std::string_view current) {
  std::vector<std::string_view> a = SplitDots(latest);
  std::vector<std::string_view> b = SplitDots(current);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    std::optional<long long> x = WholeNumber(a[i]);
    std::optional<long long> y = WholeNumber(b[i]);
    // The first numeric difference decides. For "1.x.3" against "1.5.2", the 1s are equal, "x" is
    // skipped, and 3 > 2 makes the first newer.
    if (x && y && *x != *y) return *x > *y;
  }
  // An empty minimum counts as one part, so it is never newer than the game's version.
  return a.size() > b.size();
}

ember::Task<bool> GameVersionGateChecker::CheckVersion(std::string versionKey, std::string version) {
  try {
    RemoteConfig& remote = ember::Engine::Current().Service<ember::platform::PlatformServices>().Remote();
    if (!remote.Available()) co_return true;
    // With these defaults a key absent from the remote side means the game's own version and no
    // forcing, which does not block.
    remote.SetDefaults({{versionKey, {RemoteConfig::Value::Kind::String, version}},
                        {kForceUpdateKey, {RemoteConfig::Value::Kind::Bool, "false"}}});
    // Shared with the callback, which may still fire after the deadline, when this coroutine's
    // locals are gone.
    auto result = std::make_shared<std::optional<RemoteConfig::FetchResult>>();
    remote.Fetch([result](RemoteConfig::FetchResult outcome) { *result = outcome; });
    double deadline = ember::Engine::Current().Time().unscaled_time + kFetchTimeoutSeconds;
    co_await ember::WaitUntil([result, deadline] {
      return result->has_value() || ember::Engine::Current().Time().unscaled_time >= deadline;
    });
    if (!result->has_value() || **result != RemoteConfig::FetchResult::Success ||
        !remote.LastFetchSucceeded())
      co_return true;
    remote.Activate();
    std::string minimum = remote.GetString(versionKey);
    bool forced = remote.GetBool(kForceUpdateKey);
    bool blocked = forced && IsVersionNewer(minimum, version);
    ErrorReportingService::SetContext("remote_config_update_check", blocked ? "blocked" : "allowed");
    ErrorReportingService::SetContext("remote_config_min_version", minimum.empty() ? "none" : minimum);
    co_return !blocked;
  } catch (const ember::TaskCancelled&) {
    throw;
  } catch (...) {
    // The error is recorded and control falls through to the answer that lets the player in.
    ErrorReportingService::RecordCurrentException("RemoteConfig", "Checking minimum supported version");
  }
  co_return true;
}

}  // namespace emberwall
