/*
 * Checks the rules of two lobby wheels against a small fixture table, a hand-set UTC clock and a
 * save whose writes are captured. Most tests share one fixture: it loads the table, installs the
 * player data, places the clock, store and managers, and then takes the wheel manager from them.
 * Tests change the table, the save data or the clock directly, call the manager, and read back
 * balances, counters, events and the saved text. The angle and text helpers are static and are
 * tested without that set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "config/lw_new_global_data_config.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "foundation/game_events.h"
#include "foundation/time_manager_utc.h"
#include "lobby/gacha/canvas_lucky_wheel.h"
#include "lobby/gacha/canvas_lucky_wheel_new.h"
#include "lobby/gacha/lucky_wheel_manager.h"
#include "lobby/gacha/lucky_wheel_widgets.h"
#include "lobby/gacha/lw_controller.h"
#include "lobby/gacha/lw_manager.h"
#include "lobby/gacha/lw_panels.h"
#include "platform/purchases.h"
#include "player/lw_new_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"
#include "player/wheel_of_fortune_data.h"
#include "shell/iap_manager.h"
#include "support/kept_save.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

std::int64_t At(int y, int mo, int d, int h = 0, int mi = 0) {
  return DateTime::FromParts(y, mo, d, h, mi).ticks;
}

// The wheel's own small table (weights 0, 5, -3, 5; milestones 10, 25, 50; sales of 3 a day, unlimited and
// one store pack), a live save whose last write is kept, the clock at 15:00 UTC, the store and the lobby's
// managers as the lobby holds them.
struct Wheel : ::testing::Test {
  // The tables are loaded before the player data is initialised and handed to the save, and the
  // manager is fetched last, once the scene holds the lobby's managers.
  Wheel() {
    loader = &engine.Persistent().AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    loader->SetFolder(testing::FixtureTables("lucky_wheel"));
    loader->Init();
    save = &testing::Placed<UserDataManager>();
    kept.Attach(*save);
    data->Initialize();
    save->SetData(data);
    engine.Persistent().AddChild("Clock").AddComponent<TimeManagerUTC>().Init();
    scene.AddChild("Store").AddComponent<IAPManager>();
    testing::PlaceLobbyManagers(scene);
    wheel = &LwManager::Ins();
  }
  // A copy of the shipped-like table with other period settings, in place of the loader's.
  LWNewGlobalDataConfig& Table() { return const_cast<LWNewGlobalDataConfig&>(*loader->LWNewConfig()); }
  LWNewData& Data() { return *data->LWNewData; }
  int Held(EResourceType type) const { return UserResource::GetResource(type)->GetAmount().ToInt(); }
  void Give(EResourceType type, int amount) { UserResource::AddGameResource(type, BigNumber(amount)); }
  std::string OnDisk() const { return kept.Text(); }
  // The UTC clock jumps by the whole amount while the engine sees a single 0.6 s frame, so hours
  // can pass without thousands of frames. Timed checks get just that one frame to notice the jump.
  void Seconds(double seconds) {
    clock->Advance(seconds);
    engine.Frame(0.6);
  }

  // Members are built in this order: the engine's initialiser takes the clock, and the scene comes
  // from the engine, so neither may move above what it uses.
  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>(At(2026, 3, 4, 15));
  ember::Engine engine{{.seed = 1, .utc = clock}};
  ember::Node& scene = engine.CreateScene("SceneLobby");
  GlobalDataConfigLoader* loader = nullptr;
  UserDataManager* save = nullptr;
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  LwManager* wheel = nullptr;
  testing::KeptSave kept;  // what reached the disk
};

TEST_F(Wheel, CellsWinByTheirWeightAlone) {
  const LWNewGlobalDataConfig& table = Table();
  // The weights 0 and -3 count as nothing, so the total is 5 + 5 = 10 and not 7.
  EXPECT_EQ(table.GetTotalWeight(), 10);
  // Draws 0 to 4 fall in the first 5 of weight and give cell 1, draws 5 to 9 give cell 3. A draw
  // equal to the total is out of range and gives null.
  for (int r = 0; r < 10; ++r) EXPECT_EQ(table.PickReward(r), &table.rewards[r < 5 ? 1 : 3]) << "draw " << r;
  EXPECT_EQ(table.PickReward(10), nullptr);
  const std::vector<LwCellData> cells = table.GetCellDataList();
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[3], LwCellData(3, 4, HeroTier::Mythic, "", 1000)) << "no sprite table here, so no icon";
  // A cell that can never win still keeps its place on the wheel: the reward of weight -3 is index
  // 2.
  EXPECT_EQ(table.GetCellData(&table.rewards[2]).index, 2);
  EXPECT_EQ(table.GetCellData(nullptr), LwCellData());
}

TEST_F(Wheel, ANewPlayerIsInAPeriodThatEndsAtItsLength) {
  // Aligned to 00:00 UTC: started at 15:00 on the 4th, it ends at midnight a week on.
  EXPECT_EQ(Data().eventEndUtcTicks, At(2026, 3, 11));
  EXPECT_EQ(Data().EventEndUtcEditor(), "2026-03-11 00:00:00 UTC");
  EXPECT_EQ(LWNewData().EventEndUtcEditor(), "--");
  TimeSpan left;
  // Starts as true so that the false below must have been written by the call.
  bool expired = true;
  ASSERT_TRUE(wheel->TryGetEventTimeLeft(left, expired));
  EXPECT_FALSE(expired);
  EXPECT_EQ(left.ticks, At(2026, 3, 11) - At(2026, 3, 4, 15));
}

TEST_F(Wheel, APeriodRunsToItsEndInstantAndTheNextBeginsAtOnce) {
  wheel->Init();
  Give(EResourceType::Compass, 20);
  GameResourcePtr reward;
  LwCellData cell;
  // Each spin costs 1 Compass, so 20 cover all twelve. Twelve spins pass the milestone at 10 and
  // stay short of 25.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(wheel->TryRoll(reward, cell));
  ASSERT_TRUE(wheel->TryClaimMilestoneReward(&Table().milestoneRewards[0], reward));
  int resets = 0;
  wheel->EventDataReset.Add(ember::Lifetime::Static(), [&] { ++resets; });
  clock->Set(At(2026, 3, 11));
  EXPECT_FALSE(wheel->ResetExpiredLwNewDataIfNeeded()) << "the end instant still belongs to the period";
  EXPECT_EQ(wheel->EventSpinCount(), 12);
  // One tick past the end is enough to expire the period, as the comparison with the end instant
  // is strict.
  clock->Set(At(2026, 3, 11) + 1);
  engine.Frame(0.6);  // the scheduled end
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(wheel->EventSpinCount(), 0);
  EXPECT_EQ(wheel->GetMilestoneRewardStatus(10), ERewardStatus::NotClaimable) << "claimed last period only";
  // The new period is aligned to the midnight it starts on, so seven days from the 11th give the
  // 18th.
  EXPECT_EQ(Data().eventEndUtcTicks, At(2026, 3, 18));
}

// A period shorter than the part of today gone (aligned to midnight), or of no length at all, would end
// before it began: every check would start another, and each reset would reload the wheel that resets it
// again.
TEST_F(Wheel, NoPeriodIsBornExpired) {
  struct Case {
    float days;
    bool aligned;
    std::int64_t end;
  };
  // Half a day from midnight on the 4th would end at 12:00, already past at 15:00, so the end is
  // the next midnight. Lengths of 0 and -2 days both become one day from now, aligned or not. A
  // quarter day without alignment is simply 15:00 + 6 h = 21:00.
  for (const Case& c : {Case{0.5f, true, At(2026, 3, 5)}, Case{0, false, At(2026, 3, 5, 15)},
                        Case{-2, true, At(2026, 3, 5, 15)}, Case{0.25f, false, At(2026, 3, 4, 21)}}) {
    clock->Set(At(2026, 3, 4, 15));
    Table().resetTime = c.days;
    Table().alignToStartOfDayUtc = c.aligned;
    // An end of 0 lies in the past, so the next LoadData has to start a new period under the
    // settings just written.
    Data().eventEndUtcTicks = 0;
    int resets = 0;
    ember::ListenerId id = wheel->EventDataReset.Add(ember::Lifetime::Static(), [&] {
      ++resets;
      // Loading from inside the reset event re-enters the expiry check. The count stays at 1 only
      // if the new end is already stored when the listeners run.
      wheel->LoadData();  // as the open screen does on a reset
    });
    wheel->LoadData();
    for (int i = 0; i < 3; ++i) Seconds(0.5);
    EXPECT_EQ(resets, 1) << c.days << " days";
    EXPECT_EQ(Data().eventEndUtcTicks, c.end) << c.days << " days";
    // The listener holds a reference to this pass's own counter, so it must go before the next
    // pass raises the event.
    wheel->EventDataReset.Remove(id);
  }
}

TEST_F(Wheel, ASpinIsPaidGrantedCountedAndSavedBeforeTheWheelMoves) {
  wheel->Init();
  GameResourcePtr reward;
  LwCellData cell;
  EXPECT_FALSE(wheel->TryRoll(reward, cell)) << "no Compass";
  Give(EResourceType::Compass, 1);
  const int gems = Held(EResourceType::Gem), gold = Held(EResourceType::Gold);
  ASSERT_TRUE(wheel->TryRoll(reward, cell));
  EXPECT_EQ(Held(EResourceType::Compass), 0);
  EXPECT_TRUE(cell.index == 1 || cell.index == 3) << "a cell that can win";
  // The two cells that can win pay 10 and 1000 in different currencies, so adding both gains
  // checks the grant whichever one came up.
  EXPECT_EQ(Held(EResourceType::Gem) - gems + Held(EResourceType::Gold) - gold, cell.index == 1 ? 10 : 1000);
  EXPECT_EQ(reward->GetAmount().ToInt(), cell.amount);
  // No frame runs between the spin and this check, so the write has to happen inside TryRoll
  // itself.
  EXPECT_NE(OnDisk().find("\"eventSpinCount\":1"), std::string::npos) << "on the disk at once";
  EXPECT_FALSE(save->IsDirty());
}

TEST_F(Wheel, TenSpinsArePaidWithTheirOwnPriceAndLandOnTheTenth) {
  wheel->Init();
  // Starting at 18 makes the ten spins cross the milestone at 25 and end on 28.
  Data().eventSpinCount = 18;
  GameResourceList rewards;
  LwCellData cell;
  Give(EResourceType::Compass, 7);
  EXPECT_FALSE(wheel->TryRollTenTimes(rewards, cell)) << "one spin is affordable, ten are not";
  EXPECT_EQ(Held(EResourceType::Compass), 7);
  Give(EResourceType::Compass, 1);
  ASSERT_TRUE(wheel->TryRollTenTimes(rewards, cell));
  EXPECT_EQ(Held(EResourceType::Compass), 0) << "8, not 10 single spins";
  ASSERT_EQ(rewards.size(), 10u);
  EXPECT_EQ(rewards.back()->GetAmount().ToInt(), cell.amount) << "the wheel lands on the tenth prize";
  EXPECT_EQ(wheel->EventSpinCount(), 28);
  EXPECT_EQ(wheel->GetMilestoneRewardStatus(25), ERewardStatus::Claimable);

  // Ten spins free and one priced beyond reach: the ten-spin goes, the single one does not.
  Table().spinTenTimesCost = nullptr;
  Table().spinOnceCost = std::make_shared<GameResource>(EResourceType::Compass, BigNumber(99));
  EXPECT_TRUE(wheel->TryRollTenTimes(rewards, cell));
  GameResourcePtr reward;
  EXPECT_FALSE(wheel->TryRoll(reward, cell));
}

TEST_F(Wheel, EachMilestoneIsClaimedOnceAPeriod) {
  wheel->Init();
  GameResourcePtr reward;
  // A milestone needing 0 spins would count as reached from the start. It has the status None
  // instead and cannot be claimed, although the spin count is also 0.
  LwMilestoneRewardData zero{0, HeroTier::Common,
                             std::make_shared<GameResource>(EResourceType::Gem, BigNumber(1))};
  EXPECT_EQ(wheel->GetMilestoneRewardStatus(0), ERewardStatus::None);
  EXPECT_FALSE(wheel->TryClaimMilestoneReward(&zero, reward));
  const LwMilestoneRewardData& ten = Table().milestoneRewards[0];
  Data().eventSpinCount = 9;
  EXPECT_FALSE(wheel->TryClaimMilestoneReward(&ten, reward)) << "not reached";
  // 37 spins reach both 10 and 25, yet claiming the first pays its single Gem and marks only that
  // one.
  Data().eventSpinCount = 37;
  const int gems = Held(EResourceType::Gem);
  ASSERT_TRUE(wheel->TryClaimMilestoneReward(&ten, reward));
  EXPECT_FALSE(wheel->TryClaimMilestoneReward(&ten, reward));
  EXPECT_EQ(Held(EResourceType::Gem), gems + 1);
  EXPECT_EQ(wheel->GetMilestoneRewardStatus(10), ERewardStatus::Claimed);
  // The next milestone is the first one strictly above the count: 12 gives 25, and 50, the last,
  // leaves none and gives 0.
  EXPECT_EQ(UISpinMilestone::NextMilestone(Table().milestoneRewards, 12), 25);
  EXPECT_EQ(UISpinMilestone::NextMilestone(Table().milestoneRewards, 50), 0);
}

TEST_F(Wheel, SalesKeepToTheirLimitsOfAUtcDay) {
  wheel->Init();
  const auto& entries = Table().eventRewardEntries;
  const EventRewardEntry* daily = &entries[0];
  const EventRewardEntry* open = &entries[1];
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(wheel->TryClaimEventReward(daily, nullptr));
  EXPECT_FALSE(wheel->TryClaimEventReward(daily, nullptr)) << "the fourth of the day";
  EXPECT_EQ(Held(EResourceType::Compass), 3);
  // The text shows claims left over the limit, so three used of three reads 0/3. An entry without
  // a limit shows no text.
  EXPECT_EQ(UISale::ClaimCountText(*daily, wheel->GetEventRewardClaimCount(daily)), "0/3");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(wheel->TryClaimEventReward(open, nullptr));
  EXPECT_EQ(UISale::ClaimCountText(*open, 5), "");
  EXPECT_NE(OnDisk().find("\"count\":3"), std::string::npos) << "each claim on the disk once granted";
  EXPECT_TRUE(wheel->HasClaimableFreeOrAdEventReward()) << "the unlimited one";

  int restarts = 0;
  wheel->EventRewardClaimCountsReset.Add(ember::Lifetime::Static(), [&] { ++restarts; });
  // 15:00 plus nine hours and one second is 00:00:01 on the 5th, so the day changes within a
  // single frame and the reset event is raised once.
  Seconds(9 * 3600.0 + 1);  // past midnight
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(wheel->CanClaimEventReward(daily));
  EXPECT_TRUE(wheel->TryClaimEventReward(daily, nullptr));
  EXPECT_EQ(wheel->GetEventRewardClaimCount(daily), 1);
}

// A failed and a deferred purchase grant nothing and use up nothing; a purchase grants once, within its
// limit, also when the lobby reloaded the wheel while the store sheet was up.
TEST_F(Wheel, AStorePackGrantsOnceAndOnlyOnAPurchase) {
  wheel->Init();
  const EventRewardEntry* pack = &Table().eventRewardEntries[2];
  int grants = 0;
  // Presses one button of the open store sheet, then runs a frame so the result can reach the
  // wheel. ASSERT_NE leaves only this lambda, not the test.
  auto answer = [&](void (ember::platform::PurchaseSheet::*press)()) {
    auto* sheet = engine.FindFirst<ember::platform::PurchaseSheet>();
    ASSERT_NE(sheet, nullptr);
    (sheet->*press)();
    engine.Frame(0.1);
  };
  auto claim = [&] { return wheel->TryClaimEventReward(pack, [&](const GameResourceList&) { ++grants; }); };
  // True means that the purchase was started, not that it was granted: the grant comes later
  // through the callback, so two successful calls can still leave grants at 0.
  ASSERT_TRUE(claim());
  answer(&ember::platform::PurchaseSheet::Fail);
  ASSERT_TRUE(claim());
  answer(&ember::platform::PurchaseSheet::Defer);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(Held(EResourceType::Compass), 0);
  EXPECT_EQ(wheel->GetEventRewardClaimCount(pack), 0);
  ASSERT_TRUE(claim());
  // Reloads the wheel with the sheet still open. The pending purchase must outlive this and still
  // call back exactly once.
  wheel->LoadData();
  answer(&ember::platform::PurchaseSheet::Purchase);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Held(EResourceType::Compass), 5);
  EXPECT_FALSE(claim()) << "one a day";
}

TEST_F(Wheel, TheRedDotWaitsForTheFeature) {
  Give(EResourceType::Compass, 1);
  EXPECT_FALSE(wheel->IsNotify());
  data->TutorialData->unlockedFeatures.push_back(EFeatureUnlock::WheelOfFortune);
  EXPECT_TRUE(wheel->IsNotify()) << "a spin is paid for";
  UserResource::Consume(EResourceType::Compass, BigNumber(1));
  EXPECT_TRUE(wheel->IsNotify()) << "a free sale waits";
  for (int i = 0; i < 3; ++i) wheel->TryClaimEventReward(&Table().eventRewardEntries[0], nullptr);
  // A limit of 1 lets a single claim use up the unlimited entry. The store pack stays unclaimed to
  // the end, so a pack on sale does not light the dot.
  Table().eventRewardEntries[1].maxClaimCount = 1;
  wheel->TryClaimEventReward(&Table().eventRewardEntries[1], nullptr);
  UserResource::SetGameResource(EResourceType::Compass, BigNumber(0));  // what the free sales gave
  EXPECT_FALSE(wheel->IsNotify());
}

TEST(LuckyWheelTurn, StopsWithTheCellAtTheTopAfterWholeTurns) {
  struct Case {
    float current;
    int index, count, turns;
    bool clockwise;
    float end;
  };
  // Clockwise is negative, and cell 3 of 8 rests at 135. From 0 that is -225, and eight turns of
  // -360 make -3105. A wheel already at 135 has no way left to go, so it gets one extra full turn.
  // From -3105, which is 135 again, cell 0 needs -135 and one turn, ending at -3600.
  for (const Case& c : {Case{0, 3, 8, 8, true, -3105}, Case{135, 3, 8, 8, true, 135 - 360 - 2880},
                        Case{0, 3, 8, 0, false, 135}, Case{-3105, 0, 8, 1, true, -3105 - 135 - 360}}) {
    const float end = LwController::EndAngle(c.current, c.index, c.count, 0, c.turns, c.clockwise);
    EXPECT_FLOAT_EQ(end, c.end) << c.current << " to cell " << c.index;
    EXPECT_NEAR(LwController::Normalize360(end + LwCell::GetCellCenterAngle(c.index, c.count)), 0, 1e-3)
        << "the cell's centre ends at the top";
  }
}

TEST(LuckyWheelPanels, TextsOfRatesAndPrices) {
  // Rates are cut to two decimals with trailing zeros dropped. A weight of zero or less, or a
  // total of 0, gives 0% and never reaches a division.
  EXPECT_EQ(UIChanceReward::ChanceText(1, 3), "33.33%");
  EXPECT_EQ(UIChanceReward::ChanceText(1, 8), "12.5%");
  EXPECT_EQ(UIChanceReward::ChanceText(5, 5), "100%");
  EXPECT_EQ(UIChanceReward::ChanceText(0, 3), "0%");
  EXPECT_EQ(UIChanceReward::ChanceText(-2, 3), "0%");
  EXPECT_EQ(UIChanceReward::ChanceText(1, 0), "0%");
  EventRewardEntry gems;
  gems.claimMethod = ClaimMethod::SpendCurrency;
  gems.cost = std::make_shared<GameResource>(EResourceType::Gem, BigNumber(100));
  EXPECT_EQ(UISale::CostText(gems), "<sprite index=3> 100");
  EXPECT_EQ(CanvasLuckyWheelNew::SpinCostText(nullptr), "");
  EXPECT_EQ(
      CanvasLuckyWheelNew::SpinCostText(std::make_shared<GameResource>(EResourceType::Compass, BigNumber(9))),
      "<sprite index=12> x9");
  // The range is half a cell less the clamp: 180 - 2 = 178 for a single cell. With 8 cells half is
  // 22.5, and 22.5 - 30 would be negative, so it stops at 0.
  EXPECT_FLOAT_EQ(LwController::JitterRange(1, 2), 178);
  EXPECT_FLOAT_EQ(LwController::JitterRange(8, 30), 0) << "a clamp past half a cell stops at its centre";
}

// The first wheel, on a state the test supplies (the game holds none): stages needing 10, 20 and 30.
TEST_F(Wheel, FirstWheelStagesPayAsTheyFillAndKeepTheRest) {
  const WheelOfFortuneGlobalDataConfig& table = *loader->WheelOfFortuneGlobalDataConfig();
  WheelOfFortuneData state(7, true);
  state.SetExpStage(8);
  GameResourceList granted;
  // 8 + 25 = 33 fills stage 1 (10) and stage 2 (20) and leaves 3 towards stage 3. One call can
  // therefore pay several stages.
  CanvasLuckyWheel::AddExpStage(state, table, 25, granted);
  EXPECT_EQ(state.LevelStage.Value(), 3);
  EXPECT_EQ(state.ExpStage.Value(), 3);
  ASSERT_EQ(granted.size(), 2u) << "stages 1 and 2";
  EXPECT_EQ(Held(EResourceType::Gold), 100);
  // 3 + 40 = 43 fills the last stage (30) and leaves 13. The list is appended to, so it now holds
  // three rewards.
  CanvasLuckyWheel::AddExpStage(state, table, 40, granted);
  EXPECT_EQ(state.LevelStage.Value(), 4) << "past the last stage";
  EXPECT_EQ(state.ExpStage.Value(), 13) << "the remainder stays";
  CanvasLuckyWheel::AddExpStage(state, table, 100, granted);
  EXPECT_EQ(granted.size(), 3u) << "nothing once every stage is done";
}

TEST_F(Wheel, FirstWheelSignalsStayOffWithoutState) {
  LuckyWheelManager& first = LuckyWheelManager::Ins();
  std::vector<bool> flags;
  auto handle = GameEvents::OnNotify().Add([&](NotifySignal signal) {
    if (signal.type == ENotifyType::LuckyWheel) flags.push_back(signal.isNotify);
  });
  first.Init();
  Give(EResourceType::FortuneToken, 500);
  // Init and the token gift send one signal each, both off: 500 tokens light nothing while there
  // is no state to spend them on.
  EXPECT_EQ(flags, (std::vector<bool>{false, false}));
  EXPECT_EQ(FirstWheelTimeLeft(first.Data()), "--:--:--");
  // With a state: a price held and a stage left light it; a reset zeroes the tokens.
  auto state = std::make_shared<WheelOfFortuneData>(7, true);
  first.SetData(state);
  EXPECT_TRUE(first.IsNotify());
  first.ResetEvent(*loader->WheelOfFortuneGlobalDataConfig());
  EXPECT_EQ(Held(EResourceType::FortuneToken), 0);
  EXPECT_FALSE(first.IsNotify());
  // The listener writes to a vector local to this test, so it must be removed before the test
  // returns.
  GameEvents::OnNotify().Remove(handle);
}

TEST_F(Wheel, FirstWheelSlicesLinesAndPages) {
  ember::Node& holder = scene.AddChild("FirstWheel");
  std::vector<float> lines;
  // Lines sit half a slice off the cell centres: with 6 slices of 60 degrees, line id is at 30 -
  // 60 * id.
  for (int id = 0; id < 6; ++id) lines.push_back(LwLine::AngleOf(id, 6));
  EXPECT_EQ(lines, (std::vector<float>{30, -30, -90, -150, -210, -270}));
  LwPiece& piece = holder.AddChild("piece").AddComponent<LwPiece>();
  ember::Node& content = piece.GetNode().AddChild("content");
  piece.root = content;
  // The slice turns to its line, 30 - 120 = -90, and its content a further half slice, -30.
  // Together they make -120, the centre of slice 2. The root is set first because it is the node
  // being turned.
  piece.SetGeometry(2, 6);
  EXPECT_FLOAT_EQ(piece.GetNode().Rotation(), -90);
  EXPECT_FLOAT_EQ(content.Rotation(), -30);

  PageController& pages = holder.AddChild("pages").AddComponent<PageController>();
  std::vector<int> shown;
  pages.OnChangePage.Add(ember::Lifetime::Static(), [&](int page) { shown.push_back(page); });
  // Opening on page 3 of 3 already reports a change, which is the first 3 in the list. The blocked
  // Increase adds nothing, and with looping on, pages wrap from 3 to 1 and back to 3.
  pages.SetData(3, 3);
  pages.Increase();
  EXPECT_EQ(pages.CurrentPage(), 3) << "no looping";
  pages.loop = true;
  pages.Increase();
  pages.Decrease();
  EXPECT_EQ(shown, (std::vector<int>{3, 1, 3}));
}

}  // namespace
}  // namespace emberwall
