/*
 * Drives the roster through a BoardField and checks what merging, selling, summoning and mythic
 * recipes leave behind in the cells, the wallet and the posted events. A test puts heroes on the
 * board with Fill or Summon, acts on a cell or asks for a mythic, then reads heroesSummoned and
 * the cells. Posted objects and wallet readings are set up before the action they measure. A
 * summoned hero counts at once but normally stays hidden until its trail lands, so tests about
 * visibility also move time on with Step.
 */
#include "battle/run/hero_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/board/board_fixture.h"
#include "battle/board/trail_fx_manager.h"
#include "battle/ui/ui_hero_mythic_recipe.h"
#include "presentation/fx/in_game_fx_summon_trail.h"
#include "support/reports.h"

namespace emberwall {
namespace {

using testing::BoardField;
using testing::Posted;

TEST(HeroManagerTest, ThreeOfAKindMergeIntoOneHeroOfTheNextTier) {
  BoardField field;
  field.Fill("ash_squire", 3);
  Posted merged(EventID::MergeHero);
  Posted summoned(EventID::SummonHero);
  // Cell 0 holds the three squires; the merge takes them out and puts one hero in, so the roster
  // goes from 3 heroes to 1.
  field.roster->MergeHeroAtGroup(&field.Cell(0));

  ASSERT_EQ(field.roster->heroesSummoned.size(), 1u);
  HeroBase& result = *field.roster->heroesSummoned[0];
  EXPECT_EQ(result.GetTier(), HeroTier::Rare);
  EXPECT_EQ(result.id, "flame_warden") << "the only available Rare";
  EXPECT_EQ(field.Cell(0).HeroRepresentative(), &result) << "the merged cell was the first empty one";
  EXPECT_EQ(field.roster->heroesSummonedCount.Value(), 1);
  ASSERT_EQ(merged.payloads.size(), 1u);
  // The MergeHero payload is the prefab of the result, whereas SummonHero carries a list of
  // heroes. any_cast needs the exact stored type and throws on another, so changing a payload type
  // breaks these lines.
  EXPECT_EQ(std::any_cast<ember::Ref<HeroBase>>(merged.payloads[0]), field.Prefab("flame_warden"));
  ASSERT_EQ(summoned.payloads.size(), 1u);
  EXPECT_EQ(std::any_cast<std::vector<ember::Ref<HeroBase>>>(summoned.payloads[0]).size(), 1u);

  field.Fill("sun_oracle", 1);
  field.roster->MergeHeroAtGroup(&field.Cell(1));
  EXPECT_EQ(field.roster->heroesSummoned.size(), 2u) << "a Legend does not merge";
}

// The sell button shows GetSellAmount; the sale must pay exactly that, whatever the refund rules do.
TEST(HeroManagerTest, ASalePaysWhatTheSellButtonShows) {
  struct Case {
    const char* hero;
    bool doubled;
    EInGameResourceType type;
    int paid;
  };
  for (const Case& c : {Case{"ash_squire", false, EInGameResourceType::Coin, 10},
                        Case{"ash_squire", true, EInGameResourceType::Coin, 20},
                        Case{"flame_warden", false, EInGameResourceType::Spirit, 3},
                        Case{"flame_warden", true, EInGameResourceType::Spirit, 6}}) {
    BoardField field;
    field.level->price = 49;  // a Common hero's share: 0.2 x 49 = 9.8, paid as 10 coins
    if (c.doubled) field.DoubleRefunds();
    field.Summon(c.hero);
    const BigNumber before = field.Wallet(c.type);
    // The shown amount has to be read before the sale, which empties the cell.
    const int shown = field.Cell(0).GetSellAmount();
    Posted sold(EventID::SellHero);
    field.roster->SellHeroAtGroup(&field.Cell(0));

    EXPECT_EQ(shown, c.paid) << c.hero << (c.doubled ? " doubled" : "");
    EXPECT_EQ((field.Wallet(c.type) - before).ToDouble(), c.paid) << c.hero << (c.doubled ? " doubled" : "");
    EXPECT_TRUE(field.roster->heroesSummoned.empty());
    EXPECT_TRUE(field.Cell(0).IsEmpty());
    ASSERT_EQ(sold.payloads.size(), 1u);
    // baseSellValue holds the amount after doubling: 20 for the doubled squire, not 10.
    EXPECT_EQ(std::any_cast<std::shared_ptr<SellHeroContext>>(sold.payloads[0])->baseSellValue, c.paid);
  }
}

TEST(HeroManagerTest, AFullBoardPaysTheHeroInsteadAndTheLimitRefusesOutright) {
  BoardField field;
  // Each oracle takes a cell of its own, so 18 of them fill the 18 cells and the next summon finds
  // no room.
  field.Fill("sun_oracle", 18);
  const BigNumber spirit = field.Wallet(EInGameResourceType::Spirit);
  EXPECT_EQ(field.Summon("sun_oracle"), nullptr);
  EXPECT_EQ((field.Wallet(EInGameResourceType::Spirit) - spirit).ToDouble(), 27)
      << "its sell resource instead";
  EXPECT_EQ(field.roster->heroesSummoned.size(), 18u);

  field.slots->RemoveAllHeroesOfRow(0);
  EXPECT_EQ(field.roster->heroesSummoned.size(), 12u);
  EXPECT_TRUE(field.Cell(3).IsEmpty());
  // With the limit at 12 and six cells free, the refusals below come from the limit and not from a
  // lack of room.
  field.roster->maxHeroCanSummon.Set(12);
  Posted full(EventID::FullSlotHero);
  EXPECT_EQ(field.Summon("ash_squire"), nullptr);
  field.roster->SummonRandomHeroByTier(HeroTier::Common);
  EXPECT_EQ(full.payloads.size(), 1u);
  EXPECT_EQ((field.Wallet(EInGameResourceType::Spirit) - spirit).ToDouble(), 27) << "the limit pays nothing";
  EXPECT_EQ(field.roster->heroesSummoned.size(), 12u);
}

// A hero may leave the board while its summon trail still flies: its landing must then do nothing.
TEST(HeroManagerTest, AHeroSoldOrMergedWhileItsTrailFliesIsNotShownOnLanding) {
  BoardField field;
  HeroBase* warden = field.Summon("flame_warden");
  ASSERT_NE(warden, nullptr);
  EXPECT_FALSE(warden->GetNode().ActiveSelf()) << "hidden until its trail lands";
  // The warden is sold and the squires are merged before the test moves time on, so the trails are
  // still in flight when the heroes they were to show are gone.
  field.roster->SellHeroAtGroup(&field.Cell(0));
  field.Fill("ash_squire", 3);
  field.roster->MergeHeroAtGroup(&field.Cell(0));
  field.Step(1.5);  // every trail lands; an error on landing would fail the test

  ASSERT_EQ(field.roster->heroesSummoned.size(), 1u);
  EXPECT_TRUE(field.roster->heroesSummoned[0]->GetNode().ActiveSelf()) << "the merged hero lands and shows";
}

// A merge's hero flies on its summon trail from the merged cell to the cell it lands on, hidden until then.
TEST(HeroManagerTest, AMergedHeroFliesFromTheMergedCellToItsOwnAndShowsOnLanding) {
  BoardField field;
  field.Summon("cinder_scout");  // cell 0, sold below so that the merge's hero lands there
  field.Fill("ash_squire", 3);   // cell 1
  // FindFirst below has to meet the merge's own trail, so the trails of these four summons must be
  // out of the way first.
  field.Step(2);                 // every trail has landed and gone back to its pool
  // Freeing cell 0 gives the merged hero a landing place away from cell 1, where its flight
  // begins; without that distance there would be no movement to measure.
  field.roster->SellHeroAtGroup(&field.Cell(0));
  field.roster->MergeHeroAtGroup(&field.Cell(1));
  field.Frame();

  ASSERT_EQ(field.roster->heroesSummoned.size(), 1u);
  HeroBase& merged = *field.roster->heroesSummoned[0];
  EXPECT_EQ(merged.CharacterGroupId(), 0) << "the first empty cell";
  EXPECT_FALSE(merged.GetNode().ActiveSelf()) << "hidden while it flies";
  const auto* trail = ember::Engine::Current().FindFirst<InGameFxSummonTrail>();
  ASSERT_NE(trail, nullptr) << "the merge's hero comes on a trail";
  const ember::Vec2 at = trail->GetNode().WorldPosition();
  EXPECT_NEAR(at.x, BoardField::CellPosition(1).x, 0.5f) << "from the merged cell (one frame in)";
  // The earlier position was copied by value, so it does not follow the trail and the two readings
  // can be compared.
  field.Step(0.3);
  const ember::Vec2 later = trail->GetNode().WorldPosition();
  EXPECT_GT(std::hypot(later.x - at.x, later.y - at.y), 0.1f) << "on its way";
  field.Step(1.2);
  EXPECT_TRUE(merged.GetNode().ActiveSelf()) << "shown once it has landed";
}

// A summon whose trail the pool cannot make (it says why) still puts its hero on the board, at once.
TEST(HeroManagerTest, ASummonWithoutItsTrailStillShowsItsHero) {
  BoardField field;
  // The template name is changed in every pool entry, so whichever entry the summon uses has no
  // trail to give.
  for (PoolEntry& entry : TrailFxManager::Ins().poolEntriesTrail) entry.prefab = "Fx/NoSuchTrail";
  ember::testing::ExpectReports reports;
  HeroBase* squire = field.Summon("ash_squire");
  ASSERT_NE(squire, nullptr);
  EXPECT_TRUE(squire->GetNode().ActiveSelf());
  EXPECT_GE(reports.Count(), 1u) << "the missing template is reported";
}

// Gives the tests a board on which two mythics are owned. The field is a member, so it is fully
// built before the constructor body sets ownedMythicIds.
class MythicRecipeTest : public ::testing::Test {
 protected:
  MythicRecipeTest() { field.roster->ownedMythicIds = {"phoenix_queen", "ember_titan"}; }
  int Count(const std::string& id) {
    return static_cast<int>(field.roster->GetHeroesSummonedById(id).size());
  }
  BoardField field;
};

TEST_F(MythicRecipeTest, ACompleteRecipeTakesItsIngredientsAndBringsTheMythic) {
  field.Fill("ash_squire", 1);
  field.roster->CheckHeroRecipeCompletion();
  auto progress = field.roster->TryGetMythicRecipeProgress("phoenix_queen");
  ASSERT_TRUE(progress);
  EXPECT_FLOAT_EQ(progress->percent, 0.25f) << "a Common counts 1 of the 1 + 3 pieces";
  EXPECT_FLOAT_EQ(RecipeSlotCompletion(*field.roster, "phoenix_queen"), 0.5f)
      << "the screens print one of its two slots filled, as their bars show";
  EXPECT_FALSE(progress->canMerge);
  EXPECT_EQ(field.roster->mythicCanMerge.Value(), 0);

  // No CheckHeroRecipeCompletion call follows this time: adding the warden must by itself bring
  // mythicCanMerge up to date.
  field.Fill("flame_warden", 1);
  EXPECT_TRUE(field.roster->TryGetMythicRecipeProgress("phoenix_queen")->canMerge);
  EXPECT_EQ(field.roster->mythicCanMerge.Value(), 1);
  field.roster->SummonMythicHeroInGame("phoenix_queen");
  EXPECT_EQ(Count("ash_squire"), 0);
  EXPECT_EQ(Count("flame_warden"), 0);
  EXPECT_EQ(Count("phoenix_queen"), 1);
  EXPECT_EQ(field.roster->mythicHeroSummoned, 1);
  EXPECT_FALSE(field.roster->IsSummoningMythic());
  EXPECT_FALSE(field.roster->TryGetMythicRecipeProgress("phoenix_queen")->canMerge);
}

TEST_F(MythicRecipeTest, AnIdSlotHeroIsNeverCountedAgainForATierSlot) {
  // The oracle fits both slots, the first by its id and the second by its tier; the id slot claims
  // it and the tier slot stays open.
  field.Fill("sun_oracle", 1);
  const auto& slots = field.roster->BuildRecipeSlotsById("ember_titan");
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_TRUE(slots[0].owned);
  EXPECT_FALSE(slots[0].isTier);
  EXPECT_FALSE(slots[1].owned) << "one Legend cannot fill both the id and the Legend slot";
  field.roster->SummonMythicHeroInGame("ember_titan");
  EXPECT_EQ(Count("sun_oracle"), 1) << "an unfilled recipe takes nothing";
  EXPECT_EQ(Count("ember_titan"), 0);
}

// Ingredients taken from stacks free no cell: with the board otherwise full the mythic would be lost.
TEST_F(MythicRecipeTest, ARecipeWhoseMythicWouldFindNoCellIsRefusedTakingNothing) {
  // 16 oracles, one stack of squires and one stack of wardens fill the 18 cells with 20 heroes.
  field.Fill("sun_oracle", 16);
  field.Fill("ash_squire", 2);    // cell 16
  field.Fill("flame_warden", 2);  // cell 17
  const BigNumber spirit = field.Wallet(EInGameResourceType::Spirit);
  // The recipe would take one squire and one warden and leave one of each behind, so cells 16 and
  // 17 would both stay occupied.
  field.roster->SummonMythicHeroInGame("phoenix_queen");
  EXPECT_EQ(field.roster->heroesSummoned.size(), 20u) << "nothing taken";
  EXPECT_EQ(Count("phoenix_queen"), 0);
  EXPECT_EQ(field.Wallet(EInGameResourceType::Spirit), spirit) << "not turned into its sell value either";
  EXPECT_FALSE(field.roster->IsSummoningMythic());

  // A sale takes one hero from the stack, not the whole stack, so one squire is left for the
  // recipe to use.
  field.roster->SellHeroAtGroup(&field.Cell(16));  // the last squire now empties its cell
  field.roster->SummonMythicHeroInGame("phoenix_queen");
  EXPECT_EQ(Count("phoenix_queen"), 1);
  EXPECT_EQ(field.Cell(16).HeroRepresentative()->id, "phoenix_queen");
}

TEST_F(MythicRecipeTest, TheBoardsHeroLimitAlsoRefusesAMythic) {
  field.Fill("ash_squire", 1);
  field.Fill("flame_warden", 1);
  field.Fill("sun_oracle", 1);
  // The limit is set after the fills, which it would otherwise refuse. Of 3 heroes, 2 are
  // ingredients, and the 1 that remains already meets the limit of 1.
  field.roster->maxHeroCanSummon.Set(1);  // even without the two ingredients the board holds its maximum
  field.roster->SummonMythicHeroInGame("phoenix_queen");
  EXPECT_EQ(field.roster->heroesSummoned.size(), 3u);
  EXPECT_EQ(Count("phoenix_queen"), 0);
}

}  // namespace
}  // namespace emberwall
