// The infinity tower's climb: what its service offers between floors, how a pick moves the level on, the
// floor kinds, the record a fall leaves, and the rules a floor change or a cleared wave drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "../ui/run_ui_fixture.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/legion_sold_modifier_pipeline.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/run/user_in_game_data_manager.h"
#include "battle/ui/canvas_in_game_card.h"
#include "battle/ui/ui_in_game_card.h"
#include "config/in_game_card_global_data_config.h"
#include "config/infinity_tower_global_data_config.h"
#include "engine/render/atlas.h"
#include "engine/scene/art_library.h"
#include "engine/ui/ui_system.h"
#include "player/infinity_tower_data.h"
#include "player/user_data.h"
#include "player/user_resource.h"
#include "tower_run.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

// The members are built in this order and depend on it: the player data is in place before the
// run's level starts, and the listener count is taken after the level's Init but before the
// constructor body starts the service. The count therefore leaves out whatever the service and its
// rules add to the combat bus.
struct InfinityTowerTest : testing::RunUiFixture {
  std::shared_ptr<UserData> data = MakeData();
  testing::TowerRun run{scene};
  InfinityTowerLevelManager* tower_level = run.level;
  InfinityTowerManager* tower = run.tower;
  std::size_t bus_before = GamePlayEventBus::ListenerCount();

  InfinityTowerTest() : RunUiFixture("tower") { run.StartService(); }

  std::shared_ptr<UserData> MakeData() {
    auto made = std::make_shared<UserData>();
    made->Initialize();
    // The writer does nothing, so a save made during a test leaves no file behind. It is replaced
    // before the data is handed over.
    UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
    UserDataManager::Ins().SetData(made);
    return made;
  }

  const InfinityTowerGlobalDataConfig& Table() {
    return *GlobalDataConfigLoader::Ins().InfinityTowerConfig();
  }
  // The id must be in the shipped table, because the lookup's result is dereferenced unchecked.
  const InfinityTowerTradeoffDataConfig& Row(const std::string& id) { return *Table().GetTradeOffById(id); }
  // A pick does more than switch a rule on: it also climbs one floor, so the number of picks so
  // far sets the floor a test stands on.
  void Take(const std::string& id) { tower->ActiveTradeoff(Row(id)); }
  void TakeAll() {
    for (const auto& row : Table().tradeoffDataConfigs) tower->ActiveTradeoff(row);
  }
  // A run without a coin entry counts as holding none, so a test can compare amounts before and
  // after a payment.
  int Coins() {
    const InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin);
    return coins ? coins->GetAmount().ToInt() : 0;
  }
};

TEST_F(InfinityTowerTest, OffersDrawOnlyUntakenRowsAndFillTheCardsWithEmptyEntries) {
  const auto& rows = Table().tradeoffDataConfigs;
  ASSERT_EQ(rows.size(), 10u);
  for (std::size_t i = 0; i < 7; ++i) tower->ActiveTradeoff(rows[i]);
  std::vector<const InfinityTowerTradeoffDataConfig*> offer = tower->GetRandomTradeoffs(3);
  ASSERT_EQ(offer.size(), 6u) << "three rows and three empty entries while enough remain";
  // The three rows may come in any order, so they are compared as a set; the empty entries have to
  // follow them.
  std::set<const InfinityTowerTradeoffDataConfig*> offered(offer.begin(), offer.begin() + 3);
  EXPECT_EQ(offered, (std::set<const InfinityTowerTradeoffDataConfig*>{&rows[7], &rows[8], &rows[9]}));
  EXPECT_TRUE(std::all_of(offer.begin() + 3, offer.end(), [](auto* row) { return row == nullptr; }));

  tower->ActiveTradeoff(rows[7]);
  // Two rows are left for three cards, so the offer is padded to three entries, not to six as
  // before.
  offer = tower->GetRandomTradeoffs(3);
  ASSERT_EQ(offer.size(), 3u) << "two rows and one empty entry";
  EXPECT_NE(offer[0], nullptr);
  EXPECT_NE(offer[1], nullptr);
  EXPECT_EQ(offer[2], nullptr);

  tower->ActiveTradeoff(rows[8]);
  tower->ActiveTradeoff(rows[9]);
  EXPECT_EQ(tower->GetRandomTradeoffs(3), (std::vector<const InfinityTowerTradeoffDataConfig*>(3, nullptr)));
  EXPECT_FALSE(tower->HasUnSelectedTradeoff());
  EXPECT_TRUE(tower->HasTradeoff(Type::IceBlizzardZone)) << "a kind without a rule still counts as taken";
  // The rows were taken in table order, so the first id kept is that of the first row.
  EXPECT_EQ(tower->TradeOffIds().front(), "frenzy");
  EXPECT_EQ(tower->Rules().size(), 9u) << "every kind but the one without a rule has its rule object";
}

TEST_F(InfinityTowerTest, EachPickClimbsOneFloorAnnouncesItAndDrawsTheFloorsKind) {
  std::vector<std::any> floors;
  // The handler stores each payload in a local vector by reference, so it has to be removed before
  // the test returns.
  auto handle = EventDispatcher::Instance().RegisterListener(
      EventID::NextFloor, [&floors](const std::any& payload) { floors.push_back(payload); });
  EXPECT_EQ(tower_level->CurrentFloor(), 1);
  EXPECT_EQ(tower_level->SubChapterConfig(), &Table().normalFloorDataConfigs[0]);
  for (const auto& row : Table().tradeoffDataConfigs) {
    tower->ActiveTradeoff(row);
    const int floor = tower_level->CurrentFloor();
    // The last digit of the floor picks its kind: 0 is a boss floor, 4 and 8 are elite, the rest
    // normal. Ten picks from floor 1 visit floors 2 to 11, so 4 and 8 give elite, 10 gives the
    // boss and 11 is normal again.
    const SubChapterWaveDataConfig* expected = floor % 10 == 0 ? &Table().bossFloorDataConfigs[0]
                                               : floor % 10 == 4 || floor % 10 == 8
                                                   ? &Table().eliteFloorDataConfigs[0]
                                                   : &Table().normalFloorDataConfigs[0];
    EXPECT_EQ(tower_level->SubChapterConfig(), expected) << "floor " << floor;
    EXPECT_EQ(tower_level->CurrentWave(), 1) << "floor " << floor;
  }
  EventDispatcher::Instance().RemoveListener(EventID::NextFloor, handle);
  EXPECT_EQ(tower_level->CurrentFloor(), 11);
  ASSERT_EQ(floors.size(), 10u) << "one NextFloor for each floor climbed";
  // The payload has to hold exactly an int, since any_cast throws on another type.
  EXPECT_EQ(std::any_cast<int>(floors.back()), 11);
}

TEST_F(InfinityTowerTest, WithEveryTradeoffTakenAClearedFloorStillLeadsToTheNext) {
  TakeAll();
  // Ten rows taken from floor 1 put the run on floor 11 with nothing left to offer.
  ASSERT_EQ(tower_level->CurrentFloor(), 11);
  tower->PendingNextFloor();  // no tower card to offer in this run
  EXPECT_EQ(tower_level->CurrentFloor(), 12) << "the climb goes on instead of standing still";
  EXPECT_EQ(tower_level->CurrentWave(), 1);
}

// Once every trade-off is taken, a cleared floor offers tower cards; the shipped spin upgrade ends its pick
// with an end action of its own, which used to replace the climb's, so the run stood still on an empty field.
struct InfinityTowerCardsTest : InfinityTowerTest {
  // The art is loaded only when the environment names a folder, so the test also runs without it.
  // The card screen is on the shelf before the manager starts.
  InfinityTowerCardsTest() {
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      ember::scene::ArtLibrary::Current().SetFolder(baked);
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    }
    testing::ShippedTemplates().Instantiate("Canvas/InGame/InGameCard", shelf);
    StartManager();
  }
};

TEST_F(InfinityTowerCardsTest, ATowerCardWithAnEndActionOfItsOwnStillLeadsToTheNextFloor) {
  TakeAll();
  ASSERT_EQ(tower_level->CurrentFloor(), 11);
  const int spin = InGameSpinManager::Ins().spinLevel.Value();
  tower->PendingNextFloor();
  ASSERT_TRUE(manager->IsOpened<CanvasInGameCard>());
  CanvasInGameCard& cards = *manager->GetUI<CanvasInGameCard>();
  Frames(1);
  // The test presses the first card, so it must be the spin upgrade; with another card there the
  // check of two end actions would prove nothing.
  ASSERT_EQ(cards.CardDataConfigs().front()->id, "spin_upgrade");
  cards.cards.front()->OnClickChooseCard();
  // The pick does not finish within the click; these frames give the screen time to close and both
  // end actions time to run.
  Frames(1.5);
  EXPECT_FALSE(manager->IsOpened<CanvasInGameCard>());
  EXPECT_EQ(InGameSpinManager::Ins().spinLevel.Value(), spin + 1) << "the card's own end action ran";
  EXPECT_EQ(tower_level->CurrentFloor(), 12) << "and the climb went on after it";
  EXPECT_EQ(tower_level->CurrentWave(), 1);
}

TEST_F(InfinityTowerTest, AFallRecordsTheFloorReachedAndNeverLowersTheRecord) {
  // Each case lists the old record, the floor fallen on and the record expected: 9 stays above a
  // fall on floor 7, while 3 is raised to 7.
  for (auto [record, floor, expected] : {std::tuple{9, 7, 9}, {3, 7, 7}}) {
    data->InfinityTowerData->bestFloor = record;
    InfinityTowerLevelManager& level = *testing::ShippedTemplates()
                                            .Instantiate("Manager/Level/InfinityTowerLevel", scene)
                                            .GetComponent<InfinityTowerLevelManager>();
    // The game manager has to point at this case's own level while it runs. A new level is made
    // for each case because one that has lost is already settled.
    GameManager::Ins().SetRunManagers(&level, nullptr);
    level.Init();
    while (level.CurrentFloor() < floor) level.PendingNextFloor();
    EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
    Frames(1.5);
    EXPECT_EQ(level.LevelStatus(), ELevelStatus::Lose);
    EXPECT_EQ(data->InfinityTowerData->bestFloor, expected) << "record " << record;
    // The level is cleaned up before its node is destroyed, and a frame passes before the next
    // case makes another.
    level.CleanUp();
    level.GetNode().Destroy();
    Frame();
  }
  // The levels of the loop are gone, so the fixture's own level is put back for the teardown that
  // follows.
  GameManager::Ins().SetRunManagers(tower_level, nullptr);
}

TEST_F(InfinityTowerTest, EachFloorReachedIsKeptAtOnceSoAClimbLeftMidwayKeepsIt) {
  data->InfinityTowerData->bestFloor = 2;
  Take("frenzy");
  // The first pick reaches floor 2, which only equals the record; the second reaches floor 3 and
  // raises it.
  EXPECT_EQ(data->InfinityTowerData->bestFloor, 2);
  Take("blizzard");
  EXPECT_EQ(data->InfinityTowerData->bestFloor, 3) << "reaching floor 3 is the record, before any fall";
}

TEST_F(InfinityTowerTest, CleanUpSwitchesEveryRuleOffTheCombatBus) {
  TakeAll();
  EXPECT_GT(GamePlayEventBus::ListenerCount(), bus_before);
  // The run's destructor calls CleanUp once more after this, so a second call has to be harmless.
  tower->CleanUp();
  EXPECT_EQ(GamePlayEventBus::ListenerCount(), bus_before);
}

TEST_F(InfinityTowerTest, FloorRulesCountTheFloorsTheTowerAnnounces) {
  HeroBuffManager& buffs = HeroBuffManager::Ins();
  const std::size_t before = buffs.PermaBuffValues().size();
  Take("growth");  // a grant every second floor after the pick
  EXPECT_EQ(buffs.PermaBuffValues().size(), before) << "the pick's own climb is the first floor";
  // Growth's own pick climbs from floor 1 to 2 and counts as one; this pick climbs to 3 and makes
  // two, which is when the grant falls due.
  Take("frenzy");
  EXPECT_EQ(buffs.PermaBuffValues().size(), before + 1) << "the second floor grants";

  Take("salvage");  // two sales a floor
  EXPECT_TRUE(LegionSoldModifierPipeline::Modify(true));
  EventDispatcher::Instance().PostEvent(EventID::SellHero);
  EventDispatcher::Instance().PostEvent(EventID::SellHero);
  EXPECT_FALSE(LegionSoldModifierPipeline::Modify(true)) << "the floor's sales are used up";
  // This climbs without a pick, so it is the floor change alone that restarts the count of sales.
  tower_level->PendingNextFloor();
  EXPECT_TRUE(LegionSoldModifierPipeline::Modify(true)) << "a new floor restarts the count";
}

TEST_F(InfinityTowerTest, ACleanedWaveInTimePaysAndALateOneBurnsTheWallUntilCleared) {
  Take("doomsday");  // pays 7 coins a cleared wave; 4 s to clear it, then 10 % of the wall a second
  const int coins = Coins();
  EventDispatcher::Instance().PostEvent(EventID::NextWave);
  const BigNumber full = wall.currentWallHp.Value();
  ASSERT_GT(full, BigNumber(0));
  GameManager::Ins().SetPauseState(false);
  // Two seconds are within the limit of four. The clear then has to stop the timer, because the
  // four seconds that follow take the wave's age to six.
  Frames(2);
  EventDispatcher::Instance().PostEvent(EventID::WaveCleared);
  EXPECT_EQ(Coins(), coins + 7);
  Frames(4);
  EXPECT_EQ(wall.currentWallHp.Value(), full) << "a wave cleared in time burns nothing";

  EventDispatcher::Instance().PostEvent(EventID::NextWave);
  // The wave stands 2.1 seconds past its four, long enough for the burn to show.
  Frames(6.1);
  EXPECT_LT(wall.currentWallHp.Value(), full) << "a wave standing past its time burns the wall";
  EventDispatcher::Instance().PostEvent(EventID::WaveCleared);
  EXPECT_EQ(Coins(), coins + 14) << "a late clear pays too";
  // The wall is read after the clear, so any burn still running would lower it during the next
  // three seconds.
  const BigNumber after = wall.currentWallHp.Value();
  Frames(3);
  EXPECT_EQ(wall.currentWallHp.Value(), after) << "and stops the burn";
}

}  // namespace
}  // namespace emberwall
