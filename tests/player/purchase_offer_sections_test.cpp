/*
 * Tests purchases, the membership and timed offers against a clock and timers moved by hand. A
 * purchase goes into the live save held by the manager, changes other sections such as campaign
 * rewards and the energy maximum, and can ask the section host for a save. The membership's end is
 * a timer that a save re-arms and Pass fires, while offers keep an end time that is compared with
 * the clock when they are asked. Some tests use the offer data alone, without the manager's save.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/fake_timers.h"
#include "player/save_fixture.h"
#include "player/save_time.h"
#include "player/section_fixture.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"
#include "player/user_data_manager.h"
#include "player/utc_timers.h"

namespace emberwall {
namespace {

// A live save on a manager, a clock and timers; saves are counted, not written.
struct OfferTest : ::testing::Test {
  // Timers, host and rules are process-wide, so the constructor installs them before the manager
  // is added and the destructor takes them out again.
  OfferTest() {
    UtcTimers::Install(&timers);
    SectionHost::Install(host);
    // Fixed rules give the tests known numbers to expect: 30 days and 20 extra energy.
    MembershipRules::Override() =
        MembershipRules{.durationInDays = 30, .maxEnergyBonus = 20, .energyRestoreBonus = 1};
    manager = &engine.Persistent().AddChild("Save").AddComponent<UserDataManager>();
    manager->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
  }
  ~OfferTest() override {
    // The engine goes first, while timers and host are still installed. Clearing the pointers
    // afterwards keeps the next test from reaching members of this one.
    engine.DestroyAll();
    UtcTimers::Install(nullptr);
    SectionHost::Install(nullptr);
    MembershipRules::Override().reset();
  }
  UserData& Live() { return *manager->GetUserData(); }
  void Pass(double seconds) {
    // The clock moves first, so every timer that falls due within the step runs in one go at the
    // new time, not at its own moment.
    clock->Advance(seconds);
    timers.RunDue(DateTime::UtcNow());
  }
  double Energy() { return Live().ResourceData->Energy().ToDouble(); }

  testing::UseSmallCampaign campaign;
  FakeTimers timers;
  std::shared_ptr<testing::RecordingHost> host = std::make_shared<testing::RecordingHost>();
  // Day 20,500 at 10:00 UTC leaves 14 hours before midnight, so steps of an hour or two stay
  // within one day.
  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>(
      TimeManagerUTC::FromDayIndexUtc(20'500).ticks + 10 * 3600 * TimeSpan::kTicksPerSecond);
  // Takes the clock in its initializer, so it has to be declared after it: members are initialized
  // in declaration order.
  ember::Engine engine{{.seed = 4, .utc = clock}};
  UserDataManager* manager = nullptr;
  int writes = 0;
};

TEST_F(OfferTest, WavePassesOpenTheirChaptersPremiumRewardsAndNameTheNextChapter) {
  auto data = std::make_shared<UserData>();
  data->Initialize();
  // Wins in chapter 0 and in 1-1 make 1 the next pass to offer and give 1-1 the wave entries read
  // below.
  for (auto [chapter, sub] : {std::pair{0, 1}, {0, 2}, {1, 1}})
    data->CampaignData->SetFinishedSubCampaignChapter(chapter, sub);
  manager->SetData(data);
  UserIAPData& iap = *Live().IAPData;
  EXPECT_EQ(iap.GetNextWavePassChapterToPurchase(), 1);
  // Looks the entry up anew on each call, so it shows the state after a purchase and holds no
  // pointer across it.
  auto premium = [&] {
    auto sub = Live().CampaignData->GetSubCampaignChapterData(1, 1);
    return sub ? sub->GetCampaignWaveRewardProgressById(5, ECampaignWaveRewardType::Premium) : nullptr;
  };
  ASSERT_TRUE(premium()) << "the won sub-chapter has its wave entries";
  EXPECT_EQ(premium()->status, ERewardStatus::NotClaimable);
  std::vector<bool> raised;
  iap.OnBundlePurchase.Add(ember::Lifetime(data),
                           [&](bool waiting, std::string) { raised.push_back(waiting); });

  iap.PurchaseWavePassBundle(EWavePassBundle::WavePassChapter1);
  EXPECT_EQ(premium()->status, ERewardStatus::Claimable);
  EXPECT_EQ(raised, std::vector<bool>{true});
  EXPECT_TRUE(iap.isPurchaseAnyIap);
  EXPECT_TRUE(iap.HasPurchasedWavePassBundle(1));
  EXPECT_FALSE(iap.HasPurchasedWavePassBundle(2));
  // A wave won later in a chapter with its pass is claimable at once.
  Live().CampaignData->SetPassedSubCampaignChapterWave(1, 2, 5);
  auto second = Live().CampaignData->GetSubCampaignChapterData(1, 2);
  ASSERT_TRUE(second && second->GetCampaignWaveRewardProgressById(5, ECampaignWaveRewardType::Premium));
  EXPECT_EQ(second->GetCampaignWaveRewardProgressById(5, ECampaignWaveRewardType::Premium)->status,
            ERewardStatus::Claimable);

  iap.PurchaseWavePassBundle(
      EWavePassBundle::WavePassChapter3);  // chapter 3 not reached: recorded all the same
  EXPECT_TRUE(iap.HasPurchasedWavePassBundle(EWavePassBundle::WavePassChapter3));
  // The next pass follows the highest one owned, so buying 3 gives 4 although 2 was skipped.
  EXPECT_EQ(iap.GetNextWavePassChapterToPurchase(), 4);
  EXPECT_EQ(host->saves, (std::vector<std::string>{"PurchaseWavePassBundle", "PurchaseWavePassBundle"}));

  iap.PurchaseIAPBundle(EIAPBundle::GemPack01);
  iap.PurchaseIAPBundle(EIAPBundle::GemPack01);
  // Each purchase adds an entry and each removal takes one away, so two purchases need two
  // removals.
  iap.RemoveIAPBundle(EIAPBundle::GemPack01);
  EXPECT_TRUE(iap.HasPurchasedIAPBundles(EIAPBundle::GemPack01)) << "a bundle bought twice stands twice";
  iap.RemoveIAPBundle(EIAPBundle::GemPack01);
  EXPECT_FALSE(iap.HasPurchasedIAPBundles(EIAPBundle::GemPack01));
}

TEST_F(OfferTest, TheMembershipRaisesTheMeterEndsOnItsTimerAndOneTimerStaysArmedAcrossSaves) {
  auto data = std::make_shared<UserData>();
  data->Initialize();
  manager->SetData(data);
  UserIAPData& iap = *Live().IAPData;
  int base_max = Live().ResourceData->maxEnergy;
  iap.ActivatePremium();
  EXPECT_TRUE(iap.hasRemovedAds && iap.hasEnergyMaxIncreased && iap.hasEnergyRegenIncreased);
  EXPECT_TRUE(iap.HasPurchasedIAPBundles(EIAPBundle::Vip30DayPack));
  EXPECT_EQ(Live().ResourceData->maxEnergy, base_max + 20);
  EXPECT_EQ(Energy(), base_max + 20) << "the meter is filled to the new maximum";
  EXPECT_EQ(iap.premiumEndUTC, AddSeconds(DateTime::UtcNow(), 30 * 86'400.0));
  // Counted after activation, so further saves that added timers instead of replacing the one
  // would raise it.
  std::size_t armed = timers.Count();
  manager->SaveUserData("Test");
  manager->SaveUserData("Test");
  EXPECT_EQ(timers.Count(), armed) << "each save re-arms the one end";
  int ended = 0;
  iap.OnPremiumEnd.Add(ember::Lifetime(data), [&] { ++ended; });

  // One day short of the end nothing changes; the next step lands on exactly 30 days, which
  // already counts as ended.
  Pass(29 * 86'400.0);
  EXPECT_TRUE(iap.hasRemovedAds);
  Pass(86'400.0);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(iap.hasRemovedAds || iap.hasEnergyMaxIncreased || iap.hasEnergyRegenIncreased);
  EXPECT_FALSE(iap.HasPurchasedIAPBundles(EIAPBundle::Vip30DayPack));
  EXPECT_TRUE(iap.premiumSchedule.empty());
  EXPECT_EQ(Live().ResourceData->maxEnergy, base_max);
  EXPECT_GE(Energy(), base_max + 20) << "energy above the fallen maximum stays";
}

TEST_F(OfferTest, TheMembershipNeverCutsEnergyHeldAboveItsMaximum) {
  auto data = std::make_shared<UserData>();
  data->Initialize();
  manager->SetData(data);
  int raised_max = Live().ResourceData->maxEnergy + 20;
  // Starts 15 above the raised maximum, so filling to that maximum would lower the meter;
  // activation must leave the amount alone.
  Live().ResourceData->GetGameResource(EResourceType::Energy)->SetAmount(BigNumber(raised_max + 15));
  Live().IAPData->ActivatePremium();
  EXPECT_EQ(Live().ResourceData->maxEnergy, raised_max);
  EXPECT_EQ(Energy(), raised_max + 15);
}

TEST_F(OfferTest, AfterARestartPastTheEndTheFirstSaveEndsTheMembership) {
  auto before = std::make_shared<UserData>();
  before->Initialize();
  manager->SetData(before);
  Live().IAPData->ActivatePremium();
  // Serialized while the membership runs, so the text carries its flags, its end and a timer id
  // from the first set of timers.
  std::string file = UserDataCompatibility::Serialize(Live());
  // The game closes; its timers go with it. Forty days later it starts again.
  engine.DestroyAll();
  FakeTimers fresh;
  UtcTimers::Install(&fresh);
  clock->Advance(40 * 86'400.0);
  manager = &engine.Persistent().AddChild("Save").AddComponent<UserDataManager>();
  manager->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
  manager->SetData(UserDataCompatibility::DeserializeWithResult(file, "userdata.json").Data);
  ASSERT_TRUE(Live().IAPData->hasEnergyMaxIncreased);
  ASSERT_FALSE(Live().IAPData->premiumSchedule.empty()) << "the stored id names nothing now";
  // Saving arms the end again; after 40 days a 30-day end lies 10 days back, so RunDue fires it at
  // once.
  manager->SaveUserData("Test");
  fresh.RunDue(DateTime::UtcNow());
  EXPECT_FALSE(Live().IAPData->hasEnergyMaxIncreased);
  EXPECT_FALSE(Live().IAPData->HasPurchasedIAPBundles(EIAPBundle::Vip30DayPack));
  EXPECT_EQ(fresh.Count(), 0u);
  // fresh is a local and is gone before the fixture's destructor runs, so the installed pointer
  // goes back to the member timers.
  UtcTimers::Install(&timers);
}

TEST_F(OfferTest, AnOffersClockStartsOnceAndANewDayClosesDailyOffers) {
  UserNewIAPData offers;
  DateTime end;
  // A duration of 0 hours succeeds without storing a record, so the later call with 2.5 hours
  // still starts the clock.
  EXPECT_TRUE(offers.TryStartIapDuration("starter", false, 0, end));
  EXPECT_EQ(end.ticks, 0) << "no time limit";
  EXPECT_TRUE(offers.iapOfferDurationData.empty());
  EXPECT_TRUE(offers.TryStartIapDuration("starter", false, 2.5, end));
  DateTime first = end;
  EXPECT_EQ(first, AddSeconds(DateTime::UtcNow(), 2.5 * 3600));
  clock->Advance(3600);
  EXPECT_TRUE(offers.TryStartIapDuration("starter", false, 2.5, end));
  EXPECT_EQ(end, first) << "a second call an hour later keeps the end";
  EXPECT_FALSE(offers.HasIapDurationExpired("starter", false));
  // 1 + 1.5 hours lands exactly on the 2.5-hour end, which counts as expired. The offer is then
  // refused, not restarted; ResetIapDuration below clears both its end and its timer id.
  clock->Advance(1.5 * 3600);
  EXPECT_FALSE(offers.TryStartIapDuration("starter", false, 2.5, end));
  EXPECT_TRUE(offers.HasIapDurationExpired("starter", false));
  offers.SetIapDurationSchedule("starter", false, "s1");
  EXPECT_EQ(offers.GetIapDurationSchedule("starter", false), "s1");
  offers.ResetIapDuration("starter", false);
  EXPECT_FALSE(offers.TryGetIapDurationEndUTC("starter", false, end));
  EXPECT_EQ(offers.GetIapDurationSchedule("starter", false), std::nullopt);

  offers.AddAvailableIap("flash_sale", true);
  offers.MarkIapPopupShown("flash_sale", true);
  EXPECT_TRUE(offers.TryStartIapDuration("flash_sale", true, 4, end));
  EXPECT_TRUE(offers.HasAvailableIap("flash_sale", true) && offers.HasShownIapPopup("flash_sale", true));
  EXPECT_FALSE(offers.HasAvailableIap("flash_sale")) << "the daily and lasting records are apart";
  // No reset call is made: asking for a daily record on a later UTC day is enough to find it
  // empty.
  clock->Advance(86'400);
  EXPECT_FALSE(offers.HasAvailableIap("flash_sale", true)) << "a new UTC day comes back unavailable";
  EXPECT_FALSE(offers.HasShownIapPopup("flash_sale", true));
  EXPECT_FALSE(offers.TryGetIapDurationEndUTC("flash_sale", true, end));

  offers.AddDailyKeyGachaSpent(3);
  // A negative amount is ignored, so the total stays at 3.
  offers.AddDailyKeyGachaSpent(-2);
  EXPECT_EQ(offers.GetDailyKeyGachaSpent(), 3);
  clock->Advance(86'400);
  EXPECT_EQ(offers.GetDailyKeyGachaSpent(), 0);
}

TEST_F(OfferTest, UnlockRecordsAndClaimCountsAnswerEmptyIdsWithNothing) {
  UserNewIAPData offers;
  // The second argument caps the claims: with 2 the third call fails and the count stays at 2,
  // while 0 means no cap.
  EXPECT_TRUE(offers.TryAddIAP3LevelRewardClaimCount("three_level", 2));
  EXPECT_TRUE(offers.TryAddIAP3LevelRewardClaimCount("three_level", 2));
  EXPECT_FALSE(offers.TryAddIAP3LevelRewardClaimCount("three_level", 2));
  EXPECT_EQ(offers.GetIAP3LevelRewardClaimCount("three_level"), 2);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(offers.TryAddIAP3LevelRewardClaimCount("unlimited", 0));
  EXPECT_FALSE(offers.TryAddIAP3LevelRewardClaimCount("", 0));

  offers.MarkIapPopupShown("mythic");
  EXPECT_FALSE(offers.HasShownIapPopup("mythic")) << "marking needs a record";
  offers.AddAvailableIap("mythic");
  offers.MarkIapPopupShown("mythic");
  EXPECT_TRUE(offers.HasAvailableIap("mythic") && offers.HasShownIapPopup("mythic"));
  offers.RemoveAvailableIap("mythic");
  EXPECT_FALSE(offers.HasAvailableIap("mythic"));
  offers.AddAvailableIap("");
  offers.AddAvailableIap("", true);
  EXPECT_TRUE(offers.iapUnlockData.empty() && offers.dailyIapUnlockData.empty());
  EXPECT_EQ(offers.GetUnlockData(""), nullptr);
  DateTime end;
  EXPECT_TRUE(offers.TryStartIapDuration("", false, 3, end)) << "an empty id has no time limit";
}

TEST_F(OfferTest, AFileWithoutTheOfferSectionsGetsThemAndNullRecordsGo) {
  // The file lacks IAPData altogether and has null entries in both unlock lists. Reading creates
  // the missing section and drops the nulls, keeping the sound record and its popup flag.
  auto read = UserDataCompatibility::DeserializeWithResult(
      R"({"Version":1,"NewIAPData":{"iapUnlockData":[null,{"id":"starter","isPopupShown":true}],)"
      R"("dailyIapUnlockData":[null]}})",
      "userdata.json");
  ASSERT_TRUE(read.Data);
  EXPECT_TRUE(read.Changed);
  ASSERT_TRUE(read.Data->IAPData);
  ASSERT_EQ(read.Data->NewIAPData->iapUnlockData.size(), 1u);
  EXPECT_TRUE(read.Data->NewIAPData->HasShownIapPopup("starter"));
  EXPECT_TRUE(read.Data->NewIAPData->dailyIapUnlockData.empty());
  EXPECT_EQ(read.Data->NewIAPData->dailyMetricDayIndex, -1);
}

}  // namespace
}  // namespace emberwall
