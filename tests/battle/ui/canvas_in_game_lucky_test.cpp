// The lucky gates: a roll pays its spirit and rolls its chance, the other gates stand still until it ends,
// and a gate refuses without taking anything when the board or the purse cannot take the roll.
#include "battle/ui/canvas_in_game_lucky.h"

#include <gtest/gtest.h>

#include "battle/board/board_fixture.h"
#include "battle/ui/ui_in_game_lucky_slot.h"
#include "engine/anim/feedback.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

// The fixture builds three gates on a real board field, so a won roll puts a hero in the roster
// and a price leaves the wallet.
struct LuckyGateTest : ::testing::Test {
  testing::BoardField field;
  CanvasInGameLucky* screen = nullptr;
  std::vector<InGameLuckyDataConfig> rows;

  LuckyGateTest() {
    rows.resize(3);
    const HeroTier tiers[] = {HeroTier::Rare, HeroTier::Epic, HeroTier::Legend};
    // Chances of 100 and 0 make the first gate always win and the second always lose, so no test
    // depends on luck. The third gate's 10 is never rolled, because it is only clicked with too
    // little spirit for its price of 2.
    const float chances[] = {100, 0, 10};
    for (int i = 0; i < 3; ++i) {
      rows[i].tier = tiers[i];
      rows[i].chance = chances[i];
      rows[i].resourceRequire = InGameResource(EInGameResourceType::Spirit, BigNumber(i == 2 ? 2 : 1));
    }
    ember::Node& node = field.scene->AddChild("Lucky");
    // The node stays off while its parts are wired and goes on at the end, so the screen does not
    // become active with half of its fields empty.
    node.SetActive(false);
    screen = &node.AddComponent<CanvasInGameLucky>();
    screen->btnClose = node.AddChild("close").AddComponent<ember::ui::Button>();
    screen->btnCanvasClose = node.AddChild("dim").AddComponent<ember::ui::Button>();
    screen->txtSpirit = node.AddChild("spirit").AddComponent<ember::ui::Label>();
    for (int i = 0; i < 3; ++i) {
      screen->slots.emplace_back(&MakeGate(node, "gate" + std::to_string(i)));
      screen->slots.back()->Setup(rows[i]);
      // The owner links a gate to the screen that holds all three, through which one gate's roll
      // can stop the others.
      screen->slots.back()->SetOwner(screen);
    }
    node.SetActive(true);
    field.Frame();
  }

  UIInGameLuckySlot& MakeGate(ember::Node& parent, const std::string& name) {
    ember::Node& node = parent.AddChild(name);
    auto& gate = node.AddComponent<UIInGameLuckySlot>();
    gate.txtSoulRequire = node.AddChild("cost").AddComponent<ember::ui::Label>();
    gate.txtPercentChance = node.AddChild("chance").AddComponent<ember::ui::Label>();
    gate.rtfText = node.AddChild("text");
    gate.imgIconSuccess = node.AddChild("hero").AddComponent<ember::ui::Image>();
    gate.imgIconGate = node.AddChild("arch");
    gate.btnLucky = node.AddChild("btn").AddComponent<ember::ui::Button>();
    gate.goActionFail = node.AddChild("fail");
    gate.goActionSuccess = node.AddChild("success");
    auto feedback = [&](const char* id, const char* steps) {
      auto& made = node.AddChild(id).AddComponent<ember::anim::Feedback>();
      made.steps = steps;
      return &made;
    };
    // These waits set how long a roll's animation plays. The 0.3 s of a success must stay below
    // the 0.5 s step in the tests, or the gates would still be locked when they are checked.
    gate.animSuccessGate = feedback("fbSuccess", "wait time=0.3");
    gate.animFailGate = feedback("fbFail", "wait time=0.5");
    return gate;
  }
  UIInGameLuckySlot& Gate(int i) { return *screen->slots[i]; }
  void GiveSpirit(int amount) {
    UserResource::AddInGameResource(EInGameResourceType::Spirit, BigNumber(amount));
  }
  double Spirit() { return field.Wallet(EInGameResourceType::Spirit).ToDouble(); }
};

TEST_F(LuckyGateTest, ACertainGatePaysItsPriceAndSummonsAHeroOfItsTier) {
  GiveSpirit(3);
  EXPECT_EQ(Gate(0).txtSoulRequire->Text(), "<sprite index=10>1");
  EXPECT_EQ(Gate(0).txtPercentChance->Text(), "100%");
  Gate(0).OnClickLucky();
  // Three spirits less the price of one. Price and hero are both checked without a frame, so the
  // roll is settled inside the click and only the locking lasts as long as the animation.
  EXPECT_EQ(Spirit(), 2);
  ASSERT_EQ(field.roster->heroesSummoned.size(), 1u);
  EXPECT_EQ(field.roster->heroesSummoned[0]->GetTier(), HeroTier::Rare);
}

TEST_F(LuckyGateTest, TheOtherGatesStandStillWhileOneRollsUntilItsRollEnds) {
  GiveSpirit(3);
  Gate(0).OnClickLucky();
  EXPECT_FALSE(Gate(1).IsButtonInteractable());
  EXPECT_FALSE(Gate(2).IsButtonInteractable());
  field.Step(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Gate(i).IsButtonInteractable()) << "gate " << i;

  Gate(1).OnClickLucky();
  // Two clicks at one spirit each leave 1 of 3. The gate's chance is 0, so the roster keeps only
  // the hero of the first gate.
  EXPECT_EQ(Spirit(), 1) << "a lost roll keeps the price";
  EXPECT_EQ(field.roster->heroesSummoned.size(), 1u);
  // No time is stepped before this check, although the fail animation waits 0.5 s: the gates must
  // not be held for it.
  EXPECT_TRUE(Gate(0).IsButtonInteractable()) << "a lost roll ends at once";
}

TEST_F(LuckyGateTest, AGateRefusesWithoutPayingWhenThePurseOrTheBoardCannotTakeTheRoll) {
  GiveSpirit(1);
  Gate(2).OnClickLucky();
  EXPECT_EQ(Spirit(), 1) << "the Legend gate costs two";
  EXPECT_TRUE(Gate(0).IsButtonInteractable()) << "a refusal ends the roll at once";

  // Eighteen summons fill the board. The first refusal left the one spirit in place, which covers
  // the first gate's price, and that gate always wins, so only the full board can be the cause of
  // the second refusal.
  for (int cell = 0; cell < 18; ++cell) field.Summon("sun_oracle");
  Gate(0).OnClickLucky();
  EXPECT_EQ(Spirit(), 1) << "a full board takes no roll";
}

}  // namespace
}  // namespace emberwall
