// The sections of this file as one save would hold them, checked against tests/saves/sections/ byte for
// byte: a change of the stored form shows there first. After a deliberate change, run with
// EMBERWALL_REWRITE_SAVES=1 to write the current sample anew, and read the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "config/boss_raid_global_data_config.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/map_global_data_config.h"
#include "config/shop_global_data_config.h"
#include "player/blood_path_data.h"
#include "player/boss_raid_data.h"
#include "player/dungeon_gate_data.h"
#include "player/fortress_wall_data.h"
#include "player/infinity_tower_data.h"
#include "player/mapping_main_data.h"
#include "player/section_fixture.h"
#include "player/user_artifact_data.h"
#include "player/user_daily_login_data.h"
#include "player/user_legion_data.h"
#include "player/user_shop_data.h"
#include "player/wheel_of_fortune_data.h"

namespace emberwall {
namespace {

// Holds just these sections, each made non-null from the start, so Filled can use them at once and
// one SaveText call writes them together.
struct SectionsSample {
  std::shared_ptr<UserLegionData> LegionData = std::make_shared<UserLegionData>();
  std::shared_ptr<UserArtifactData> ArtifactData = std::make_shared<UserArtifactData>();
  std::shared_ptr<UserShopData> ShopData = std::make_shared<UserShopData>();
  std::shared_ptr<UserDailyLoginData> DailyLoginData = std::make_shared<UserDailyLoginData>();
  // The type is written with its namespace because the member has the same name and would
  // otherwise hide it within the struct.
  std::shared_ptr<emberwall::BloodPathData> BloodPathData = std::make_shared<emberwall::BloodPathData>();
  std::shared_ptr<emberwall::BossRaidData> BossRaidData = std::make_shared<emberwall::BossRaidData>();
  std::shared_ptr<emberwall::GoldenDwarfWarehouseData> GoldenDwarfWarehouseData =
      std::make_shared<emberwall::GoldenDwarfWarehouseData>();
  std::shared_ptr<emberwall::SpellCasterArchivesData> SpellCasterArchivesData =
      std::make_shared<emberwall::SpellCasterArchivesData>();
  std::shared_ptr<emberwall::InfinityTowerData> InfinityTowerData =
      std::make_shared<emberwall::InfinityTowerData>();
  std::shared_ptr<emberwall::MappingMainData> MappingMainData =
      std::make_shared<emberwall::MappingMainData>();
  std::shared_ptr<emberwall::FortressWallData> FortressWallData =
      std::make_shared<emberwall::FortressWallData>();
  std::shared_ptr<emberwall::WheelOfFortuneData> WheelOfFortuneData =
      std::make_shared<emberwall::WheelOfFortuneData>();

  // Names the members that are written and read; a section left out here would not reach the
  // sample.
  DESCRIBE(SectionsSample, void, LegionData, ArtifactData, ShopData, DailyLoginData, BloodPathData,
           BossRaidData, GoldenDwarfWarehouseData, SpellCasterArchivesData, InfinityTowerData,
           MappingMainData, FortressWallData, WheelOfFortuneData)
};

// every_section.json holds the same sections as builds wrote them before observable values were written
// whole: it stays as it was, the proof that such saves still read.
std::string SamplePath(const char* name) { return std::string(EMBERWALL_TEST_SAVES) + "/sections/" + name; }
constexpr const char* kSample = "every_section_observable_form.json";

// Returns the file's whole text. A missing file is reported as a failure with its path, but the
// function still goes on and returns an empty string, because EXPECT, unlike ASSERT, does not
// leave the function.
std::string Stored(const char* name) {
  std::ifstream file(SamplePath(name));
  EXPECT_TRUE(file) << SamplePath(name);
  std::stringstream stored;
  stored << file.rdbuf();
  return stored.str();
}

// A table with a single entry leaves a weighted draw no choice, so shop offers drawn from it don't
// depend on the random generator.
template <typename T>
WeightedTable<T> Only(T value) {
  WeightedTable<T> table;
  table.probabilityValues.push_back({value, 1, 100});
  return table;
}

class SectionsSampleTest : public testing::SectionTest {
 protected:
  // Every section with something in it, from small tables of the test's own.
  SectionsSample Filled() {
    SectionsSample sample;
    HeroBasicStatGlobalDataConfig heroes;
    HeroBasicStatDataConfig knight;
    knight.id = "ember_knight";
    heroes.heroBasicStatDataConfigs = {knight};
    // The index is built once the list is filled and before any section is handed the table.
    heroes.BuildIndex();
    sample.LegionData->Initialize({"ember_knight"}, "", heroes);
    sample.LegionData->AddHeroPieces("frost_archer", BigNumber(12), heroes);
    sample.ArtifactData->AddArtifact(5, 3, HeroTier::Epic);

    ShopGlobalDataConfig shop;
    // The daily offer can only be 3 scrolls paid in gems, and the black market offer only 2 Ice
    // essences, so no draw can change the text.
    shop.dailyItemAmount = 1;
    shop.dailyItemResourceReward = Only(EResourceType::Scroll);
    shop.dailyItemResourceRequirement = Only(EResourceType::Gem);
    shop.dailyItemScrollAmount = Only(PieceSaleOffChances{3, Only(20.0f)});
    shop.ScrollPrices = BigNumber(15);
    shop.blackMarketItemAmount = 1;
    shop.blackMarketItemResourceReward = Only(EResourceType::Essence);
    // The sale table is left empty here, unlike the 20 given for scrolls above, so an offer
    // without sale chances is covered too.
    shop.blackMarketItemEssenceAmount = Only(PieceSaleOffChances{2, {}});
    shop.blackMarketEssenceTypeRate = Only(EssenceElementType::Ice);
    shop.blackMarketEssencePrices = {{EssenceElementType::Ice, BigNumber(40)}};
    shop.dailyGiftRewards = {std::make_shared<GameResourceHeroPiece>("ember_knight", BigNumber(2))};
    shop.dailyGiftFreeAmount = 1;
    shop.adsPurchaseDataConfigs = {{EAdsPurchaseId::DailyGift, 2}};
    sample.ShopData->Initialize(nullptr, {shop, heroes, {}});
    sample.ShopData->AddBundlePurchaseCount("starter_pack");

    sample.DailyLoginData->Initialize({1, 3}, 24);
    CampaignChapterGlobalDataConfig campaign;
    // Index 0 keeps its defaults, and the chapter with id 1 sits at index 1 with a single
    // sub-chapter.
    campaign.campaignChapterDataConfigs.resize(2);
    campaign.campaignChapterDataConfigs[1].id = 1;
    campaign.campaignChapterDataConfigs[1].subCampaignChapterDataConfigs.resize(1);
    campaign.campaignChapterDataConfigs[1].subCampaignChapterDataConfigs[0].id = 1;
    sample.BloodPathData->Initialize(campaign);
    sample.BloodPathData->UnlockSubChapter(1);
    BossRaidGlobalDataConfig raid;
    BossRaidInfoDataConfig boss;
    boss.bossId = "lava_titan";
    raid.bossRaidInfoDataConfigs = {boss};
    raid.availableElementTypes = {ElementType::Fire};
    sample.BossRaidData->Initialize(raid);
    sample.BossRaidData->SetHighestDamagePercent(1, 64);
    sample.GoldenDwarfWarehouseData->Initialize(3);
    sample.SpellCasterArchivesData->Initialize(2);
    sample.SpellCasterArchivesData->SetPassedGate();
    sample.InfinityTowerData->SetBestFloor(9);
    MapGlobalDataConfig map;
    map.mapDataConfigs = {{1, true, false}, {2, false, false}};
    sample.MappingMainData->Initialize(map);
    sample.FortressWallData->AddMinorNode(3);
    sample.FortressWallData->AddMajorNode(1);
    // 64.5 has an exact binary form, so its text doesn't depend on how a float is rounded.
    sample.FortressWallData->SetProgressHeight(64.5f);
    sample.WheelOfFortuneData->Initialize(7, true);
    return sample;
  }
};

TEST_F(SectionsSampleTest, EverySectionSurvivesWriteReadWriteByteForByte) {
  // The fixture's clock stands still and its generator has a fixed seed, so Filled gives the same
  // text on each run, which a byte comparison needs.
  std::string written = testing::SaveText(Filled());
  // The rewrite comes before the sample is read, so in such a run the comparison below sees the
  // new file. The temporary stream closes at the end of this statement, which flushes the text
  // before Stored opens the file.
  if (std::getenv("EMBERWALL_REWRITE_SAVES")) std::ofstream(SamplePath(kSample)) << written;
  std::string stored = Stored(kSample);
  EXPECT_EQ(written, stored) << "the stored form changed";
  // Matching text proves only the writing; the stored text must also read back and write out
  // unchanged.
  EXPECT_EQ(testing::Reread<SectionsSample>(stored), stored);
  // This file is read in its plain form but written out in the current one, so it is compared with
  // the current sample and not with itself.
  EXPECT_EQ(testing::Reread<SectionsSample>(Stored("every_section.json")), stored)
      << "sections with plain observable values read to the same values";
}

}  // namespace
}  // namespace emberwall
