/*
 * Builds and sends the level-end event. The shared fields are written into the caller's own set,
 * so a mode's counts travel in the same event, and a shared key the caller filled already is
 * overwritten.
 */
#include "battle/flow/level_end_analytics.h"

#include <string>

#include "battle/flow/level_manager.h"
#include "shell/game_event_analytics.h"

namespace emberwall {

void TrackLevelEnd(const LevelManager& level, EGamePlayMode mode, std::string_view levelKey, int number,
                   bool win, ember::platform::AnalyticsFields fields) {
  fields["mode"] = GameEventAnalytics::GetGamePlayModeName(mode);
  fields[std::string(levelKey)] = std::int64_t{number};
  fields["result"] = std::string(win ? "win" : "lose");
  if (!win) fields["current_wave"] = std::int64_t{level.CurrentWave()};
  // Adds nothing when there is no game manager or no mode controller, so the event can go out
  // without a play time.
  level.AddPlayTimeAnalyticsField(fields);
  GameEventAnalytics::Track(GameEventAnalytics::EVENT_LEVEL_END, fields);
}

}  // namespace emberwall
