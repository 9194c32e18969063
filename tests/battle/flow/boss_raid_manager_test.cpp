// The boss raid's service on the roster's board and its own raid table (three candidates a round, two picks,
// two rounds, one refresh, one mythic candidate in all): the week's buffs on the heroes of the buffed
// element, the rounds' candidates and picks, the refresh, and the battle that summons the picks.
#include "battle/flow/modes/boss_raid_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/board/board_fixture.h"
#include "battle/flow/modes/boss_raid_buffs.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "player/boss_raid_data.h"
#include "player/user_data.h"
#include "player/user_legion_data.h"

namespace emberwall {
namespace {

using testing::BoardField;

// The constructor installs a fresh save and adds the manager but does not call Init. A test can
// therefore still shape the save through Week or OwnMythic, and must do so before its own
// raid->Init(), which reads the week's buffs and draws the first round.
class BossRaidManagerTest : public ::testing::Test {
 protected:
  BossRaidManagerTest() {
    data_ = std::make_shared<UserData>();
    data_->Initialize();
    data_->BossRaidData = std::make_shared<BossRaidData>();
    // The writer is replaced before the save is handed over, so nothing these tests do to it
    // reaches the disk.
    UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
    UserDataManager::Ins().SetData(data_);
    raid = &field.scene->AddChild("BossRaid").AddComponent<BossRaidManager>();
  }
  void Week(std::vector<std::string> buffs, ElementType element) {
    data_->BossRaidData->buffIds = std::move(buffs);
    data_->BossRaidData->buffedElement = element;
  }
  void OwnMythic(const std::string& id) {
    data_->LegionData->GetLegionDataList().push_back(
        std::make_shared<LegionSaveData>(id, HeroTier::Mythic, 1, 1, true, false));
  }
  static float Speed(const HeroBase& hero) { return hero.StatModifier()->FinalAtkSpeed(); }
  // Ticks the first `count` candidates of the round.
  void Pick(int count) {
    // The candidates are read again for each pick. The count must stay within the round's three,
    // as the index is not checked here.
    for (int i = 0; i < count; ++i) raid->AddSelectedLegion(raid->RoundRandomLegionIds()[i]);
  }
  // This counts one id, not a tier: phoenix_queen is the mythic that the tests give the player.
  int Mythics() const {
    const auto& ids = raid->RoundRandomLegionIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), "phoenix_queen"));
  }

  // The raid pointer does not own its component, which lives on a node of this field's scene and
  // goes with it.
  BoardField field;
  BossRaidManager* raid = nullptr;
  std::shared_ptr<UserData> data_;
};

// None yields a real effect, so a caller can't read it as "no buff". The one null checked here is
// for value 8, which lies outside the enum.
TEST(BossRaidBuffFactoryTest, NoneBuildsTheDamageEffectAndKindsOutsideTheEnumBuildNothing) {
  auto plain = BossRaidBuffFactory::Create(EBossRaidBuffEffectType::None);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->buffEffectType, EBossRaidBuffEffectType::AttackDamage);
  EXPECT_EQ(BossRaidBuffFactory::Create(EBossRaidBuffEffectType::MaxMpReduction)->buffEffectType,
            EBossRaidBuffEffectType::MaxMpReduction);
  EXPECT_EQ(BossRaidBuffFactory::Create(static_cast<EBossRaidBuffEffectType>(8)), nullptr);
}

TEST_F(BossRaidManagerTest, TheWeeksBuffsStrengthenTheBuffedElementsHeroesNowAndLater) {
  HeroBase* early = field.Summon("ash_squire");
  ASSERT_NE(early, nullptr);
  const float base = Speed(*early);
  // The list holds a repeated id and an unknown one on purpose. The percentages are added before
  // they are applied: 15 - 20 + 15 = 10, so the speed is base x 1.10. Multiplying them one by one
  // would give 1.15 x 0.80 x 1.15, about 1.06, and dropping the repeat would give 0.95.
  Week({"speed", "missing", "slow", "speed"}, ElementType::Fire);
  raid->Init();
  EXPECT_NEAR(Speed(*early), base * 1.10f, 1e-4) << "+15 -20 +15 Percent; the id without a row is skipped";
  HeroBase* late = field.Summon("cinder_scout");
  ASSERT_NE(late, nullptr);
  EXPECT_NEAR(Speed(*late), base * 1.10f, 1e-4) << "a hero placed later gets them too";
}

TEST_F(BossRaidManagerTest, AnotherElementsBuffLeavesTheseHeroesAlone) {
  HeroBase* hero = field.Summon("ash_squire");
  const float base = Speed(*hero);
  // The same squire gains speed from a Fire week in the test above, so the element is what keeps
  // the buff away here.
  Week({"speed"}, ElementType::Ice);
  raid->Init();
  EXPECT_FLOAT_EQ(Speed(*hero), base);
}

TEST_F(BossRaidManagerTest, RoundsCountTheirPicksAndTheRefreshGivesTheMythicDrawBack) {
  OwnMythic("phoenix_queen");
  raid->Init();
  ASSERT_EQ(raid->RoundRandomLegionIds().size(), 3u);
  EXPECT_EQ(raid->RoundRandomLegionIds()[0], "phoenix_queen") << "the owned mythic comes first";
  // The allowance is charged when the mythic is offered, not when it is picked: nothing is ticked
  // yet and it already stands at 0.
  EXPECT_EQ(raid->MythicCanSummon(), 0);

  Pick(1);
  EXPECT_FALSE(raid->IsMaxSelectedLegion());
  // The refresh comes with one of two picks made. It has to return the mythic's charge for the
  // redraw to offer her again, since the allowance stood at 0.
  ASSERT_TRUE(raid->TryConsumeRefresh());
  EXPECT_EQ(raid->roundSelectedCount.Value(), 0) << "the tick is dropped";
  EXPECT_TRUE(raid->RoundSelectedLegionIds().empty());
  EXPECT_EQ(Mythics(), 1) << "the refreshed round offers the mythic again";
  EXPECT_FALSE(raid->CanRefresh());
  EXPECT_FALSE(raid->TryConsumeRefresh()) << "one refresh for the whole raid";
  EXPECT_EQ(raid->currentRefresh.Value(), 1);

  Pick(2);
  EXPECT_TRUE(raid->IsMaxSelectedLegion());
  // Moving on hands the round's two picks to SelectedLegionIds and starts an empty round.
  raid->NextSelectionRoundInternal();
  EXPECT_EQ(raid->currentSelectionRound.Value(), 2);
  EXPECT_EQ(raid->roundSelectedCount.Value(), 0);
  EXPECT_EQ(Mythics(), 0) << "the allowance is spent";
  EXPECT_EQ(raid->RoundRandomLegionIds().size(), 3u) << "the raid's list fills the round";
  EXPECT_TRUE(raid->IsLastSelectionRound());
  Pick(1);
  raid->NextSelectionRoundInternal();
  EXPECT_EQ(raid->currentSelectionRound.Value(), 2) << "the last round goes nowhere";
  EXPECT_EQ(raid->RoundSelectedLegionIds().size(), 1u);
  // The total is 2, not 3: the pick of the last round stays in the round's own list, because a
  // refused move to a next round hands nothing over. The battle is what adds those picks.
  EXPECT_EQ(raid->SelectedLegionIds().size(), 2u);
}

TEST_F(BossRaidManagerTest, TheBattleSummonsEveryPickHeldUntilTheBossFreesThem) {
  raid->Init();
  const std::string first = raid->RoundRandomLegionIds()[0];
  raid->AddSelectedLegion(first);
  raid->AddSelectedLegion(raid->RoundRandomLegionIds()[1]);
  raid->NextSelectionRoundInternal();
  // The id goes in directly, whether or not the second round offers it.
  raid->AddSelectedLegion(first);  // the same hero again in the second round
  raid->AddSelectedLegion(raid->RoundRandomLegionIds()[0]);
  raid->BattleInternal();
  ASSERT_EQ(raid->SummonedHeroes().size(), 4u);
  const auto& picks = raid->SelectedLegionIds();
  const auto twice = std::count(picks.begin(), picks.end(), first);
  // Two is the lower bound because the candidate picked next may be the same hero. The summoned
  // heroes are then compared with the actual count, so the check holds whatever was drawn.
  EXPECT_GE(twice, 2);
  EXPECT_EQ(std::count_if(raid->SummonedHeroes().begin(), raid->SummonedHeroes().end(),
                          [&](const auto& hero) { return hero->id == first; }),
            twice)
      << "a hero picked in two rounds comes twice";
  for (const auto& hero : raid->SummonedHeroes()) EXPECT_TRUE(hero->AbilityCaster()->IsStatusBlocked());
}

TEST_F(BossRaidManagerTest, AFullBoardSummonsThePicksThatFit) {
  field.Fill("sun_oracle", 17);
  raid->Init();
  Pick(2);
  raid->NextSelectionRoundInternal();
  Pick(2);
  raid->BattleInternal();
  // BattleInternal has added the last round's two picks to the first two. The list keeps all four
  // even though three of them found no cell, so its size does not tell how many heroes stand on
  // the board.
  EXPECT_EQ(raid->SelectedLegionIds().size(), 4u);
  EXPECT_EQ(raid->SummonedHeroes().size(), 1u) << "one cell was left";
}

}  // namespace
}  // namespace emberwall
