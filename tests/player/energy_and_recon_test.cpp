/*
 * Drives the energy meter and the recon stash through a manual clock and hand-run timers, so that
 * waiting costs no real time. The fixture swaps in small rules, puts a UserDataManager into an
 * engine and counts its writes; a test then hands it a player, moves the clock and either runs the
 * due timers or returns the focus. Both paths credit elapsed time, but they treat a partly served
 * energy tick differently: a regained focus keeps the part served, while a late tick starts a full
 * one.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/fake_timers.h"
#include "player/meta_rules.h"
#include "player/recon_data.h"
#include "player/save_time.h"
#include "player/section_fixture.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "player/utc_timers.h"

namespace emberwall {
namespace {

struct MeterTest : ::testing::Test {
  MeterTest() {
    UtcTimers::Install(&timers);
    rules.energy = {.maxEnergy = 30, .energyRestorePerTick = 1, .timeRestoreEnergy = 300};
    rules.recon.smallRewards = {std::make_shared<GameResource>(EResourceType::Gold, BigNumber(10))};
    rules.recon.bigRewards = {std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Rare, BigNumber(1)),
                              std::make_shared<GameResourceRandomEssence>(BigNumber(2))};
    rules.recon.smallRewardInterval = 60;
    rules.recon.bigRewardInterval = 600;
    rules.recon.maxTimeReward = 3600;
    // The rules are shared by the whole process, so the old ones are kept here and put back in the
    // destructor.
    saved_rules = MetaRules::Current();
    MetaRules::Current() = rules;
    manager = &engine.Persistent().AddChild("Save").AddComponent<UserDataManager>();
    // The manager's writes end in this counter instead of a file. Read it through Writes(), which
    // first waits for the writer.
    manager->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
  }
  // The timers stay installed until the engine's objects are gone, so a tick can still be
  // cancelled during teardown. The clock and timers are declared before the engine and so outlive
  // it as members.
  ~MeterTest() override {
    SectionHost::Install(nullptr);
    engine.DestroyAll();
    UtcTimers::Install(nullptr);
    MetaRules::Current() = saved_rules;
  }
  // A player at `energy` of 30, whose meter last counted `since` seconds before now.
  std::shared_ptr<UserData> Player(int energy, double since) {
    auto data = std::make_shared<UserData>();
    data->Initialize();
    data->ResourceData->GetGameResource(EResourceType::Energy)->SetAmount(BigNumber(energy));
    // A negative `since` puts the last count in the future, as after a clock set back.
    data->ResourceData->timeSavedRestoreEnergy = AddSeconds(DateTime::UtcNow(), -since);
    data->TutorialData->UnlockFeature({EFeatureUnlock::Recon});
    return data;
  }
  DateTime Now() const { return DateTime::UtcNow(); }
  double Energy() { return manager->GetUserData()->ResourceData->Energy().ToDouble(); }
  UserResourceData& Wallet() { return *manager->GetUserData()->ResourceData; }
  ReconData& Recon() { return *manager->GetUserData()->ReconData; }
  // Moves the clock in one step and then runs what is due, once each; a timer scheduled by a
  // callback waits for the next call.
  void Pass(double seconds) {
    clock->Advance(seconds);
    timers.RunDue(Now());
  }

  FakeTimers timers;
  MetaRules rules, saved_rules;
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(TimeManagerUTC::FromDayIndexUtc(20'500).ticks);
  ember::Engine engine{{.seed = 3, .utc = clock}};
  UserDataManager* manager = nullptr;
  int writes = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    manager->WaitForWrites();
    return writes;
  }
};

TEST_F(MeterTest, TimeAwayIsCreditedByWholeTicksAndThePartServedIsKept) {
  manager->SetData(Player(10, 1000));
  // 1000 s hold three ticks of 300 s, and the 100 s left over bring the next tick forward to 200
  // s.
  EXPECT_EQ(Energy(), 13);
  EXPECT_GE(Writes(), 1) << "a capped credit saves at once";
  ASSERT_FALSE(Wallet().energyRestoreSchedule.empty());
  EXPECT_EQ(timers.Due(Wallet().energyRestoreSchedule), AddSeconds(Now(), 200));
  Pass(200);
  EXPECT_EQ(Energy(), 14);
  EXPECT_EQ(timers.Due(Wallet().energyRestoreSchedule), AddSeconds(Now(), 300));
}

TEST_F(MeterTest, LosingAndRegainingFocusKeepsThePartOfATickServed) {
  manager->SetData(Player(10, 1000));  // three ticks and 100 s of the fourth
  ASSERT_EQ(timers.Due(Wallet().energyRestoreSchedule), AddSeconds(Now(), 200));
  // With these 50 s, 150 of the 300 s have been served.
  clock->Advance(50);
  manager->OnApplicationFocus(false);
  manager->OnApplicationFocus(true);
  EXPECT_EQ(Energy(), 13);
  EXPECT_EQ(timers.Due(Wallet().energyRestoreSchedule), AddSeconds(Now(), 150))
      << "not 300 s after the focus";
  EXPECT_EQ(Wallet().timeSavedRestoreEnergy, AddSeconds(Now(), -150)) << "what a restart counts from";
  Pass(150);
  EXPECT_EQ(Energy(), 14);
}

TEST_F(MeterTest, ALateTickPaysEveryWholeTickAndTheNextIsAFullTickAway) {
  manager->SetData(Player(10, 0));
  ASSERT_EQ(timers.Due(Wallet().energyRestoreSchedule), AddSeconds(Now(), 300));
  // The tick is due after 300 s and runs 650 s late. It pays 3 energy, and the 50 s beyond the
  // third tick are not carried over.
  clock->Advance(300 + 650);
  timers.RunDue(Now());
  EXPECT_EQ(Energy(), 13) << "floor(650 / 300) + 1 ticks";
  EXPECT_EQ(timers.Due(Wallet().energyRestoreSchedule), AddSeconds(Now(), 300));
}

TEST_F(MeterTest, AGrantPastTheMaximumStopsTheMeterUntilSpentBelowIt) {
  manager->SetData(Player(25, 0));
  UserResource::AddGameResource(EResourceType::Energy, BigNumber(50));
  EXPECT_EQ(Energy(), 75);
  EXPECT_TRUE(Wallet().energyRestoreSchedule.empty());
  EXPECT_TRUE(UserResource::TryConsume(EResourceType::Energy, BigNumber(1)));
  EXPECT_TRUE(Wallet().energyRestoreSchedule.empty()) << "74 is still above the maximum";
  EXPECT_FALSE(UserResource::TryConsume(EResourceType::Energy, BigNumber(100)));
  EXPECT_EQ(Energy(), 74);
}

TEST_F(MeterTest, TheClockSetBackCreditsNothingAndTicksFromNow) {
  manager->SetData(Player(10, -5000));
  EXPECT_EQ(Energy(), 10);
  EXPECT_EQ(timers.Due(Wallet().energyRestoreSchedule), AddSeconds(Now(), 300));
}

TEST_F(MeterTest, SpendingFromAFullMeterCreditsNoHoursSpentFull) {
  manager->SetData(Player(30, 7200));  // full for two hours
  EXPECT_EQ(Energy(), 30);
  ASSERT_TRUE(UserResource::TryConsume(EResourceType::Energy, BigNumber(10)));
  // The player's saved time was two hours old, worth 24 ticks. Had the spend not restarted the
  // count, this focus would fill the meter again at once.
  manager->OnApplicationFocus(true);  // before the first tick
  EXPECT_EQ(Energy(), 20);
  Pass(300);
  EXPECT_EQ(Energy(), 21);
}

TEST_F(MeterTest, AStaleTickIdFromALastRunDoesNotStopTheMeter) {
  // The tick that filled the meter saved while its own id was still stored; the game then stopped.
  auto data = Player(30, 0);
  // No timer goes by this id. A meter that took it for a running tick would schedule none after
  // the spend and stay at 25.
  data->ResourceData->energyRestoreSchedule = "from-the-run-before";
  manager->SetData(data);
  ASSERT_TRUE(UserResource::TryConsume(EResourceType::Energy, BigNumber(5)));
  Pass(300);
  EXPECT_EQ(Energy(), 26) << "the spend starts a tick";
}

TEST_F(MeterTest, AMaximumThatFellNeverCutsTheHoldingAndARaisedOneStartsTheTick) {
  auto data = Player(40, 0);  // filled under an ended privilege's larger maximum
  data->ResourceData->maxEnergy = 50;
  manager->SetData(data);
  EXPECT_EQ(Wallet().maxEnergy, 30);
  // A capped add stops at the maximum but must not pull 40 down to 30.
  Wallet().HandleAddResourceEnergyWithCap(BigNumber(1));
  EXPECT_EQ(Energy(), 40);

  // At exactly 30 with no tick pending, the raised maximum is what has to start the meter. The
  // privilege adds 20, which gives 50.
  Wallet().GetGameResource(EResourceType::Energy)->SetAmount(BigNumber(30));
  UserResource::CancelRestoreEnergy();
  manager->GetUserData()->PrivilegePackData->Activate("MaxEnergy", TimeManagerUTC::ToDayIndexUtc(), 30);
  Wallet().SetEnergyValue();
  EXPECT_EQ(Wallet().maxEnergy, 50);
  EXPECT_EQ(timers.Due(Wallet().energyRestoreSchedule), AddSeconds(Now(), 300));
  Pass(300);
  EXPECT_EQ(Energy(), 31);
}

TEST_F(MeterTest, TwoHoursAwayFromRecon) {
  manager->SetData(Player(30, 0));
  UserResource::SetupRecon();
  clock->Advance(7200);
  // Earlier writes must finish before the counter is cleared, or one of them could be counted in
  // the single save expected below.
  manager->WaitForWrites();
  writes = 0;
  manager->OnApplicationFocus(true);
  ReconData& recon = Recon();
  ASSERT_EQ(recon.GameResources.size(), 2u);
  EXPECT_EQ(recon.GameResources[0]->GetAmount().ToDouble(), 600) << "60 small ticks, capped at the window";
  EXPECT_EQ(recon.GameResources[1]->GetAmount().ToDouble(), 6) << "6 big ticks; random essence adds nothing";
  EXPECT_TRUE(std::dynamic_pointer_cast<GameResourceRandomHeroPiece>(recon.GameResources[1]));
  EXPECT_TRUE(UserResource::IsFullyRecon());
  EXPECT_TRUE(recon.SmallReconSchedule.empty() && recon.BigReconSchedule.empty());
  EXPECT_EQ(Writes(), 1);
}

TEST_F(MeterTest, ARelaunchMidIntervalKeepsThePartServed) {
  manager->SetData(Player(30, 0));
  UserResource::SetupRecon();
  DateTime claim = Recon().ReconStartTime;
  // 150 s pay the ticks at 60 and 120 s. The remaining 30 s stay served, so the third falls 180 s
  // after the start of the window.
  clock->Advance(150);
  manager->OnApplicationFocus(true);
  EXPECT_EQ(Recon().GameResources[0]->GetAmount().ToDouble(), 20);
  EXPECT_EQ(Recon().ReconAddedSmallRewardTime, AddSeconds(claim, 120));
  EXPECT_EQ(timers.Due(Recon().SmallReconSchedule), AddSeconds(claim, 180));
}

TEST_F(MeterTest, ALateReconTickPaysEveryInterval) {
  manager->SetData(Player(30, 0));
  UserResource::SetupRecon();
  clock->Advance(60 + 130);
  timers.RunDue(Now());
  EXPECT_EQ(Recon().GameResources[0]->GetAmount().ToDouble(), 30) << "floor(130 / 60) + 1 ticks";
}

TEST_F(MeterTest, QuickReconAndItsDailyCounters) {
  // An interval of 0 switches the big rewards off. The fixture's destructor undoes this change.
  MetaRules::Current().recon.bigRewardInterval = 0;
  manager->SetData(Player(30, 0));
  GameResourceList quick = Recon().QuickRecon();
  ASSERT_EQ(quick.size(), 1u);
  EXPECT_EQ(quick[0]->GetAmount().ToDouble(), 600) << "3600 / 60 ticks of the small rewards, no big ones";
  // The arguments of 9 would show up in the counter if this reset went through.
  EXPECT_FALSE(Recon().TryResetDaily(9, 9)) << "already reset today at start-up";
  EXPECT_EQ(Recon().QuickReconAdsRemaining, 3);
  ASSERT_TRUE(Recon().TryConsumeQuickReconAds());
  UserResource::SetupRecon();  // the feature opens later the same day
  EXPECT_EQ(Recon().QuickReconAdsRemaining, 2) << "opening recon does not refill today's quick recons";
  EXPECT_FALSE(Recon().TryResetDaily(3, 3));
  clock->Advance(86'400);
  manager->OnNewUtcDay();
  EXPECT_EQ(Recon().QuickReconAdsRemaining, 3);
  // The clock a year back and forward again: that day's counters came back once, and stay as they were.
  ASSERT_TRUE(Recon().TryConsumeQuickReconAds());
  clock->Advance(-365.0 * 86'400);
  EXPECT_FALSE(Recon().TryResetDaily(3, 3)) << "a day before the last reset";
  clock->Advance(365.0 * 86'400);
  EXPECT_FALSE(Recon().TryResetDaily(3, 3));
  EXPECT_EQ(Recon().QuickReconAdsRemaining, 2);
}

TEST_F(MeterTest, ClaimingGrantsTheStashOpensANewWindowAndTellsHowLongItRan) {
  auto host = std::make_shared<testing::RecordingHost>();
  SectionHost::Install(host);
  manager->SetData(Player(30, 0));
  UserResource::SetupRecon();
  clock->Advance(600);
  manager->OnApplicationFocus(true);
  // 600 s bring ten small ticks, 10 * 10 = 100 gold, and one big tick whose hero pieces cannot be
  // granted here. The gold is compared with the holding before the claim, whatever that is.
  double gold = Wallet().GetGameResource(EResourceType::Gold)->GetAmount().ToDouble();
  GameResourceList granted = UserResource::ClaimRecon();
  ASSERT_EQ(granted.size(), 1u) << "without the hero table no random hero can be drawn";
  EXPECT_EQ(Wallet().GetGameResource(EResourceType::Gold)->GetAmount().ToDouble(), gold + 100);
  EXPECT_TRUE(Recon().GameResources.empty());
  EXPECT_EQ(Recon().ReconStartTime, Now());
  // The second claim comes at the very instant the new window starts; it is still reported, with a
  // duration of 0.
  EXPECT_EQ(UserResource::ClaimRecon().size(), 0u) << "an empty stash grants nothing";
  EXPECT_EQ(host->events,
            (std::vector<std::string>{"recon_claim duration_seconds=600", "recon_claim duration_seconds=0"}));
}

TEST_F(MeterTest, ChargesRoundTheHoldingAndNeverTouchOthers) {
  manager->SetData(Player(30, 0));
  // The check rounds the holding, but the charge is taken from the exact amount: 9.6 counts as 10
  // and leaves -0.4, while 9.4 counts as 9 and is refused.
  Wallet().GetGameResource(EResourceType::Gold)->SetAmount(BigNumber(9.6));
  EXPECT_TRUE(UserResource::TryConsume(EResourceType::Gold, BigNumber(10)));
  EXPECT_NEAR(Wallet().GetGameResource(EResourceType::Gold)->GetAmount().ToDouble(), -0.4, 1e-9);
  Wallet().GetGameResource(EResourceType::Gold)->SetAmount(BigNumber(9.4));
  EXPECT_FALSE(UserResource::TryConsume(EResourceType::Gold, BigNumber(10)));
  EXPECT_TRUE(UserResource::IsEnoughResources({}));
  // Setting the energy this way has no effect; it stays at 30.
  UserResource::SetGameResource(EResourceType::Energy, BigNumber(5));
  EXPECT_EQ(Energy(), 30);
  Wallet().gameResources.push_back(std::make_shared<GameResource>(EResourceType::Gem, BigNumber(7)));
  EXPECT_EQ(UserResource::GetResource(EResourceType::Gem)->GetAmount().ToDouble(), 7) << "the later entry";
}

}  // namespace
}  // namespace emberwall
