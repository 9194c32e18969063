/*
 * Fills quest, achievement and codex sections by hand and checks that their save text is stable:
 * what is written, read into a fresh section and written again must be the same text. Two further
 * tests pin down when a codex has an unclaimed reward and how quest progress behaves at the
 * largest int.
 */
#include <gtest/gtest.h>

#include "engine/data/codecs.h"
#include "player/enemy_codex_data.h"
#include "player/new_enemy_data.h"
#include "player/section_fixture.h"
#include "player/user_achievement_data.h"
#include "player/user_daily_quest_data.h"
#include "player/user_weekly_quest_data.h"

namespace emberwall {
namespace {

using testing::SaveText;

// Reads into a default-made T and returns the section itself, so the caller can write it again
// with SaveText.
template <typename T>
T Reread(const std::string& text) {
  T section;
  testing::ReadSave(text, section);
  return section;
}

TEST(QuestSections, EverySectionSurvivesWriteReadWrite) {
  UserDailyQuestData daily;
  daily.Initialize({{1, EDailyQuestTarget::WatchAds}, {2, EDailyQuestTarget::ClearWave}}, {20, 40});
  daily.dailyQuestDataList[0]->currentProgress = 3;
  daily.TryClaimQuestReward(daily.dailyQuestDataList[0], 20);
  UserWeeklyQuestData weekly;
  weekly.Initialize({{7, EWeeklyQuestTarget::MergeLegion}}, {0});
  UserAchievementData achievements;
  achievements.Initialize({{5, EAchievementTarget::SpendGem}}, 0, 1);
  achievements.achievements[0]->isLastStep = true;
  EnemyCodexData codex;
  codex.AddEnemySlainProgress(std::make_shared<EnemySlainProgress>(0, "goblin_walker", true));
  codex.SetNewCounter();
  NewEnemyData seen;
  seen.MarkShown("goblin_walker");

  // The text alone picks the type to read it as, by a key found in that section. A text that
  // matches no key leaves again empty and fails the comparison below.
  for (const std::string& text :
       {SaveText(daily), SaveText(weekly), SaveText(achievements), SaveText(codex), SaveText(seen)}) {
    SCOPED_TRACE(text);
    std::string again;
    if (text.find("dailyQuestDataList") != std::string::npos)
      again = SaveText(Reread<UserDailyQuestData>(text));
    if (text.find("weeklyQuestDataList") != std::string::npos)
      again = SaveText(Reread<UserWeeklyQuestData>(text));
    if (text.find("\"achievements\"") != std::string::npos)
      again = SaveText(Reread<UserAchievementData>(text));
    if (text.find("idCounter") != std::string::npos) again = SaveText(Reread<EnemyCodexData>(text));
    if (text.find("entries") != std::string::npos) again = SaveText(Reread<NewEnemyData>(text));
    EXPECT_EQ(again, text);
  }
  EXPECT_NE(SaveText(daily).find("\"status\":3"), std::string::npos) << "enums are numbers in the save";
}

TEST(QuestSections, ACodexReportsAnUnclaimedDiscoveryUntilItIsTaken) {
  EnemyCodexData codex;
  EXPECT_FALSE(codex.HasUnClaimedReward());
  codex.AddEnemySlainProgress(std::make_shared<EnemySlainProgress>(0, "boarlet", true));
  EXPECT_TRUE(codex.HasUnClaimedReward());
  codex.GetEnemySlainProgressById("boarlet")->SetFirstDiscover(false);
  EXPECT_FALSE(codex.HasUnClaimedReward());
  // Ids match by exact case, and an unknown id gives null, not a new record.
  EXPECT_EQ(codex.GetEnemySlainProgressById("Boarlet"), nullptr);
}

TEST(QuestSections, HugeReportsStopAtTheLargestCount) {
  DailyQuest quest;
  quest.Init(1, EDailyQuestTarget::InGameSpin);
  // The two reports add up to 4,000,000,000, past what an int holds, so the count must stop at
  // 2147483647 and not wrap to a negative number.
  quest.OnNotify(EDailyQuestTarget::InGameSpin, 2'000'000'000, BigNumber(0));
  quest.OnNotify(EDailyQuestTarget::InGameSpin, 2'000'000'000, BigNumber(0));
  EXPECT_EQ(quest.currentProgress, 2147483647);
}

}  // namespace
}  // namespace emberwall
