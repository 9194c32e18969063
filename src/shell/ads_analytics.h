// AdsAnalytics records each step of a rewarded-ad request (tapped, not ready, shown, paid, closed early,
// failed to show) as the design event "ads:rewarded:" + step + ":" + placement, so that the placements that
// players skip or never get can be found. Both parts follow the analytics name rule, cut to 16 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(RewardedEventType, Click = 0, NotReady = 1, Show = 2, Reward = 3, CloseNoReward = 4,
           DisplayFailed = 5)

class AdsAnalytics {
 public:
  static constexpr std::string_view AD_FORMAT_REWARDED = "rewarded";
  static constexpr std::size_t kMaxSegmentCharacters = 16;

  // Nothing unless the analytics service is initialised.
  static void TrackRewarded(RewardedEventType event_type, std::string_view placement);
  static std::string SanitizeSegment(std::string_view value);
};

}  // namespace emberwall
