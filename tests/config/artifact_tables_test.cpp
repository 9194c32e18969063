/*
 * Checks how an artifact kind turns base value, step and level into a number inside a coloured
 * text, and how the artifact tables answer by id, level and tier. The kind tests build their
 * objects by hand, so each expected text can be traced from the fields set. The table tests load
 * fixtures, so their expected numbers hold only as long as those files keep their rows.
 */
#include <gtest/gtest.h>

#include "config/artifact_global_data_config.h"
#include "config/artifact_upgrade_cost_global_data_config.h"
#include "engine/core/random.h"
#include "table_fixtures.h"

namespace emberwall {
namespace {

using testing::LoadFixture;

const ember::Color kGold = ember::Color::Hex(0xFFD700);

TEST(ArtifactKind, FormatDescriptionMovesSignsIntoTheColourTag) {
  DaggerArtifact dagger;
  // The level counts from 1: level 3 gives 5 + 1.5 x 2 = 8. Level 0 gives the plain 5 and not 3.5,
  // so a level below 1 takes nothing off.
  dagger.baseValue = 5;
  dagger.scaleValue = 1.5f;
  struct Case {
    std::string_view text;
    int level;
    std::string_view expected;
  };
  for (const Case& c : {
           // A plus or percent sign touching the placeholder goes into the tag with the number. Of
           // a double percent sign only the nearer one moves, and {1} stays as text because this
           // kind has no second number.
           Case{"Damage +{0}%", 3, "Damage <color=#FFD700>+8%</color>"},
           Case{"%{0} and {0}%%", 1, "<color=#FFD700>%5</color> and <color=#FFD700>5%</color>%"},
           Case{"no number", 4, "no number"},
           Case{"{0} then {1}", 0, "<color=#FFD700>5</color> then {1}"},
       }) {
    EXPECT_EQ(dagger.FormatDescription(c.text, c.level, kGold), c.expected) << c.text;
  }
}

TEST(ArtifactKind, SecondNumberFillsOnlyForTheKindsThatShowIt) {
  SkullArtifact skull;
  skull.baseValue = 20;
  skull.spinCount = 5;
  EXPECT_EQ(skull.FormatDescription("+{0} coins every {1} spins", 1, kGold),
            "<color=#FFD700>+20</color> coins every <color=#FFD700>5</color> spins");
  // The ring does answer 3 as its addition value, yet its text leaves {1} unfilled; having the
  // number and showing it are separate matters.
  RingArtifact ring;
  ring.sellingPriceMultiply = 3;
  EXPECT_EQ(ring.FormatDescription("x{1}", 1, kGold), "x{1}");
  EXPECT_EQ(ring.GetAdditionValue(), 3);
  EXPECT_EQ(DaggerArtifact().GetAdditionValue(), 0);
}

TEST(ArtifactKind, FloatStepsPrintWithoutTails) {
  DaggerArtifact dagger;
  dagger.baseValue = 5;
  // Level 4 is 5 + 3 x 0.1, and 0.1f has no exact binary form, so the text must be rounded to read
  // 5.3.
  dagger.scaleValue = 0.1f;
  EXPECT_EQ(dagger.FormatDescription("{0}", 4, kGold), "<color=#FFD700>5.3</color>");
}

TEST(ArtifactKind, CreatedFromItsLowerCaseName) {
  // The lookup is case-sensitive: an unknown spelling gives a null result, which callers have to
  // test before use.
  auto pot = ArtifactType::Create("pot");
  ASSERT_TRUE(pot);
  EXPECT_EQ(pot->Type().name, "PotArtifact");
  EXPECT_FALSE(ArtifactType::Create("Pot"));
}

TEST(ArtifactTable, ValuesFollowTheKindsRule) {
  auto artifacts = LoadFixture<ArtifactGlobalDataConfig>("ArtifactGlobalDataConfig");
  EXPECT_NEAR(artifacts.GetArtifactValueByLevel(1, 3).ToDouble(), 0.07, 1e-6);
  // The next-level call does not answer with the value one level up: artifact 2 has 10 at level 1
  // but gives 5 here.
  EXPECT_NEAR(artifacts.GetArtifactValueNextLevel(1, 3).ToDouble(), 1.0, 1e-5);
  EXPECT_EQ(artifacts.GetArtifactValueByLevel(2, 1).ToDouble(), 10);
  EXPECT_EQ(artifacts.GetArtifactValueNextLevel(2, 1).ToDouble(), 5);
  EXPECT_NEAR(artifacts.GetArtifactBaseValue(EArtifactType::Dagger).ToDouble(), 5, 1e-5);
  EXPECT_EQ(artifacts.GetArtifactBaseValue(EArtifactType::Fang).ToDouble(), 0);
  // A missing id answers Common, which a caller cannot tell from an artifact that really is
  // Common.
  EXPECT_EQ(artifacts.GetArtifactTierById(99), HeroTier::Common);
  EXPECT_EQ(artifacts.GetArtifactTierById(3), HeroTier::Rare);
  EXPECT_FLOAT_EQ(artifacts.GetArtifactRateByTier(HeroTier::Rare), 40);

  // This changes the loaded table itself, so it has to come after the expectations that need the
  // authored rule.
  artifacts.dataConfigs[0].artifactType->valueModifyType = EValueModifyType::More;
  EXPECT_THROW(artifacts.GetArtifactValueByLevel(1, 1), std::out_of_range);
  EXPECT_THROW(artifacts.GetArtifactValueNextLevel(1, 1), std::out_of_range);
}

TEST(ArtifactTable, ListsAndTheChestDraw) {
  auto artifacts = LoadFixture<ArtifactGlobalDataConfig>("ArtifactGlobalDataConfig");
  EXPECT_TRUE(artifacts.GetAllArtifactByTier(HeroTier::Legend).empty());
  EXPECT_EQ(artifacts.GetArtifactNotOwnedDataConfigs({}).size(), 3u);
  auto not_owned = artifacts.GetArtifactNotOwnedDataConfigs({1, 3});
  ASSERT_EQ(not_owned.size(), 1u);
  EXPECT_EQ(not_owned[0]->id, 2);
  // The fixed seed makes the run repeatable. Over 1000 draws at 40 % the standard deviation is
  // about 15.5, so a margin of 60 is nearly four of them.
  ember::Random random(7);
  int rare = 0;
  for (int i = 0; i < 1000; ++i) {
    const ArtifactDataConfig* drawn = artifacts.GachaRandomArtifact(random);
    ASSERT_TRUE(drawn);
    rare += drawn->tier == HeroTier::Rare ? 1 : 0;
  }
  EXPECT_NEAR(rare, 400, 60);  // 40 % by weight; the empty Epic weight never draws
}

TEST(ArtifactUpgradeCosts, LaddersByTier) {
  auto costs = LoadFixture<ArtifactUpgradeCostGlobalDataConfig>("ArtifactUpgradeCostGlobalDataConfig");
  EXPECT_EQ(costs.GetArtifactMaxLevel(HeroTier::Common), 2);
  EXPECT_EQ(costs.GetArtifactMaxLevel(HeroTier::Legend), 0);
  // Level 2 still has a piece price of 4, although it is the highest Common level; the price alone
  // does not show that the ladder has ended.
  EXPECT_EQ(costs.GetArtifactPieceRequireNextLevel(HeroTier::Common, 2).ToDouble(), 4);
  EXPECT_EQ(costs.GetGoldRequireNextLevel(HeroTier::Common, 1).ToDouble(), 100);
  EXPECT_EQ(costs.GetArtifactPieceRequireNextLevel(HeroTier::Rare, 1).ToDouble(), 0);
  EXPECT_TRUE(costs.GetArtifactUpgradeResourcesByLevel(HeroTier::Rare, 9).empty());
  EXPECT_TRUE(costs.IsArtifactMaxLevel(HeroTier::Common, 2));
  EXPECT_FALSE(costs.IsArtifactMaxLevel(HeroTier::Common, 1));
  // The last row decides, even below an earlier one.
  costs.dataConfigs[0].dataList[0].level = 9;
  EXPECT_EQ(costs.GetArtifactMaxLevel(HeroTier::Common), 2);
}

}  // namespace
}  // namespace emberwall
