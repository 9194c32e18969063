// GameEventAnalytics is how the game tells product analytics what players do: a level started or ended, a
// hero unlocked or upgraded, a fortress node learned. Each is a design event "game:" + name with a map of
// fields. Names are cut down to a fixed alphabet and length so that a typo in a sender cannot open a new
// column of the dashboard; field names and values go as they are. Until the analytics service says it is
// initialised, events are dropped, not queued.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/game_enums.h"
#include "platform/analytics.h"

namespace emberwall {

// The name rule shared by every analytics event: empty gives "unknown"; otherwise lower case (the same on
// every machine), every character that is not a letter or a digit becomes "_", and at most `max_characters`
// characters (code points) are kept.
std::string SanitizeAnalyticsSegment(std::string_view value, std::size_t max_characters);

class GameEventAnalytics {
 public:
  static constexpr std::string_view EVENT_CATEGORY_GAME = "game";
  static constexpr std::string_view EVENT_LEVEL_START = "level_start";
  static constexpr std::string_view EVENT_LEVEL_END = "level_end";
  static constexpr std::string_view EVENT_LEVEL_LEAVE = "level_leave";
  static constexpr std::string_view EVENT_FORTRESS_MINOR = "fortress_minor";
  static constexpr std::string_view EVENT_FORTRESS_MAJOR = "fortress_major";
  static constexpr std::string_view EVENT_LOGIN_SUCCESS = "login_success";
  static constexpr std::string_view EVENT_LOGIN_FAILED = "login_failed";
  static constexpr std::string_view EVENT_ARTIFACT_UNLOCK = "artifact_unlock";
  static constexpr std::string_view EVENT_ARTIFACT_UPGRADE_LEVEL = "artifact_upgrade";
  static constexpr std::string_view EVENT_HERO_UNLOCK = "hero_unlock";
  static constexpr std::string_view EVENT_HERO_UPGRADE_LEVEL = "hero_upgrade_level";
  static constexpr std::string_view EVENT_HERO_UPGRADE_STAR = "hero_upgrade_star";
  static constexpr std::string_view EVENT_HERO_RESET_LEVEL = "hero_reset_level";
  static constexpr std::string_view EVENT_RECON_CLAIM = "recon_claim";
  static constexpr std::string_view EVENT_QUICK_RECON_CLAIM = "quick_recon_claim";
  static constexpr std::size_t kMaxNameCharacters = 24;

  // Null fields send an empty map.
  static void Track(std::string_view event_name, const ember::platform::AnalyticsFields* fields = nullptr);
  static void Track(std::string_view event_name, const ember::platform::AnalyticsFields& fields) {
    Track(event_name, &fields);
  }
  static std::string SanitizeSegment(std::string_view value) {
    return SanitizeAnalyticsSegment(value, kMaxNameCharacters);
  }
  // "Campaign", "BossRaid", "Crowmission": the "mode" field of the level events.
  static std::string GetGamePlayModeName(EGamePlayMode mode);

  // The analytics service of the running engine, or null when there is none or it is not initialised.
  static ember::platform::Analytics* ReadyService();
};

}  // namespace emberwall
