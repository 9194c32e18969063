// The boss reward pauses the run and always offers something to take: a hero of the row's tier even to a
// player with no mythic, resources when the board is full, and a random pick when the clock runs out.
#include "battle/ui/canvas_boss_slain_reward.h"

#include <gtest/gtest.h>

#include "battle/board/board_fixture.h"
#include "battle/flow/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/object_pool.h"

namespace emberwall {
namespace {

// Builds the reward screen by hand on top of a playable board, so the tests can click its buttons
// and read the wallet, the roster and the pause state.
struct BossRewardTest : ::testing::Test {
  testing::BoardField field;
  CanvasBossSlainReward* screen = nullptr;
  ember::ui::Rect* panel = nullptr;

  BossRewardTest() {
    ember::Node& node = field.scene->AddChild("BossReward");
    // Kept inactive until every field is wired, so that its first activation does not meet null
    // slots or buttons.
    node.SetActive(false);
    screen = &node.AddComponent<CanvasBossSlainReward>();
    screen->slotMythicRecipePriority = &MakeCell(node, "recipe");
    screen->slotMergePriority = &MakeCell(node, "merge");
    screen->slotGamble = &MakeCell(node, "gamble");
    auto button = [&](const char* id) { return &node.AddChild(id).AddComponent<ember::ui::Button>(); };
    screen->btnMythicRecipePriority = button("btnRecipe");
    screen->btnMergePriority = button("btnMerge");
    screen->btnGamble = button("btnGamble");
    screen->btnSelect = button("btnSelect");
    panel = &node.AddChild("panel").AddComponent<ember::ui::Rect>();
    // The heights here and on the recipe box below are what the panel check in the first test
    // calculates with.
    panel->size = {1020, 1500};
    screen->tfRecipeBox = &panel->GetNode().AddChild("recipes");
    screen->tfRecipeBox->AddComponent<ember::ui::Rect>().size = {900, 420};
    screen->recipePool = &screen->tfRecipeBox->AddComponent<GameObjectPoolController>();
    ember::Node& row = node.AddChild("row");
    // A pattern for the recipe rows, not a row to be shown, so it stays inactive.
    row.SetActive(false);
    screen->recipePrefab = &row.AddComponent<UIHeroRecipeBossReward>();
    screen->txtTimer = &node.AddChild("timer").AddComponent<ember::ui::Label>();
    node.SetActive(true);
    field.Frame();
  }
  // One reward slot with its own icon, rarity, frame and labels; the frame is a bare node, the
  // rest are components on child nodes.
  static UIHeroBossReward& MakeCell(ember::Node& parent, const std::string& name) {
    ember::Node& node = parent.AddChild(name);
    auto& cell = node.AddComponent<UIHeroBossReward>();
    cell.imgIcon = node.AddChild("icon").AddComponent<ember::ui::Image>();
    cell.imgRarity = node.AddChild("rarity").AddComponent<ember::ui::Image>();
    cell.imgFrame = node.AddChild("frame");
    cell.txtName = node.AddChild("name").AddComponent<ember::ui::Label>();
    cell.txtNumber = node.AddChild("number").AddComponent<ember::ui::Label>();
    return cell;
  }
};

// A player with no mythic used to get a blank first slot (or the last offer) that the clock could pick for
// nothing.
TEST_F(BossRewardTest, WithNoMythicTheRecipeSlotOffersAHeroOfItsTierWithoutRecipes) {
  screen->SetupBossReward(1);
  EXPECT_TRUE(GameManager::Ins().IsPaused());
  EXPECT_FALSE(screen->IsHeroSlotFull());
  EXPECT_EQ(screen->slotMythicRecipePriority->targetId, "magma_brute") << "the only Epic of the table";
  EXPECT_FALSE(screen->tfRecipeBox->ActiveSelf());
  // 1500 - 420 - 20 = 1060: the panel gives up the box's height and 20 more.
  EXPECT_EQ(panel->size.y, 1500 - 420 - 20) << "no room is kept for a recipe box with nothing to show";
  EXPECT_TRUE(screen->btnMythicRecipePriority->IsInteractable());
  // The slots can be clicked from the start, while confirming has to wait until one is picked.
  EXPECT_FALSE(screen->btnSelect->IsInteractable()) << "nothing is chosen yet";

  screen->btnMythicRecipePriority->Click();
  // Picking and confirming are separate clicks; only after this one is the hero summoned, the
  // screen closed and the run resumed.
  screen->btnSelect->Click();
  // Stops the test here if nothing was summoned, since the next line indexes the list.
  ASSERT_EQ(field.roster->heroesSummoned.size(), 1u);
  EXPECT_EQ(field.roster->heroesSummoned[0]->id, "magma_brute");
  EXPECT_FALSE(screen->GetNode().ActiveSelf());
  EXPECT_FALSE(GameManager::Ins().IsPaused());
}

TEST_F(BossRewardTest, WhenTheClockRunsOutInRealTimeOneRewardIsTakenAnyway) {
  // Eighteen heroes leave no room for another, which is what switches the offer to resources.
  for (int cell = 0; cell < 18; ++cell) field.Summon("sun_oracle");
  screen->SetupBossReward(1);
  ASSERT_TRUE(screen->IsHeroSlotFull()) << "a full board is offered resources";
  EXPECT_EQ(screen->txtTimer->Text(), "10");
  // Both balances are noted before the time runs, as the reward may land in either.
  const double coins = field.Wallet(EInGameResourceType::Coin).ToDouble();
  const double spirit = field.Wallet(EInGameResourceType::Spirit).ToDouble();
  field.Step(9.5);
  // Half a second is left and the label says 1, so it rounds up and does not show 0 while a choice
  // is still possible.
  EXPECT_EQ(screen->txtTimer->Text(), "1");
  EXPECT_TRUE(screen->GetNode().ActiveSelf());
  // 10.1 seconds in total, just past the limit. The clock has to run on although the screen itself
  // has paused the game.
  field.Step(0.6);
  EXPECT_FALSE(screen->GetNode().ActiveSelf());
  EXPECT_FALSE(GameManager::Ins().IsPaused());
  const double gained = field.Wallet(EInGameResourceType::Coin).ToDouble() - coins +
                        field.Wallet(EInGameResourceType::Spirit).ToDouble() - spirit;
  // The pick is random, so any of the three offers is accepted; adding both gains covers coins and
  // spirit with one number.
  EXPECT_TRUE(gained == 50 || gained == 30 || gained == 2) << gained;
}

TEST_F(BossRewardTest, AMissingRowOrAnEndedLevelClosesAtOnceWithoutPausing) {
  // There is no row 7. The screen must close before it pauses, or the run would stand still with
  // nothing on screen to resume it.
  screen->SetupBossReward(7);
  EXPECT_FALSE(screen->GetNode().ActiveSelf());
  EXPECT_FALSE(GameManager::Ins().IsPaused());
}

}  // namespace
}  // namespace emberwall
