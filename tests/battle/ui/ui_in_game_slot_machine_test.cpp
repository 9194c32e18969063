// The slot machine lays a result out on its cells, spins its reels, locks the spin button while it spins and
// shows its level with the tier chances.
#include "battle/ui/ui_in_game_slot_machine.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/run/in_game_spin_manager.h"
#include "battle/ui/canvas_notification.h"
#include "battle/ui/ui_slot_machine_slot.h"
#include "config/weighted_table.h"
#include "run_ui_fixture.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Builds a slot machine of six cells and drives it through TrySpin, comparing the icons staged as
// a result with those the cells show once the reels stop. A spin takes time, so frames must run
// before the shown icons are read, and a new spin is refused until the current one ends. The level
// display follows the spin manager's level property, and the chance texts are checked through
// static functions that need no machine. These icon names are given to every cell.
const std::vector<std::string> kIcons = {"empty", "coin", "hero", "card", "gem", "scroll"};

// Each cell and its reel point at one another, and the machine holds the cells in the order in
// which the tests read them.
struct SlotMachineTest : testing::RunUiFixture {
  UIInGameSlotMachine* machine = nullptr;
  std::vector<UISlotMachineSlot*> cells;
  std::vector<bool> interactable;

  SlotMachineTest() {
    ember::Node& node = scene.AddChild("SlotMachine");
    machine = &node.AddComponent<UIInGameSlotMachine>();
    for (int i = 0; i < 6; ++i) {
      ember::Node& cell_node = node.AddChild("cell" + std::to_string(i));
      auto& cell = cell_node.AddComponent<UISlotMachineSlot>();
      cell.inGameResourceSprites = kIcons;
      cell.listBg = {"bg_common", "bg_rare", "bg_epic", "bg_legend"};
      cell.imgInnerBg = &AddImage(cell_node, "bg");
      cell.imgIcon = &AddImage(cell_node, "icon");
      cell.imgDarken = &cell_node.AddChild("darken");
      auto& reel = cell_node.AddComponent<SpinAnimationController>();
      reel.spinMachineSlot = &cell;
      cell.spinAnimationController = &reel;
      machine->slotMachineSlots.push_back(&cell);
      cells.push_back(&cell);
    }
    machine->imgSpinBg = &AddImage(node, "bg");
    machine->sprSpinBgs = {"band1", "band2", "band3", "band4"};
    machine->txtSpinLevel = &AddLabel(node, "level");
    // Hooked up before Initialize(), so an event raised there would be recorded too. The refusal
    // test expects a single entry after its first spin, so start-up must raise none.
    machine->OnSpinInteractableChanged.Add(node, [this](bool on) { interactable.push_back(on); });
    machine->Initialize();
  }

  // The icons chosen as the result, which can differ from the images in view until the reels stop.
  std::vector<std::string> Staged() const {
    std::vector<std::string> icons;
    for (auto* cell : cells) icons.push_back(cell->ResultSprite());
    return icons;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> icons;
    for (auto* cell : cells) icons.push_back(cell->imgIcon->sprite);
    return icons;
  }
  // The ASSERTs return from this helper alone; the calling test carries on after a failure. The
  // three seconds must outlast a whole spin.
  void SpinToTheEnd(EInGameResourceType result) {
    ASSERT_TRUE(machine->TrySpin(result));
    Frames(3);
    ASSERT_FALSE(machine->IsSpinning());
  }
};

// Counts each icon before comparing, so coin, hero, coin gives 2 and an empty list gives 0.
int MostOfOneIcon(const std::vector<std::string>& icons) {
  std::map<std::string, int> counts;
  int most = 0;
  for (const auto& icon : icons) most = std::max(most, ++counts[icon]);
  return most;
}

TEST_F(SlotMachineTest, ASpinThatPaysNothingShowsFreshIconsWithNoThreeAlike) {
  // A hero result asks the roster, which has no hero templates in this fixture and says so.
  ember::testing::ExpectReports no_hero_templates;
  // The first spin of a run has staged nothing yet: the cells must not stop blank.
  SpinToTheEnd(EInGameResourceType::None);
  for (const auto& icon : Shown()) EXPECT_NE(icon, "") << "a reel stops on an icon";
  for (const auto& icon : Shown()) EXPECT_NE(icon, "empty");
  EXPECT_LE(MostOfOneIcon(Shown()), 2);
  // Even rounds win with heroes and odd ones with coins, so the empty spin is tried after both
  // kinds of win, and often enough for random fillers to show a fault.
  for (int spin = 0; spin < 40; ++spin) {
    // A winning spin stages three or more alike; the empty spin after it must not keep them.
    SpinToTheEnd(spin % 2 ? EInGameResourceType::Coin : EInGameResourceType::Hero);
    EXPECT_GE(MostOfOneIcon(Shown()), 3);
    SpinToTheEnd(EInGameResourceType::None);
    // The reels must stop on the icons staged for this spin, not on ones left from the win before
    // it.
    EXPECT_EQ(Shown(), Staged());
    EXPECT_LE(MostOfOneIcon(Shown()), 2) << "spin " << spin;
  }
}

TEST_F(SlotMachineTest, AResultShowsOnItsTierCountOfCellsAndTheOthersNeverShowItsIcon) {
  // Four coins leave two cells to darken. A filler that happened to be a coin would make five,
  // which is why the count is exact and the spin is repeated.
  machine->commonCoinSlotRequire = 4;
  for (int spin = 0; spin < 20; ++spin) {
    SpinToTheEnd(EInGameResourceType::Coin);
    int coins = 0;
    for (auto* cell : cells) {
      bool result = cell->ResultSprite() == "coin";
      coins += result;
      EXPECT_EQ(cell->imgDarken->ActiveSelf(), !result) << "the cells without the result darken";
      EXPECT_NE(cell->ResultSprite(), "empty");
    }
    EXPECT_EQ(coins, 4);
  }
}

TEST_F(SlotMachineTest, ThePressIsRefusedWhileASpinRunsAndTheButtonComesBackWhenItEnds) {
  ASSERT_TRUE(machine->TrySpin(EInGameResourceType::None));
  // The refused press must not raise an event either: the record still holds the single false from
  // the first spin.
  EXPECT_FALSE(machine->TrySpin(EInGameResourceType::Coin));
  EXPECT_EQ(interactable, std::vector<bool>{false});
  Frames(3);
  EXPECT_FALSE(machine->IsSpinning());
  EXPECT_EQ(interactable, (std::vector<bool>{false, true}));
}

TEST_F(SlotMachineTest, ABigWinWhoseBannerScreenIsGoneSpinsOnQuietly) {
  // The screen manager carries no banner (a run being left while its last spin played out): the banner is
  // skipped, never opened as a missing screen.
  StartManager();
  ASSERT_TRUE(machine->TrySpin(EInGameResourceType::None));
  // Called while the reels still turn, so the big win is announced in the middle of a spin and the
  // frames below carry it past the end.
  machine->ShowResultSummonCoin(HeroTier::Legend);
  Frames(5);
  EXPECT_FALSE(manager->IsLoaded<CanvasNotification>());
}

// Spirit is a valid resource type, but the machine has no result for it. It throws here, unlike a
// press during a spin, which just returns false.
TEST_F(SlotMachineTest, AnUnknownResultIsRefused) {
  EXPECT_THROW(machine->ShowResult(EInGameResourceType::Spirit), std::out_of_range);
}

// Bands are three levels wide, and the cases take both ends of the first three: 1 to 3, 4 to 6, 7
// to 9. From 10 on the last background stays, as 14 shows.
TEST_F(SlotMachineTest, TheLevelPicksItsBackgroundByBand) {
  const std::pair<int, const char*> cases[] = {{1, "band1"}, {3, "band1"}, {4, "band2"},  {6, "band2"},
                                               {7, "band3"}, {9, "band3"}, {10, "band4"}, {14, "band4"}};
  for (auto [level, band] : cases) {
    // Setting the property is enough; the background and the label must follow without a call to
    // the machine.
    InGameSpinManager::Ins().spinLevel.Set(level);
    EXPECT_EQ(machine->imgSpinBg->sprite, band) << "level " << level;
    EXPECT_EQ(machine->txtSpinLevel->Text(), std::to_string(level));
  }
}

TEST(SlotMachineChances, EachTierLineShowsItsWeightAsAPercentWithTwoDecimals) {
  testing::TableFixture tables("runui");
  // A weight is in hundredths of a percent, so 1250 gives 12.50. With true as the last argument
  // the line ends without a line break, as the final line of the full text does.
  EXPECT_EQ(UIInGameSlotMachine::FormatProbabilityLine("5 Combo", HeroTier::Epic, 1250, true),
            "<color=#B06BFF>5 Combo:<mspace=20>\u200a</mspace>12.50%</color>");
  WeightedTable<HeroTier> row;
  // The weights add up to 10000, so 8000 reads as 80.00%. The zero weight checks that a tier
  // without a chance still gets its line.
  row.probabilityValues = {
      {HeroTier::Common, 8000}, {HeroTier::Rare, 1700}, {HeroTier::Epic, 300}, {HeroTier::Legend, 0}};
  std::string text = UIInGameSlotMachine::GetFormattedProbabilityText(row);
  EXPECT_NE(text.find("3 Combo:<mspace=20>\u200a</mspace>80.00%\n</color>"), std::string::npos) << text;
  EXPECT_NE(text.find("5 Combo:<mspace=20>\u200a</mspace>3.00%\n</color>"), std::string::npos);
  EXPECT_NE(text.find("6 Combo:<mspace=20>\u200a</mspace>0.00%</color>"), std::string::npos);
}

}  // namespace
}  // namespace emberwall
