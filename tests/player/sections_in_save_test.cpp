/*
 * Loads whole saves that lack sections or hold null entries and checks that reading makes them
 * usable: absent sections are created and nulls in lists are dropped. A mended save must then
 * settle, so that writing and reading it again gives the same text. A last test starts a new
 * player with no config tables.
 */
#include <gtest/gtest.h>

#include "player/section_fixture.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"

namespace emberwall {
namespace {

class SectionsInSave : public testing::SectionTest {};

TEST_F(SectionsInSave, AFileWithoutTheSectionsGetsThemAndNullEntriesGo) {
  // The text holds only a version, so each section checked below has to be made while reading, and
  // Changed reports that the result differs from the file.
  auto read = UserDataCompatibility::DeserializeWithResult(R"({"Version":1})", "userdata.json");
  ASSERT_TRUE(read.Data);
  EXPECT_TRUE(read.Changed);
  const UserData& made = *read.Data;
  for (bool present : {made.LegionData != nullptr, made.ArtifactData != nullptr, made.ShopData != nullptr,
                       made.DailyLoginData != nullptr, made.BloodPathData != nullptr,
                       made.BossRaidData != nullptr, made.GoldenDwarfWarehouseData != nullptr,
                       made.SpellCasterArchivesData != nullptr, made.InfinityTowerData != nullptr,
                       made.MappingMainData != nullptr, made.FortressWallData != nullptr}) {
    EXPECT_TRUE(present);
  }
  EXPECT_EQ(made.SpellCasterArchivesData->lastGateId, 1);

  // A null inside a list is removed and its neighbour stays: the legion list goes from two entries
  // to one, with level 3 intact. A null single record is replaced by a new one instead.
  auto damaged = UserDataCompatibility::DeserializeWithResult(
      R"({"Version":1,"LegionData":{"legionDataList":[null,{"id":"ember_knight","level":3}]},)"
      R"("ShopData":{"DailyItemSaveData":null,"AdsPurchaseDataList":[null]},"FortressWallData":{"minorNodes":[null]}})",
      "userdata.json");
  const UserData& mended = *damaged.Data;
  ASSERT_EQ(mended.LegionData->legionDataList.size(), 1u);
  EXPECT_EQ(mended.LegionData->legionDataList[0]->level, 3);
  EXPECT_TRUE(mended.ShopData->adsPurchaseDataList.empty());
  EXPECT_TRUE(mended.ShopData->dailyItemSaveData) << "a null offer record is made again";
  EXPECT_TRUE(mended.FortressWallData->minorNodes.empty());

  std::string text = UserDataCompatibility::Serialize(mended);
  auto again = UserDataCompatibility::DeserializeWithResult(text, "userdata.json");
  EXPECT_EQ(UserDataCompatibility::Serialize(*again.Data), text);
}

TEST_F(SectionsInSave, ANewPlayerWithNoTablesStillStarts) {
  UserData data;
  EXPECT_NO_THROW(data.Initialize());
  EXPECT_TRUE(data.LegionData->legionDataList.empty());
  EXPECT_TRUE(data.ShopData->BlackMarketSaveData().blackMarketItems.empty());
}

}  // namespace
}  // namespace emberwall
