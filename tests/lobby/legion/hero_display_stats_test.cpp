/*
 * Checks the stats the lobby shows for a hero, from the numbers behind them to the texts on the
 * panel and the bonus rows. Most tests fill a hero row and the unlock tables by hand, then ask for
 * the stats at a level and a star; the row is passed by pointer, so a test may change it between
 * two calls. The last test goes through a loaded table set and a save instead, looking the hero up
 * by id.
 */
#include "lobby/legion/hero_display_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "battle/heroes/abilities/level_unlock_behaviours.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "lobby/legion/ui_hero_stats.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"

namespace emberwall {
namespace {

// The level is the one from which the bonus counts, or the star when it goes into a star table.
// The unit of the value depends on T.
template <typename T>
std::shared_ptr<T> Bonus(int level, float value) {
  auto behaviour = std::make_shared<T>();
  behaviour->level = level;
  behaviour->value = value;
  return behaviour;
}

class HeroDisplayStatsTest : public ::testing::Test {
 protected:
  HeroDisplayStatsTest() {
    row.id = "archer";
    row.tier = HeroTier::Rare;
    row.element = ElementType::Fire;
    row.atk = 100;
    row.atkScale = 10;
    row.cd = 0.5f;
    row.criticalChance = 5;
    row.criticalDamageMultiplier = 150;
    row.attackRange = 3;
    row.moveSpeed = 1.5f;
    row.mp = 40;
    row.mpRegen = 2;
  }

  void AddLevelBonus(std::shared_ptr<LevelUnlockBehaviour> behaviour) {
    if (unlocks.heroLevelUnlockDataConfigs.empty())
      unlocks.heroLevelUnlockDataConfigs.push_back({"archer", {}});
    unlocks.heroLevelUnlockDataConfigs.front().levelUnlockBehaviours.push_back(std::move(behaviour));
  }

  // Makes a new tier entry at each call, so two bonuses for the same tier stand in two entries,
  // not in one.
  void AddStarBonus(HeroTier tier, ElementType element, std::shared_ptr<LevelUnlockBehaviour> behaviour) {
    HeroStarUnlockByTypeDataConfig by_tier;
    by_tier.heroTier = tier;
    by_tier.elementConfigs.push_back({element, {std::move(behaviour)}});
    unlocks.heroStarUnlockByTypeDataConfigs.push_back(by_tier);
  }

  void AddOwnStarBonus(std::shared_ptr<LevelUnlockBehaviour> behaviour) {
    if (unlocks.heroStarUnlockDataConfigs.empty())
      unlocks.heroStarUnlockDataConfigs.push_back({"archer", {}});
    unlocks.heroStarUnlockDataConfigs.front().levelUnlockBehaviours.push_back(std::move(behaviour));
  }

  HeroDisplayStats Stats(int level, int star, HeroArtifactBonus artifacts = {}) {
    return HeroDisplayStatHelper::GetStats(&row, unlocks, level, star, artifacts);
  }

  HeroBasicStatDataConfig row;
  HeroLevelUnlockGlobalDataConfig unlocks;
};

TEST_F(HeroDisplayStatsTest, AFreshHeroShowsItsRow) {
  HeroDisplayStats stats = Stats(1, 0);
  EXPECT_FLOAT_EQ(stats.attack, 100);
  // Attack speed is the inverse of the cooldown: 1 / 0.5 = 2.
  EXPECT_FLOAT_EQ(stats.attackSpeed, 2);
  EXPECT_FLOAT_EQ(stats.criticalChance, 5);
  EXPECT_FLOAT_EQ(stats.criticalDamageMultiplier, 150);
  EXPECT_EQ(stats.mp, 40);
  EXPECT_EQ(stats.mpRegen, 2);

  // A zero cooldown has no inverse, so the speed shown is 0. A null row gives zero attack too,
  // even at level 5 and star 5.
  row.cd = 0;
  EXPECT_FLOAT_EQ(Stats(1, 0).attackSpeed, 0);
  EXPECT_FLOAT_EQ(HeroDisplayStatHelper::GetStats(nullptr, unlocks, 5, 5, {}).attack, 0);
}

TEST_F(HeroDisplayStatsTest, LevelArtifactsAndBonusesMultiply) {
  AddLevelBonus(Bonus<ModifyAttackDamageBehaviour>(5, 0.1f));  // a fraction: 10 %
  AddLevelBonus(Bonus<ModifyAttackSpeedBehaviour>(2, 15));     // points: 15 %
  AddLevelBonus(Bonus<ModifyAttackRangeBehaviour>(1, 0.1f));   // never a fraction: 0.1 %
  AddLevelBonus(Bonus<ModifyMpRegenBehaviour>(1, 0.6f));

  // Artifact and bonus factors multiply for attack speed: 2 x 1.1 x 1.15 = 2.53. Critical chance
  // and critical damage add points instead: 5 + 3 = 8 and 150 + 25 = 175.
  HeroDisplayStats at_four = Stats(4, 0, {.dagger = 20, .dart = 10, .stone = 3, .sword = 25});
  EXPECT_FLOAT_EQ(at_four.attack, 130 * 1.2f);  // 100 x (1 + 10 % x 3), no level-5 bonus yet
  EXPECT_FLOAT_EQ(at_four.attackSpeed, 2 * 1.1f * 1.15f);
  EXPECT_FLOAT_EQ(at_four.criticalChance, 8);
  EXPECT_FLOAT_EQ(at_four.criticalDamageMultiplier, 175);
  EXPECT_FLOAT_EQ(at_four.attackRange, 3 * 1.001f);
  EXPECT_EQ(at_four.mpRegen, 2);  // floor of 2.6

  EXPECT_FLOAT_EQ(Stats(5, 0).attack, 140 * 1.1f);
}

TEST_F(HeroDisplayStatsTest, StarBonusesFollowElementAndTier) {
  AddStarBonus(HeroTier::Rare, ElementType::Fire, Bonus<ModifyCriticalChanceBehaviour>(2, 4));
  // A Water bonus that the Fire hero must not get: if it counted, star 1 would show 55 instead of
  // 5.
  AddStarBonus(HeroTier::Rare, ElementType::Water, Bonus<ModifyCriticalChanceBehaviour>(1, 50));
  EXPECT_FLOAT_EQ(Stats(1, 1).criticalChance, 5);
  EXPECT_FLOAT_EQ(Stats(1, 2).criticalChance, 9);

  // Bonuses by type match on tier and element alone, so another id still gets 5 + 4 = 9.
  row.id = "another_fire_rare";
  EXPECT_FLOAT_EQ(Stats(1, 2).criticalChance, 9);
}

// The run adds the hero's own star row too, so the panel and the next-star list read it as well.
TEST_F(HeroDisplayStatsTest, TheHerosOwnStarRowCountsAndListsItsNextStar) {
  // Here 10 means 10 %, the share that the level test writes as 0.1, so attack goes from 100 to
  // 110 at star 2.
  AddOwnStarBonus(Bonus<ModifyAttackDamageBehaviour>(2, 10));
  // Stands at the same star as two stat bonuses to show that the list leaves it out.
  auto ability = std::make_shared<UnlockAbilityBehaviour>();
  ability->level = 2;
  AddOwnStarBonus(ability);
  AddStarBonus(HeroTier::Rare, ElementType::Fire, Bonus<ModifyCriticalChanceBehaviour>(2, 4));
  AddOwnStarBonus(Bonus<ModifyAttackSpeedBehaviour>(3, 5));

  EXPECT_FLOAT_EQ(Stats(1, 1).attack, 100);
  EXPECT_FLOAT_EQ(Stats(1, 2).attack, 110);
  EXPECT_FLOAT_EQ(Stats(1, 2).criticalChance, 9);

  // GetStarBonuses gives what exactly this star adds, not the total so far: star 3 lists only the
  // attack speed, and star 4, with no bonus of its own, lists nothing.
  auto keys = [&](int star) {
    std::vector<std::string> found;
    for (const auto& behaviour : HeroDisplayStatHelper::GetStarBonuses(&row, unlocks, star))
      found.push_back(BonusStatKey(*behaviour));
    return found;
  };
  EXPECT_EQ(keys(2), (std::vector<std::string>{"AttackDamage", "CriticalChance"}))
      << "own row first, no ability";
  EXPECT_EQ(keys(3), (std::vector<std::string>{"AttackSpeed"}));
  EXPECT_TRUE(keys(4).empty());
  EXPECT_TRUE(HeroDisplayStatHelper::GetStarBonuses(nullptr, unlocks, 2).empty());
}

TEST_F(HeroDisplayStatsTest, PanelTexts) {
  row.atk = 1000000;
  // Range and move speed are shown times 100, so 3 reads 300 and 1.5 reads 150, while the 10% is
  // the row's atkScale.
  HeroStatTexts texts = FormatStatTexts(row, Stats(1, 0));
  EXPECT_EQ(texts[0], "1,000,000");
  EXPECT_EQ(texts[1], "10%");
  EXPECT_EQ(texts[2], "2");
  EXPECT_EQ(texts[3], "5%");
  EXPECT_EQ(texts[4], "150%");
  EXPECT_EQ(texts[5], "300");
  EXPECT_EQ(texts[6], "150");
  EXPECT_EQ(texts[7], "40");
  EXPECT_EQ(texts[8], "2");

  // 1 / 0.75 = 1.333... shows two decimals, while the whole number 2 above shows none.
  row.cd = 0.75f;
  EXPECT_EQ(FormatStatTexts(row, Stats(1, 0))[2], "1.33");
}

TEST(BonusStatRowTest, ValuesAreSignedWithTheirUnit) {
  auto shown = [](const LevelUnlockBehaviour& behaviour) {
    return UIBonusStat::FormatValue(UIBonusStat::GetValue(behaviour)) + UIBonusStat::GetUnit(behaviour);
  };
  EXPECT_EQ(shown(*Bonus<ModifyAttackSpeedBehaviour>(1, 10)), "+10%");
  EXPECT_EQ(shown(*Bonus<ModifyMoveSpeedBehaviour>(1, -5)), "-5%");
  EXPECT_EQ(shown(*Bonus<ModifyMpRegenBehaviour>(1, 1)), "+1");
  EXPECT_EQ(shown(*Bonus<ModifyAttackDamageBehaviour>(1, 0.1f)), "+0.1%") << "the row prints it raw";
  EXPECT_EQ(UIBonusStat::GetKeyLocalization(*Bonus<ModifyCriticalDamageMultiplierBehaviour>(1, 1)),
            "CriticalDamageMul");

  // A behaviour that changes no stat has an empty key and no unit, and its zero carries no plus
  // sign.
  UnlockAbilityBehaviour other;
  EXPECT_EQ(UIBonusStat::GetKeyLocalization(other), "");
  EXPECT_EQ(shown(other), "0");
}

// Before any run has made the run's artifact reader, the lobby still counts the artifacts of the save.
TEST(HeroDisplayStatsInLobbyTest, OwnedArtifactsCountBeforeTheFirstRun) {
  testing::TableFixture tables{"legion"};
  UserDataManager& save = tables.PlaceService<UserDataManager>();
  save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
  auto data = std::make_shared<UserData>();
  data->Initialize();
  data->LegionData->legionDataList = {
      std::make_shared<LegionSaveData>("squire", HeroTier::Common, 1, 0, true, false)};
  save.SetData(data);
  EXPECT_FLOAT_EQ(HeroDisplayStatHelper::GetStats("squire", 1, 0).criticalDamageMultiplier, 150);

  // Added after SetData and after a first GetStats, yet the next call must count it, so a result
  // kept from the earlier call would fail here.
  data->ArtifactData->GetArtifactDataList().push_back(
      std::make_shared<ArtifactSaveData>(5, HeroTier::Common, 3, 0, true, false));
  EXPECT_FLOAT_EQ(HeroDisplayStatHelper::GetStats("squire", 1, 0).criticalDamageMultiplier, 165)
      << "a level-3 Sword adds 10 + 2 x 2.5 points";
}

}  // namespace
}  // namespace emberwall
