/*
 * Checks how analytics names are cleaned and when design events go out. One table puts each raw
 * name through both sanitizers, whose results here differ only in where they are cut. The other
 * test sends events to a recording service and reads back their final names and fields.
 */
#include <gtest/gtest.h>

#include "shell/ads_analytics.h"
#include "shell/game_event_analytics.h"
#include "shell/platform_fakes.h"

namespace emberwall {
namespace {

TEST(AnalyticsNames, AreLowerCaseLettersDigitsAndUnderscoresCut) {
  struct Case {
    const char* name;
    const char* game;  // 24 characters
    const char* ads;   // 16 characters
  };
  // "Level Start!" shows the space and the mark each turned into an underscore. The name with
  // "restriction" is cut in mid-word, after 24 characters for the game and 16 for ads. The
  // literals with escapes are split before "ber" because b and e are hex digits and would be read
  // as part of the escape.
  const Case cases[] = {
      {"Level Start!", "level_start_", "level_start_"},
      {"", "unknown", "unknown"},
      {"CloseNoReward", "closenoreward", "closenoreward"},
      {"blood_path_restriction_reroll", "blood_path_restriction_r", "blood_path_restr"},
      {"hero_level_reset_12", "hero_level_reset_12", "hero_level_reset"},
      {"abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwx", "abcdefghijklmnop"},
      {"\xc3\x84rger-\xc3\x9c"
       "ber",
       "\xc3\xa4rger_\xc3\xbc"
       "ber",
       "\xc3\xa4rger_\xc3\xbc"
       "ber"},
      {"\xed\x95\x9c\xea\xb8\x80 2", "\xed\x95\x9c\xea\xb8\x80_2", "\xed\x95\x9c\xea\xb8\x80_2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameEventAnalytics::SanitizeSegment(c.name), c.game) << c.name;
    EXPECT_EQ(AdsAnalytics::SanitizeSegment(c.name), c.ads) << c.name;
  }
}

TEST(DesignEvents, GoOutUnderTheGameCategoryOnlyOnceTheServiceIsInitialised) {
  ember::Engine engine;
  auto analytics = std::make_shared<testing::RecordedAnalytics>();
  testing::Platform(engine).SetAnalytics(analytics);
  analytics->initialized = false;
  GameEventAnalytics::Track(GameEventAnalytics::EVENT_LEVEL_START);
  EXPECT_TRUE(analytics->events.empty()) << "dropped, not queued";
  analytics->initialized = true;
  GameEventAnalytics::Track("Level Start!");
  GameEventAnalytics::Track(GameEventAnalytics::EVENT_LEVEL_END,
                            {{"mode", GameEventAnalytics::GetGamePlayModeName(EGamePlayMode::BossRaid)},
                             {"Play Time Seconds", std::int64_t{42}}});
  // The list holds two events and not three, so the one sent before initialisation was not sent
  // later either.
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"game:level_start_", "game:level_end"}));
  EXPECT_EQ(std::get<std::string>(analytics->last_fields.at("mode")), "BossRaid");
  EXPECT_EQ(std::get<std::int64_t>(analytics->last_fields.at("Play Time Seconds")), 42)
      << "field names as given";
}

}  // namespace
}  // namespace emberwall
