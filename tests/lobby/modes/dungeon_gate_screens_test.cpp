// The dungeon gates' screens as the lobby ships them, on the tests' own gate tables (6 gates, one quick
// clear a day; the warehouse's gates pay Gold and 20 gems, the archives' Potion and no gems): the status of
// each gate, the halved reward of the quick clear and what a quick clear pays and saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "../meta/lobby_fixture.h"
#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "lobby/modes/canvas_golden_dwarf_warehouse.h"
#include "lobby/modes/canvas_spell_caster_archives.h"
#include "player/dungeon_gate_data.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {
namespace {

// Status depends on the distance to the gate to fight. With gate 5 to fight, 5 is Challenge, 4
// just below it is Clear, 1 to 3 are Completed and 6 is Locked. On a new save the gate to fight is
// 1, so there is no gate below it and none is Clear.
TEST(DungeonGateStatus, FollowsTheGateToFight) {
  const std::vector<EGateStatus> fresh{EGateStatus::Challenge, EGateStatus::Locked, EGateStatus::Locked};
  for (int gate = 1; gate <= 3; ++gate) EXPECT_EQ(GateStatusOf(gate, 1), fresh[gate - 1]) << "a new save";
  const std::vector<EGateStatus> fifth{EGateStatus::Completed, EGateStatus::Completed, EGateStatus::Completed,
                                       EGateStatus::Clear,     EGateStatus::Challenge, EGateStatus::Locked};
  for (int gate = 1; gate <= 6; ++gate) EXPECT_EQ(GateStatusOf(gate, 5), fifth[gate - 1]) << gate;
}

struct DungeonGateScreensTest : testing::LobbyFixture {
  DungeonGateScreensTest() : LobbyFixture("flow") {
    // The shipped screens, drawn from the baked art.
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      for (const char* atlas : {"ui", "portraits"})
        engine.Service<ember::ui::UiSystem>().AddAtlas(
            std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, atlas)));
    }
    testing::ShippedTemplates().Instantiate("Canvas/GoldenDwarfWarehouse", shelf).SetActive(false);
    testing::ShippedTemplates().Instantiate("Canvas/SpellCasterArchives", shelf).SetActive(false);
    AddTemplate<CanvasRewardRecap>(false);
    StartManager();
  }
  // Writes the gate's progress and quick clears before opening, so the list is built from them.
  // The caller has to pass the data that belongs to the Screen it names, as nothing here ties the
  // two together.
  template <typename Screen>
  Screen& Open(DungeonGateData& gate, int lastGateId, int quickClears) {
    gate.lastGateId = lastGateId;
    gate.bliztChanceRemain.Set(quickClears);
    Screen* screen = manager->OpenUI<Screen>();
    EXPECT_NE(screen, nullptr);
    Frames(3 / 60.0);
    return *screen;
  }
  // The dot counts as shown only when both the notification's node and its goNew child are active,
  // so switching off either one hides it.
  static bool DotShown(const UIDungeonGate& cell) {
    return cell.notification && cell.notification->GetNode().ActiveSelf() && cell.notification->goNew &&
           cell.notification->goNew->ActiveSelf();
  }
};

TEST_F(DungeonGateScreensTest, TheListHoldsEveryGateAndOpensOnTheOneToFight) {
  auto& screen = Open<CanvasGoldenDwarfWarehouse>(*data->GoldenDwarfWarehouseData, 5, 1);
  EXPECT_EQ(screen.GateCount(), 6);
  UIDungeonGate* fight = screen.CellOf(5);
  // CellOf can come back null, so the test stops here rather than read through it.
  ASSERT_NE(fight, nullptr) << "the gate to fight is in view";
  EXPECT_EQ(fight->Status(), EGateStatus::Challenge);
  // The gate to fight shows its reward in full: 5 x 2500 + 7500 = 20000. The gate below it shows
  // half, since it is there for a quick clear.
  EXPECT_EQ(fight->MainReward()->GetAmount().ToDouble(), 20000);
  UIDungeonGate* last = screen.CellOf(4);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Status(), EGateStatus::Clear);
  EXPECT_EQ(last->MainReward()->GetAmount().ToDouble(), 8750) << "(4 x 2500 + 7500) / 2";
}

TEST_F(DungeonGateScreensTest, AQuickClearPaysHalfTheGateSavesAtOnceAndOnlyWhileOneIsLeft) {
  DungeonGateData& gate = *data->SpellCasterArchivesData;
  auto& screen = Open<CanvasSpellCasterArchives>(gate, 5, 1);
  UIDungeonGate* cell = screen.CellOf(4);
  ASSERT_NE(cell, nullptr);
  // Half of 1225 is 612.5, and rounding halves upward would give 613 instead.
  EXPECT_EQ(cell->MainReward()->GetAmount().ToDouble(), 612) << "1225 / 2, ties to the even";
  EXPECT_TRUE(DotShown(*cell));
  // Purses are compared by difference, so the test does not depend on what the fixture's save
  // starts with.
  const double potions = Amount(EResourceType::Potion), gems = Amount(EResourceType::Gem);
  const int before = Writes();
  cell->OnClickClear();
  EXPECT_EQ(Amount(EResourceType::Potion) - potions, 612);
  EXPECT_EQ(Amount(EResourceType::Gem), gems) << "the gems are not part of a quick clear";
  EXPECT_EQ(gate.bliztChanceRemain.Value(), 0);
  // One write covers both the payment and the used chance.
  EXPECT_EQ(Writes(), before + 1);
  EXPECT_TRUE(Opened<CanvasRewardRecap>());
  EXPECT_FALSE(DotShown(*cell));
  EXPECT_FALSE(cell->btnClear->interactable);

  // The button is dead by now, but calling the handler skips that check. The handler must refuse
  // by itself: no second payment, no count below 0 and no further write.
  cell->OnClickClear();
  EXPECT_EQ(Amount(EResourceType::Potion) - potions, 612) << "no quick clear left";
  EXPECT_EQ(gate.bliztChanceRemain.Value(), 0);
  EXPECT_EQ(Writes(), before + 1);
}

}  // namespace
}  // namespace emberwall
