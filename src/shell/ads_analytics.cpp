/*
 * Turns one step of a rewarded ad into a design event, and drops it when no analytics service is
 * ready.
 */
#include "shell/ads_analytics.h"

#include "shell/game_event_analytics.h"

namespace emberwall {

std::string AdsAnalytics::SanitizeSegment(std::string_view value) {
  return SanitizeAnalyticsSegment(value, kMaxSegmentCharacters);
}

void AdsAnalytics::TrackRewarded(RewardedEventType event_type, std::string_view placement) {
  ember::platform::Analytics* analytics = GameEventAnalytics::ReadyService();
  if (!analytics) return;
  std::string type = SanitizeSegment(ember::EnumName(event_type));
  // NotReady at "revive" gives "ads:rewarded:notready:revive". The placement field below keeps the
  // full, unsanitized text.
  std::string id = "ads:rewarded:" + type + ":" + SanitizeSegment(placement);
  ember::platform::AnalyticsFields fields = {
      {"ad_format", std::string(AD_FORMAT_REWARDED)},
      {"event_type", type},
      {"placement", placement.empty() ? std::string("unknown") : std::string(placement)}};
  analytics->DesignEvent(id, fields);
}

}  // namespace emberwall
