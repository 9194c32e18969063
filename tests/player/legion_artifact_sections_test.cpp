/*
 * Covers the hero collection and the artifact collection as save sections. Pieces can arrive
 * before a hero is owned, so a stored record and ownership are separate things; an artifact
 * instead spends its first piece on being unlocked. The fixture supplies four heroes and short
 * cost tables, and the recording host keeps the saves, charges, reports and achievements that the
 * sections ask for, so the tests can check side effects as well as records.
 */
#include <gtest/gtest.h>

#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "foundation/game_events.h"
#include "player/section_fixture.h"
#include "player/user_artifact_data.h"
#include "player/user_legion_data.h"

namespace emberwall {
namespace {

using testing::Reread;
using testing::SaveText;

HeroBasicStatDataConfig Hero(std::string id, HeroTier tier) {
  HeroBasicStatDataConfig row;
  row.id = std::move(id);
  row.tier = tier;
  return row;
}

class LegionSections : public testing::SectionTest {
 protected:
  LegionSections() {
    heroes.heroBasicStatDataConfigs = {
        Hero("ember_knight", HeroTier::Common), Hero("frost_archer", HeroTier::Common),
        Hero("storm_queen", HeroTier::Mythic), Hero("night_oracle", HeroTier::Mythic)};
    heroes.BuildIndex();
    // Common heroes reach level 3 and star 1.
    costs.heroLevelUpgradeCostDataConfigs = {{HeroTier::Common, {{1, {}}, {2, {}}}}};
    // Rows go by the level or star a hero has now: level rows 1 and 2 lead to 2 and 3, and star
    // row 0 leads to 1. Having no row for the next step is what ends the upgrades.
    costs.heroStarUpgradeCostDataConfigs = {{HeroTier::Common, {{0, {}}}}};
    costs.heroUnlockPieceCostDataConfigs = {{HeroTier::Common, BigNumber(10)}};
  }

  HeroBasicStatGlobalDataConfig heroes;
  HeroUpgradeCostGlobalDataConfig costs;
  UserLegionData legion;
};

TEST_F(LegionSections, PiecesBankOnAnUnownedRecordThatUnlockingKeeps) {
  EXPECT_EQ(legion.AddHeroPieces("frost_archer", BigNumber(0), heroes), nullptr);
  ASSERT_EQ(legion.GetLegionDataList().size(), 1u) << "a zero grant still makes the piece bank";
  auto granted = legion.AddHeroPieces("frost_archer", BigNumber(4), heroes);
  ASSERT_TRUE(granted);
  EXPECT_EQ(granted->StackKey(), "HERO:frost_archer");
  // Level and star are raised before the unlock so that a reset to fresh values would show.
  auto record = legion.GetLegionSaveDataByIdNoFallback("frost_archer");
  record->level = 3;
  record->star = 1;
  EXPECT_FALSE(legion.HasUnlockHero("frost_archer"));
  EXPECT_TRUE(host->saves.empty()) << "adding pieces leaves the save to the caller";

  legion.UnlockHero("frost_archer", heroes);
  EXPECT_TRUE(record->isUnlocked);
  EXPECT_TRUE(record->isNew);
  EXPECT_EQ(record->GetPieces(), 4);
  EXPECT_EQ(record->level, 3);
  EXPECT_EQ(record->star, 1);
  EXPECT_EQ(legion.GetLegionDataList().size(), 1u);
  // An unlock that finds a record saves under a different reason from one that creates it.
  EXPECT_EQ(host->saves, std::vector<std::string>{"UnlockExistingHero"});
  EXPECT_TRUE(host->events.empty()) << "only mythic unlocks are reported";
}

TEST_F(LegionSections, AMythicUnlockIsCountedReportedAndAnnounced) {
  std::vector<std::string> announced;
  // The handler writes to a local by reference, so it has to be removed before the test ends.
  auto handle =
      GameEvents::OnHeroUnlocked().Add([&](HeroUnlockedSignal s) { announced.push_back(s.heroId); });
  // An unknown id leaves no record and no save, so three calls give two of each. The common hero
  // is saved too but is not counted, reported or announced.
  legion.UnlockHero("no_such_hero", heroes);
  legion.UnlockHero("storm_queen", heroes);
  legion.UnlockHero("ember_knight", heroes);
  GameEvents::OnHeroUnlocked().Remove(handle);

  ASSERT_EQ(legion.GetLegionDataList().size(), 2u);
  EXPECT_EQ(legion.GetOwnedMythicHeroIds(), std::vector<std::string>{"storm_queen"});
  EXPECT_EQ(host->achievements, std::vector<std::string>{"CollectMythic 1"});
  EXPECT_EQ(host->events, std::vector<std::string>{"hero_unlock hero_id=storm_queen"});
  EXPECT_EQ(announced, std::vector<std::string>{"storm_queen"});
  EXPECT_EQ(host->saves, (std::vector<std::string>{"UnlockHero", "UnlockHero"}));
  EXPECT_TRUE(legion.HasAnyNewMythicHero());
  legion.SetViewedHero("storm_queen");
  EXPECT_FALSE(legion.HasAnyNewMythicHero());
}

TEST_F(LegionSections, UpgradesStopAtTheTiersMaximumWithoutSaving) {
  legion.Initialize({"ember_knight"}, "", heroes);
  // Two of the four level attempts succeed, 1 to 2 to 3, and one of the three star attempts, 0 to
  // 1. The attempt on a hero who is not owned adds nothing, which makes three saves.
  for (int i = 0; i < 4; ++i) legion.UpgradeLevelHero("ember_knight", costs);
  for (int i = 0; i < 3; ++i) legion.UpgradeStarHero("ember_knight", costs);
  legion.UpgradeLevelHero("frost_archer", costs);
  auto record = legion.GetLegionSaveDataByIdNoFallback("ember_knight");
  EXPECT_EQ(record->level, 3);
  EXPECT_EQ(record->star, 1);
  EXPECT_EQ(host->saves,
            (std::vector<std::string>{"UpgradeLevelHero", "UpgradeLevelHero", "UpgradeStarHero"}));
}

TEST_F(LegionSections, UnlockingWithPiecesPaysThroughTheWallet) {
  legion.AddHeroPieces("frost_archer", BigNumber(10), heroes);
  // Enough pieces in the record do not decide it: the wallet makes the payment, and a refusal
  // leaves the hero locked.
  EXPECT_FALSE(legion.TryUnlockHeroWithPieces("frost_archer", costs)) << "the wallet cannot pay";
  host->wallet_pays = true;
  EXPECT_TRUE(legion.TryUnlockHeroWithPieces("frost_archer", costs));
  EXPECT_EQ(host->charged, std::vector<std::string>{"HERO:frost_archer"});
  EXPECT_TRUE(legion.HasUnlockHero("frost_archer"));
  EXPECT_FALSE(legion.TryUnlockHeroWithPieces("frost_archer", costs)) << "an owned hero";
}

TEST_F(LegionSections, TheGatesTeamTakesTheStrongestThenRepeatsThem) {
  EXPECT_TRUE(legion.GetHighestLevelHeroIdsByTier(HeroTier::Common, 5).empty());
  legion.Initialize({"frost_archer", "ember_knight"}, "", heroes);
  // Level 4 puts the knight ahead of the archer, who was listed first.
  legion.GetLegionSaveDataByIdNoFallback("ember_knight")->level = 4;
  legion.AddHeroPieces("storm_queen", BigNumber(1), heroes);  // not owned: never picked

  std::vector<std::string> team = legion.GetHighestLevelHeroIdsByTier(HeroTier::Common, 5);
  ASSERT_EQ(team.size(), 5u);
  EXPECT_EQ(team[0], "ember_knight");
  EXPECT_EQ(team[1], "frost_archer");
  // Two heroes fill five places, so the last three are repeats. Their order is left open; either
  // hero will do.
  for (std::size_t i = 2; i < team.size(); ++i) {
    EXPECT_TRUE(team[i] == "ember_knight" || team[i] == "frost_archer") << team[i];
  }
  EXPECT_TRUE(legion.GetHighestLevelHeroIdsByTier(HeroTier::Mythic, 2).empty());
}

TEST_F(LegionSections, LookupsFallBackToAnUnstoredDefault) {
  legion.Initialize({}, "storm_queen", heroes);
  EXPECT_TRUE(legion.GetLegionDataList().empty()) << "no starting heroes leaves the collection empty";
  EXPECT_EQ(legion.favoriteMythicHeroId, "") << "and changes nothing";

  // The fallback is made for the lookup and not stored, so it looks unlocked while HasUnlockHero
  // says no.
  auto fallback = legion.GetLegionSaveDataById("storm_queen", heroes);
  ASSERT_TRUE(fallback);
  EXPECT_TRUE(fallback->isUnlocked);
  EXPECT_EQ(fallback->level, 1);
  EXPECT_TRUE(legion.GetLegionDataList().empty());
  EXPECT_FALSE(legion.HasUnlockHero("storm_queen"));
  EXPECT_EQ(legion.GetLegionSaveDataById("no_such_hero", heroes), nullptr);
}

TEST_F(LegionSections, ArtifactsUnlockWithTheirFirstPiece) {
  using Received = ArtifactUpdateSignal::EReceivedType;
  std::vector<std::string> signals;
  auto handle = GameEvents::OnArtifactUpdate().Add([&](ArtifactUpdateSignal s) {
    signals.push_back(std::to_string(s.artifactId) +
                      (s.receivedType == Received::Unlock ? " unlock" : " received"));
  });
  UserArtifactData artifacts;
  // A grant of 0 still returns a resource, with amount 0, whereas a zero hero grant returns null;
  // no artifact record is made.
  auto nothing = artifacts.AddArtifact(3, 0, HeroTier::Rare);
  EXPECT_EQ(nothing->GetAmount(), BigNumber(0));
  EXPECT_TRUE(artifacts.artifactDataList.empty());

  // Artifact 3 spends its one piece on the unlock, so no received pieces are announced. Artifact 7
  // spends one of 5 and banks 4, which sends both signals, yet the returned grant shows the full
  // 5. The later 2 for artifact 3 are banked whole.
  artifacts.AddArtifact(3, 1, HeroTier::Rare);
  auto granted = artifacts.AddArtifact(7, 5, HeroTier::Epic);
  artifacts.AddArtifact(3, 2, HeroTier::Rare);
  GameEvents::OnArtifactUpdate().Remove(handle);

  EXPECT_EQ(granted->StackKey(), "ART:7");
  EXPECT_EQ(granted->GetAmount(), BigNumber(5));
  EXPECT_EQ(signals, (std::vector<std::string>{"3 unlock", "7 unlock", "7 received", "3 received"}));
  EXPECT_EQ(host->events, (std::vector<std::string>{"artifact_unlock artifact_id=3 tier=Rare",
                                                    "artifact_unlock artifact_id=7 tier=Epic"}));
  auto first = artifacts.GetArtifactSaveDataById(3);
  EXPECT_EQ(first->level, 1);
  EXPECT_EQ(first->pieces, 2);
  EXPECT_EQ(artifacts.GetArtifactSaveDataById(7)->pieces, 4);
  EXPECT_EQ(artifacts.GetArtifactIds(), (std::vector<int>{3, 7}));
  artifacts.UpgradeArtifact(7);
  EXPECT_EQ(artifacts.GetArtifactSaveDataById(7)->level, 2);
  EXPECT_TRUE(host->saves.empty());
}

TEST_F(LegionSections, BothSectionsSurviveWriteReadWriteAndDropNullRecords) {
  legion.Initialize({"ember_knight", "storm_queen"}, "storm_queen", heroes);
  legion.AddHeroPieces("frost_archer", BigNumber(6), heroes);
  UserArtifactData artifacts;
  artifacts.AddArtifact(4, 3, HeroTier::Legend);

  // Reading this text back and writing it again must give the same text, so a field lost or
  // changed in reading shows up.
  std::string legion_text = SaveText(legion);
  std::string artifact_text = SaveText(artifacts);
  EXPECT_EQ(Reread<UserLegionData>(legion_text), legion_text);
  EXPECT_EQ(Reread<UserArtifactData>(artifact_text), artifact_text);
  EXPECT_NE(legion_text.find("\"tier\":4"), std::string::npos) << "tiers are numbers in the save";

  UserLegionData damaged;
  testing::ReadSave(R"({"legionDataList":[null,{"id":"ember_knight","level":2}],"favoriteMythicHeroId":""})",
                    damaged);
  // The first call drops the null record and reports a change; the second finds nothing to repair
  // and returns false.
  EXPECT_TRUE(damaged.Normalize());
  ASSERT_EQ(damaged.GetLegionDataList().size(), 1u);
  EXPECT_EQ(damaged.GetLegionDataList()[0]->level, 2);
  EXPECT_FALSE(damaged.Normalize());
}

}  // namespace
}  // namespace emberwall
