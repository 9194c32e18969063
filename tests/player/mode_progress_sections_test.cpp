/*
 * Exercises the saved progress of the game modes: daily allowances, raid stages and weeks, blood
 * path and map unlocks, learned talents and tower floors. Tests of resets set the clock by hand,
 * since a refill depends on the UTC day or week a section last recorded. The raid tests share one
 * small table from the fixture, which some of them change before use. Several tests save a
 * section, read it back and compare the text, while others feed in damaged values and expect a
 * repair that reports whether it changed anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/boss_raid_global_data_config.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/map_global_data_config.h"
#include "foundation/time_manager_utc.h"
#include "player/blood_path_data.h"
#include "player/boss_raid_data.h"
#include "player/boss_raid_repair.h"
#include "player/boss_raid_rotation.h"
#include "player/dungeon_gate_data.h"
#include "player/fortress_wall_data.h"
#include "player/infinity_tower_data.h"
#include "player/mapping_main_data.h"
#include "player/save_fixture.h"
#include "player/section_fixture.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"

namespace emberwall {
namespace {

using testing::At;
using testing::Reread;
using testing::SaveText;

class ModeSections : public testing::SectionTest {
 protected:
  ModeSections() {
    raid.bossRaidDifficultyRewardDataConfigs.resize(2);
    raid.bossRaidDifficultyRewardDataConfigs[0].stage = 1;
    raid.bossRaidDifficultyRewardDataConfigs[1].stage = 2;
    // One boss and one element leave a single possible outcome, so tests can name what Initialize
    // picks.
    BossRaidInfoDataConfig boss;
    boss.bossId = "lava_titan";
    raid.bossRaidInfoDataConfigs = {boss};
    raid.availableElementTypes = {ElementType::Ice};
  }

  BossRaidGlobalDataConfig raid;
};

TEST_F(ModeSections, DailyPlaysResetOnceOnEachLaterUtcDay) {
  BloodPathData path;
  BossRaidData boss;
  GoldenDwarfWarehouseData dwarf;
  SpellCasterArchivesData archives;
  // One minute before midnight UTC, so the move to 00:01, two minutes later, is already a new day.
  SetNow(At(2025, 1, 15, 23, 59));
  EXPECT_TRUE(path.TryResetDaily(1, 2));
  // The first argument is the free plays and the second the ad plays; with 0 of the latter,
  // TryConsumeAdsPlay below has nothing to spend.
  EXPECT_TRUE(boss.TryResetDaily(1, 0));
  dwarf.Initialize(3);
  archives.Initialize(2);
  EXPECT_TRUE(path.TryConsumeFreePlay());
  EXPECT_FALSE(path.TryConsumeFreePlay());
  EXPECT_FALSE(boss.TryConsumeAdsPlay());
  dwarf.TryConsumeBlizt();
  EXPECT_FALSE(path.TryResetDaily(1, 2)) << "the same day";
  // Initialize has already counted as the day's refill, so the chance spent above stays spent: 3 -
  // 1 = 2.
  EXPECT_FALSE(dwarf.TryResetDaily(3));
  EXPECT_EQ(dwarf.bliztChanceRemain.Value(), 2);

  SetNow(At(2025, 1, 16, 0, 1));
  EXPECT_TRUE(path.TryResetDaily(1, 2)) << "after midnight";
  EXPECT_TRUE(path.HasFreePlay());
  EXPECT_EQ(path.adsPlayRemaining, 2);
  EXPECT_TRUE(dwarf.SetNewDay(3));
  EXPECT_EQ(dwarf.bliztChanceRemain.Value(), 3);
  EXPECT_FALSE(path.TryResetDaily(1, 2));
  EXPECT_TRUE(boss.TryResetDaily(1, 0));
  EXPECT_TRUE(archives.TryResetDaily(2));

  // A clock set back a day or a year refills nothing, nor does the way back to today: each day refills once.
  EXPECT_TRUE(path.TryConsumeFreePlay());
  dwarf.TryConsumeBlizt();
  // Yesterday, the same month and day a year earlier, and later today. The middle one would pass
  // for today if the year were left out of the comparison. Allowances were spent just before, so a
  // wrong refill would show in the counts below.
  for (std::int64_t when : {At(2025, 1, 14, 12), At(2024, 1, 16, 12), At(2025, 1, 16, 18)}) {
    SetNow(when);
    EXPECT_FALSE(path.TryResetDaily(1, 2));
    EXPECT_FALSE(boss.TryResetDaily(1, 0));
    EXPECT_FALSE(dwarf.TryResetDaily(3));
    EXPECT_FALSE(archives.TryResetDaily(2));
  }
  EXPECT_FALSE(path.HasFreePlay());
  EXPECT_EQ(dwarf.bliztChanceRemain.Value(), 2);

  SetNow(At(2025, 1, 17, 0, 1));
  EXPECT_TRUE(path.TryResetDaily(1, 2)) << "the next day";
  EXPECT_TRUE(dwarf.TryResetDaily(3));
  EXPECT_TRUE(archives.TryResetDaily(2));
  // Passing gate 1 moves lastGateId to 2, so it names the gate to fight next, not the last one
  // passed.
  archives.SetPassedGate();
  EXPECT_EQ(archives.lastGateId, 2);
}

TEST_F(ModeSections, ADamagedGateSectionFightsGateOneAndHasNoQuickClearBelowNone) {
  auto data = std::make_shared<UserData>();
  data->Initialize();
  // Gates count from 1, so 0 and -7 both become 1, while the chances left may be 0, so -3 becomes
  // 0. The return value tells whether anything was changed.
  data->GoldenDwarfWarehouseData->lastGateId = 0;
  data->GoldenDwarfWarehouseData->bliztChanceRemain.Set(-3);
  data->SpellCasterArchivesData->lastGateId = -7;
  data->SpellCasterArchivesData->bliztChanceRemain.Set(1);
  EXPECT_TRUE(UserDataCompatibility::NormalizeRuntimeFields(*data));
  EXPECT_EQ(data->GoldenDwarfWarehouseData->lastGateId, 1);
  EXPECT_EQ(data->GoldenDwarfWarehouseData->bliztChanceRemain.Value(), 0);
  EXPECT_EQ(data->SpellCasterArchivesData->lastGateId, 1);
  EXPECT_EQ(data->SpellCasterArchivesData->bliztChanceRemain.Value(), 1) << "a sound count is kept";
  data->SpellCasterArchivesData->lastGateId = 9;
  EXPECT_FALSE(UserDataCompatibility::NormalizeRuntimeFields(*data)) << "a sound section is left as it is";
  EXPECT_EQ(data->SpellCasterArchivesData->lastGateId, 9);
}

TEST_F(ModeSections, ARaidStageOpensOnlyAfterTheOneBeforeItFell) {
  BossRaidData boss;
  boss.Initialize(raid);
  EXPECT_EQ(boss.selectedBossId, "lava_titan");
  EXPECT_EQ(boss.buffedElement, ElementType::Ice);
  EXPECT_EQ(boss.stageSaveData->stage, 1);

  boss.SetHighestDamagePercent(1, 99);
  // A stage is created when the current one stands at 100 and the table has the wanted one. A
  // refusal keeps the current stage and asks for no save.
  boss.CreateStageSaveData(2, raid);
  EXPECT_EQ(boss.stageSaveData->stage, 1) << "99 % opens nothing";
  boss.SetHighestDamagePercent(1, 150);
  EXPECT_EQ(boss.GetHighestDamagePercent(1), 100) << "clamped";
  boss.SetHighestDamagePercent(1, 40);
  EXPECT_EQ(boss.GetHighestDamagePercent(1), 100) << "the best stays";
  boss.CreateStageSaveData(3, raid);
  EXPECT_EQ(boss.stageSaveData->stage, 1) << "the table has no stage 3";
  EXPECT_TRUE(host->saves.empty());

  boss.CreateStageSaveData(2, raid);
  EXPECT_EQ(boss.stageSaveData->stage, 2);
  // A single record is kept, for the current stage. Stage 1 below it answers 100, since it had to
  // fall first, and stage 3 above it answers 0; a stage that is not current has no record to
  // return.
  EXPECT_EQ(boss.GetHighestDamagePercent(2), 0);
  EXPECT_EQ(boss.GetHighestDamagePercent(1), 100);
  EXPECT_EQ(boss.GetHighestDamagePercent(3), 0);
  EXPECT_EQ(boss.GetStageSaveData(1), nullptr);
  EXPECT_EQ(host->saves, std::vector<std::string>{"CreateStageSaveData"});
  boss.SetHighestDamagePercent(1, 80);
  EXPECT_EQ(boss.GetHighestDamagePercent(2), 0) << "an older stage's result changes nothing";
}

TEST_F(ModeSections, TheRaidWeekStartsAgainOnMonday) {
  BossRaidData boss;
  SetNow(At(2025, 1, 19, 22));  // Sunday
  boss.Initialize(raid);
  boss.SetHighestDamagePercent(1, 100);
  boss.CreateStageSaveData(2, raid);
  EXPECT_FALSE(boss.TryResetWeeklyEvent(raid)) << "a new save's first reset waits for Monday";
  // Two hours and a minute later, but in a new week: stage 2 gives way to stage 1 at 0 damage.
  SetNow(At(2025, 1, 20, 0, 1));
  EXPECT_TRUE(boss.TryResetWeeklyEvent(raid));
  EXPECT_EQ(boss.stageSaveData->stage, 1);
  EXPECT_EQ(boss.GetHighestDamagePercent(1), 0);
  EXPECT_FALSE(boss.TryResetWeeklyEvent(raid));
}

TEST_F(ModeSections, BloodPathMirrorsTheCampaignAfterTheTutorial) {
  const CampaignChapterGlobalDataConfig campaign = testing::SmallCampaignTable();
  BloodPathData path;
  path.Initialize(campaign);
  ASSERT_EQ(path.chapters.size(), 2u);
  // The tutorial chapter 0 is left out, so index 0 holds chapter 1 and ids run one ahead of
  // indexes.
  EXPECT_EQ(path.chapters[0]->id, 1);
  EXPECT_EQ(path.chapters[1]->subChapters.size(), 3u);
  EXPECT_FALSE(path.HasAvailableSubChapter());

  path.UnlockNextSubChapter(2, 2);
  path.UnlockNextSubChapter(0, 1);  // the tutorial has no blood path
  EXPECT_TRUE(path.GetBloodPathSubChapterData(2, 2)->isUnlocked);
  // Available means unlocked and not finished: opening 2-2 turns it on and finishing 2-2 turns it
  // off.
  EXPECT_TRUE(path.HasAvailableSubChapter());
  path.SetFinishedSubCampaignChapter(2, 2);
  EXPECT_FALSE(path.HasAvailableSubChapter());
  path.UnlockSubChapter(1);
  EXPECT_TRUE(path.GetBloodPathSubChapterData(1, 1)->isUnlocked);
  path.SetSelectedChapter(1, 1);

  std::string text = SaveText(path);
  EXPECT_EQ(Reread<BloodPathData>(text), text);
  // The text is pinned down to key order and the full form of an observable value, so renaming or
  // reordering one of these saved fields fails here.
  EXPECT_NE(text.find("\"adsPlayRemaining\":0,\"SelectedChapter\":{"), std::string::npos) << text;
  EXPECT_TRUE(
      text.ends_with("\"Value\":1},\"SelectedSubChapter\":{\"EqualityComparer\":{\"$type\":\"ValueEquality, "
                     "GameScripts\"},\"CurrentValue\":1,\"HasObservers\":false,\"IsCompleted\":false,"
                     "\"IsDisposed\":false,\"IsCompletedOrDisposed\":false,\"Value\":1}}"))
      << text;
}

TEST_F(ModeSections, TheMapGainsNewChaptersAndKeepsItsFlags) {
  MapGlobalDataConfig map;
  map.mapDataConfigs = {{1, true, false}, {2, false, false}};
  MappingMainData mapping;
  mapping.currentChapterId = 0;
  mapping.Initialize(map);
  EXPECT_EQ(mapping.currentChapterId, 1);
  mapping.CompleteChapter(1);
  mapping.UnlockChapter(2);

  map.mapDataConfigs.push_back({3, false, false});
  // A second Initialize merges instead of starting over: chapter 3 is added locked, and the flags
  // of 1 and 2 survive. The unknown id 9 answers false.
  mapping.Initialize(map);
  ASSERT_EQ(mapping.Count(), 3);
  EXPECT_TRUE(mapping.GetIsDone(1));
  EXPECT_TRUE(mapping.GetIsUnlock(2));
  EXPECT_FALSE(mapping.GetIsUnlock(3));
  EXPECT_FALSE(mapping.GetIsUnlock(9));

  mapping.SetCurrentChapter(1);
  EXPECT_EQ(mapping.currentChapterId, 1);
  EXPECT_FALSE(mapping.GetIsDone(1)) << "standing on a chapter makes it not done again";
  mapping.SetCurrentChapter(9);
  EXPECT_EQ(mapping.currentChapterId, 1);

  std::string text = SaveText(mapping);
  MappingMainData read;
  testing::ReadSave(text, read);
  EXPECT_TRUE(read.GetIsUnlock(2)) << "the index is built on first use";
  // Unlike Initialize, this discards the progress and rebuilds from the table.
  read.CreateDefaultData(map);
  EXPECT_FALSE(read.GetIsUnlock(2));
}

TEST_F(ModeSections, TalentsAndTowerKeepWhatWasLearned) {
  FortressWallData wall;
  wall.AddMinorNode(4);
  wall.AddMinorNode(4);
  wall.AddMinorNode(2);
  wall.AddMajorNode(1);
  EXPECT_EQ(wall.minorNodes.size(), 1u + 1u);
  // Last learned means latest added, not highest id: 2 came after 4, and the repeated 4 was
  // ignored.
  EXPECT_EQ(wall.GetLastLearnedMinorNode()->id, 2);
  EXPECT_EQ(FortressWallData().GetLastLearnedMajorNode(), nullptr);
  wall.SetProgressHeight(120.5f);
  EXPECT_TRUE(wall.IsNewHeight(121));
  EXPECT_FALSE(wall.IsNewHeight(120.5f));
  InfinityTowerData tower;
  tower.SetBestFloor(17);

  for (const std::string& text : {SaveText(wall), SaveText(tower)}) {
    SCOPED_TRACE(text);
    // The texts carry no type name, so the presence of minorNodes decides which section reads them
    // back.
    std::string again = text.find("minorNodes") != std::string::npos ? Reread<FortressWallData>(text)
                                                                     : Reread<InfinityTowerData>(text);
    EXPECT_EQ(again, text);
  }
  FortressWallData damaged;
  testing::ReadSave(R"({"minorNodes":[null,{"id":3}],"majorNodes":[null]})", damaged);
  EXPECT_TRUE(damaged.Normalize());
  EXPECT_TRUE(damaged.HasMinorNode(3));
  EXPECT_TRUE(damaged.majorNodes.empty());
  InfinityTowerData below;
  testing::ReadSave(R"({"bestFloor":-4})", below);
  EXPECT_TRUE(below.Normalize());
  EXPECT_EQ(below.bestFloor, 0) << "a record below 0 is no record";
  EXPECT_FALSE(below.Normalize());
}

TEST_F(ModeSections, TheRaidBossChangesEachIsoWeekInTurnAndHoldsForTheWholeWeek) {
  raid.bossRaidInfoDataConfigs.resize(3);
  raid.bossRaidInfoDataConfigs[1].bossId = "storm_king";
  raid.bossRaidInfoDataConfigs[2].bossId = "iron_king";
  // 13 January 2025 was a Monday.
  SetNow(At(2025, 1, 13));
  // The day index is passed in rather than read from the clock, so weeks can be stepped by adding
  // 7 without moving the time.
  const int monday = TimeManagerUTC::ToDayIndexUtc();
  std::vector<std::string> weeks;
  for (int week = 0; week < 4; ++week) weeks.push_back(WeeklyRaidBossId(raid, monday + 7 * week));
  EXPECT_EQ(weeks[3], weeks[0]) << "three bosses, one a week, in turn";
  EXPECT_EQ(std::set<std::string>(weeks.begin(), weeks.begin() + 3).size(), 3u);
  for (int day = 1; day < 7; ++day) EXPECT_EQ(WeeklyRaidBossId(raid, monday + day), weeks[0]) << day;
  EXPECT_NE(WeeklyRaidBossId(raid, monday - 1), weeks[0]) << "the Sunday before is last week's";
}

// A damaged or out-of-range raid section is brought back into range; a sound one is left as it is.
TEST_F(ModeSections, ADamagedRaidSectionIsRepairedAndASoundOneLeftAlone) {
  raid.freePlayPerDay = 3;
  raid.adsPlayPerDay = 2;
  BossRaidData sound;
  // The sound values sit on their limits: stage 2 of 2, 3 of 3 free plays and 0 ad plays.
  sound.stageSaveData = std::make_shared<BossRaidDifficultySaveData>(2);
  sound.stageSaveData->highestDamagePercent = 40;
  sound.selectedStage = 2;
  sound.selectedBossId = "lava_titan";
  sound.freePlayRemaining = 3;
  sound.adsPlayRemaining = 0;
  EXPECT_FALSE(RepairBossRaidData(sound, &raid));
  // The table may be null; a sound section is then left alone too.
  EXPECT_FALSE(RepairBossRaidData(sound, nullptr));
  BossRaidData none;
  none.selectedBossId = "lava_titan";
  EXPECT_FALSE(RepairBossRaidData(none, &raid)) << "no record stands for stage 1 unplayed";

  BossRaidData damaged;
  // Each number is out of range, and repair moves it to the nearest bound: stage -4 to 1, damage
  // 250 to 100, free plays -1 to 0, ad plays 99 to the daily 2.
  damaged.stageSaveData = std::make_shared<BossRaidDifficultySaveData>(-4);
  damaged.stageSaveData->highestDamagePercent = 250;
  damaged.selectedStage = 0;
  damaged.selectedBossId = "magma_wyrm";
  damaged.freePlayRemaining = -1;
  damaged.adsPlayRemaining = 99;
  EXPECT_TRUE(RepairBossRaidData(damaged, &raid));
  EXPECT_EQ(damaged.stageSaveData->stage, 1);
  EXPECT_EQ(damaged.stageSaveData->highestDamagePercent, 100);
  EXPECT_EQ(damaged.selectedStage, 1);
  EXPECT_EQ(damaged.selectedBossId, "lava_titan") << "a boss the table does not know becomes the week's";
  EXPECT_EQ(damaged.freePlayRemaining, 0);
  EXPECT_EQ(damaged.adsPlayRemaining, 2);
}

}  // namespace
}  // namespace emberwall
