/*
 * Checks how a reward entry is claimed for free, for currency, by ad or through the store, and how
 * packages of passes and privileges are activated. Claims sets up a scene with a save, a store and
 * ads, and gives EventRewardEntryClaimer hooks that keep the counts in the fixture. A true result
 * can mean only that an ad or a purchase has started; its grant comes later, so tests run frames
 * or answer the purchase sheet before they look at the wallet. Packages adds EventPackageManager
 * to the same scene and compares activation windows as day indexes.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/ui/label.h"
#include "lobby/shop/event_package.h"
#include "lobby/shop/event_reward_entry_claimer.h"
#include "platform/ads.h"
#include "platform/purchases.h"
#include "player/recon_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_event_package_data.h"
#include "player/user_login_pass_data.h"
#include "player/user_privilege_pack_data.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "presentation/widgets/floating_notification.h"
#include "presentation/widgets/toast_template.h"
#include "shell/ads_manager.h"
#include "shell/iap_manager.h"
#include "shell/platform_fakes.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

using ember::platform::PurchaseSheet;

GameResourcePtr Res(EResourceType type, double amount) {
  return std::make_shared<GameResource>(type, BigNumber(amount));
}

// The entry pays a single reward of 50 gems, so each paid claim adds 50 to the wallet and 1 to
// grants. A limit of 0 means no limit.
EventRewardEntry Entry(std::string id, ClaimMethod method, int max_claims = 0) {
  EventRewardEntry entry;
  entry.id = std::move(id);
  entry.claimMethod = method;
  entry.maxClaimCount = max_claims;
  entry.rewards = {Res(EResourceType::Gem, 50)};
  return entry;
}

// A live save with a wallet, the store and the ads as start-up places them, and a claimer whose owner keeps
// its counts in a map and logs its saves.
struct Claims : ::testing::Test {
  Claims() {
    save = &testing::Placed<UserDataManager>();
    save->SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    save->SetData(data);
    scene.AddChild("Store").AddComponent<IAPManager>();
    scene.AddChild("Ads").AddComponent<AdsManager>();
    testing::RunFrames(engine, 0.5);  // the first rewarded ad loads
    // 100 gold pays for two claims at 40 and leaves 20, too little for a third.
    UserResource::SetGameResource(EResourceType::Gold, BigNumber(100));
  }
  // The source is set on the class and not on an object of this scene, so it is cleared here to
  // keep one test's answer out of the next.
  ~Claims() override { AdsManager::SetRemoveAdsSource(nullptr); }

  EventRewardEntryClaimer MakeClaimer() {
    EventRewardEntryClaimer::Hooks hooks;
    // Looking up an unknown id inserts 0, so a new entry reads as never claimed. The hooks hold
    // the fixture's this and must not run after it is gone.
    hooks.getClaimCount = [this](const EventRewardEntry& e) { return counts[e.id]; };
    // Counts the claim first; the result is then above 0, which tells the claimer that the claim
    // was recorded.
    hooks.markClaimed = [this](const EventRewardEntry& e) { return ++counts[e.id] > 0; };
    hooks.onClaimChanged = [this] { ++saves; };
    return EventRewardEntryClaimer(std::move(hooks));
  }
  bool Claim(EventRewardEntryClaimer& claimer, const EventRewardEntry& entry) {
    // Captures only the fixture, because for an ad or a purchase this callback can run after Claim
    // has returned and its parameters are gone.
    return claimer.TryClaim(&entry, [this](const GameResourceList& granted) { grants += granted.size(); });
  }
  int Gems() const { return UserResource::GetResource(EResourceType::Gem)->GetAmount().ToInt(); }
  int Gold() const { return UserResource::GetResource(EResourceType::Gold)->GetAmount().ToInt(); }
  // The toast's message while it shows, else empty.
  std::string Toast() const {
    auto* toast = engine.FindFirst<FloatingNotificationInstance>();
    // A toast object can exist while hidden, so finding one is not enough; it must be active
    // together with its parents.
    if (!toast || !toast->GetNode().ActiveInHierarchy()) return {};
    return toast->notiContentText->Text();
  }
  // Null while no purchase sheet is open, which tests use to show that the store was not asked.
  PurchaseSheet* Sheet() const { return engine.FindFirst<PurchaseSheet>(); }
  ember::platform::HouseAdCard* Card() const { return engine.FindFirst<ember::platform::HouseAdCard>(); }
  // Takes the answer as a member pointer, so tests can choose Purchase, Fail or Defer, and runs
  // one frame afterwards. The ASSERT leaves only this helper, so a test goes on after a missing
  // sheet.
  void Answer(void (PurchaseSheet::*answer)()) {
    ASSERT_NE(Sheet(), nullptr);
    (Sheet()->*answer)();
    engine.Frame(0.1);
  }

  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>(
      ember::UtcClock::kUnixEpochTicks + 20000LL * 86400 * ember::UtcClock::kTicksPerSecond);
  ember::Engine engine{{.seed = 1, .utc = clock}};
  ember::Templates templates{"unused"};  // templates given in code only
  // Declared after templates because it takes a reference to it.
  testing::ToastTemplate toast_template{templates};
  ember::Node& scene = engine.CreateScene("SceneLobby");
  UserDataManager* save = nullptr;
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  std::map<std::string, int> counts;
  int saves = 0;
  std::size_t grants = 0;
};

TEST_F(Claims, LimitsAndPricesHoldForEveryMethod) {
  EventRewardEntryClaimer claimer = MakeClaimer();
  EventRewardEntry unlimited = Entry("free", ClaimMethod::Free);
  // The entry has no limit, so four claims in a row pay 4 * 50 = 200 gems.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Claim(claimer, unlimited));
  EXPECT_EQ(Gems(), 200);

  EventRewardEntry paid = Entry("paid", ClaimMethod::SpendCurrency, 3);
  paid.cost = Res(EResourceType::Gold, 40);
  EXPECT_TRUE(Claim(claimer, paid));
  EXPECT_TRUE(Claim(claimer, paid));
  EXPECT_FALSE(Claim(claimer, paid)) << "20 gold cannot pay 40";
  EXPECT_EQ(Gold(), 20);
  EXPECT_EQ(counts["paid"], 2);
  // Puts the entry at its limit of 3 by hand. With 1000 gold at hand, a lack of money can no
  // longer be the reason for a refusal.
  counts["paid"] = 3;
  UserResource::SetGameResource(EResourceType::Gold, BigNumber(1000));
  for (ClaimMethod method :
       {ClaimMethod::Free, ClaimMethod::SpendCurrency, ClaimMethod::WatchAd, ClaimMethod::IAP}) {
    paid.claimMethod = method;
    EXPECT_FALSE(Claim(claimer, paid)) << "at its limit, method " << static_cast<int>(method);
  }
  // Gold untouched and no sheet open show that the limit is checked before a price is taken or the
  // store is asked.
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Sheet(), nullptr);

  EventRewardEntry no_rewards = Entry("empty", ClaimMethod::Free);
  no_rewards.rewards.clear();
  EXPECT_FALSE(Claim(claimer, no_rewards));
  EventRewardEntry no_id = Entry("", ClaimMethod::Free);
  EXPECT_FALSE(Claim(claimer, no_id));
  // Six claims went through, four free and two paid. The refused ones neither saved nor granted
  // anything.
  EXPECT_EQ(saves, 6);
  EXPECT_EQ(grants, 6u);
}

TEST_F(Claims, AnAdClaimRunsOnceAtATimeAndPaysOnlyAWatchedAd) {
  EventRewardEntryClaimer claimer = MakeClaimer();
  EventRewardEntry entry = Entry("ad", ClaimMethod::WatchAd, 5);
  // True here means that the ad has started; nothing is paid until it has been watched.
  ASSERT_TRUE(Claim(claimer, entry));
  EXPECT_FALSE(Claim(claimer, entry)) << "its ad still runs";
  ASSERT_NE(Card(), nullptr);
  Card()->Close();
  testing::RunFrames(engine, 1);
  EXPECT_EQ(Gems(), 0) << "closed early";
  EXPECT_NE(Toast(), "");
  EXPECT_EQ(counts["ad"], 0);

  ASSERT_TRUE(Claim(claimer, entry)) << "the closed ad frees the entry";
  // No one closes the card this time, so the ad plays to its end and pays.
  testing::RunFrames(engine, 4);
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(counts["ad"], 1);

  AdsManager::SetRemoveAdsSource([] { return true; });
  // Reset so that the next claim is counted alone. With ads removed it pays at once, which is why
  // no frames are run before the check.
  grants = 0;
  EXPECT_TRUE(Claim(claimer, entry));
  EXPECT_EQ(grants, 1u) << "granted inside the call";
  EXPECT_EQ(Gems(), 100);
}

TEST_F(Claims, AStorePurchaseGrantsOnceAndOnlyWhenPurchased) {
  EventRewardEntryClaimer claimer = MakeClaimer();
  EventRewardEntry entry = Entry("gem_pack_1", ClaimMethod::IAP, 2);
  // A failed and a deferred purchase end alike: nothing is granted and the entry is no longer
  // pending, so the next round can claim it again.
  for (auto answer : {&PurchaseSheet::Fail, &PurchaseSheet::Defer}) {
    ASSERT_TRUE(Claim(claimer, entry));
    EXPECT_EQ(Sheet()->Request().title, "gem_pack_1") << "an empty product id is the entry's id";
    EXPECT_FALSE(Claim(claimer, entry)) << "one purchase of an entry at a time";
    Answer(answer);
    EXPECT_FALSE(claimer.IsPending("gem_pack_1"));
  }
  EXPECT_EQ(Gems(), 0);
  ASSERT_TRUE(Claim(claimer, entry)) << "a failed purchase may be tried again";
  Answer(&PurchaseSheet::Purchase);
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(grants, 1u);

  // Reaching the limit by another path while the sheet is open: the store is told false.
  ASSERT_TRUE(Claim(claimer, entry));
  // This entry is not pending itself, but the store is busy with the first. The refusal must also
  // leave it not pending, or it would stay blocked afterwards.
  EventRewardEntry other = Entry("other", ClaimMethod::IAP);
  EXPECT_FALSE(Claim(claimer, other)) << "the store takes one purchase at a time";
  EXPECT_FALSE(claimer.IsPending("other"));
  // Fills the limit of 2 while the sheet is open, so the count has to be checked again when the
  // purchase is answered. Gems stay at 50.
  counts["gem_pack_1"] = 2;
  Answer(&PurchaseSheet::Purchase);
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(grants, 1u);

  // An answer that comes after its owner went grants nothing.
  counts.clear();
  {
    // This claimer is destroyed at the end of the block with its sheet still open. The counts were
    // cleared before, so the limit cannot be what stops the grant, and the count staying 0 shows
    // that markClaimed did not run.
    EventRewardEntryClaimer gone = MakeClaimer();
    ASSERT_TRUE(Claim(gone, entry));
  }
  Answer(&PurchaseSheet::Purchase);
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(counts["gem_pack_1"], 0);
}

// ---- Packages

std::shared_ptr<EventPackageEntry> Package(std::string id, std::vector<PackageEntryPtr> entries,
                                           ClaimMethod method = ClaimMethod::Free) {
  auto package = std::make_shared<EventPackageEntry>();
  package->id = std::move(id);
  package->claimMethod = method;
  package->packageEntries = std::move(entries);
  return package;
}

struct Packages : Claims {
  Packages() { manager = &scene.AddChild("Packages").AddComponent<EventPackageManager>(); }
  // Cuts both times down to whole days before subtracting, which gives 20000 at the starting
  // clock.
  int Today() const {
    return static_cast<int>(clock->NowTicks() / ember::UtcClock::kTicksPerSecond / 86400) -
           static_cast<int>(ember::UtcClock::kUnixEpochTicks / ember::UtcClock::kTicksPerSecond / 86400);
  }
  bool Buy(const EventPackageEntry& package) {
    // The callback runs when a package is applied, not when its purchase sheet opens, so
    // activations counts finished activations.
    return manager->TryActivatePackage(&package, [this] { ++activations; });
  }
  void NextDays(int days) { clock->Advance(days * 86400.0); }

  EventPackageManager* manager = nullptr;
  int activations = 0;
};

TEST_F(Packages, APackageFollowsItsFirstEntryAndAPermanentGrantBlocksRebuying) {
  // The login pass stands first, so the package's window is its 30 days, ending on today + 29,
  // although the privilege after it is permanent (-1).
  auto pack = Package("starter", {std::make_shared<PackageLoginPassEntry>("pass_a", 30),
                                  std::make_shared<PackagePrivilegePackEntry>("RemoveAds", -1)});
  ASSERT_TRUE(Buy(*pack));
  EXPECT_EQ(activations, 1);
  auto window = data->EventPackageData->GetActivation("starter");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->expireDayIndex, Today() + 29);
  EXPECT_FALSE(manager->CanActivatePackage(pack.get())) << "active, with a permanent entry";
  EXPECT_FALSE(Buy(*pack));
  // Day 31 is past the window's last day, so the package is no longer active and its permanent
  // entry alone does not block it.
  NextDays(31);
  EXPECT_TRUE(Buy(*pack)) << "the login pass applies; the owned privilege refuses itself";
  EXPECT_EQ(data->LoginPassData->GetPass("pass_a")->activatedDayIndex, Today());

  auto timed_ads = Package("ads_30", {std::make_shared<PackageLoginPassEntry>("pass_b", 7),
                                      std::make_shared<PackagePrivilegePackEntry>("RemoveAds", 30)});
  EXPECT_FALSE(manager->CanActivatePackage(timed_ads.get())) << "would shorten the permanent RemoveAds";
  EXPECT_FALSE(Buy(*timed_ads));
  // The whole package was refused, so its login pass is not recorded either, unlike the second
  // purchase of starter, where the login pass was applied on its own.
  EXPECT_FALSE(data->LoginPassData->GetPass("pass_b"));

  auto energy = Package("energy_30", {std::make_shared<PackagePrivilegePackEntry>("MaxEnergy", 30)});
  ASSERT_TRUE(Buy(*energy));
  ASSERT_TRUE(Buy(*energy)) << "a timed package is bought again to lengthen it";
  // The first purchase ends on today + 29 and the second adds 30 days to that end, for the
  // privilege and for the package's window alike.
  EXPECT_EQ(data->PrivilegePackData->GetPack("MaxEnergy")->expireDayIndex, Today() + 59);
  EXPECT_EQ(data->EventPackageData->GetActivation("energy_30")->expireDayIndex, Today() + 59);

  // Three packages that cannot be activated: one whose entry lasts 0 days, one claimed by ad, and
  // one holding just a battle pass entry.
  for (const auto& never :
       {Package("inert", {std::make_shared<PackageLoginPassEntry>("pass_c", 0)}),
        Package("by_ad", {std::make_shared<PackageLoginPassEntry>("pass_d", 7)}, ClaimMethod::WatchAd),
        Package("track", {std::make_shared<PackageBattlePassEntry>("gold_track", 30)})}) {
    EXPECT_FALSE(Buy(*never)) << never->id;
  }
  // Four activations: starter twice and energy_30 twice.
  EXPECT_EQ(activations, 4);
}

TEST_F(Packages, AQuickReconPackAddsTodaysReconsOnlyWhenFirstBought) {
  // Starts from 1 so that the bonus is seen to be added to what is left, not put in its place.
  data->ReconData->QuickReconAdsRemaining = 1;
  auto recon = Package("recon", {std::make_shared<PackagePrivilegePackEntry>("QuickReconAmount", 30)});
  ASSERT_TRUE(Buy(*recon));
  const int bonus = data->PrivilegePackData->GetQuickReconAmountBonus(Today());
  // Without this check a bonus of 0 would let the comparisons below pass with nothing added.
  EXPECT_GT(bonus, 0);
  EXPECT_EQ(data->ReconData->QuickReconAdsRemaining, 1 + bonus);
  ASSERT_TRUE(Buy(*recon));
  EXPECT_EQ(data->ReconData->QuickReconAdsRemaining, 1 + bonus) << "lengthening adds nothing";
}

TEST_F(Packages, AStorePackageIsAppliedOnlyWhenPurchased) {
  auto pack = Package("membership", {std::make_shared<PackagePrivilegePackEntry>("RefillEnergy", 30)},
                      ClaimMethod::IAP);
  // Differs from the package's id, so the sheet's title shows which of the two is sent to the
  // store.
  pack->iapProductId = "membership_30";
  ASSERT_TRUE(Buy(*pack));
  EXPECT_FALSE(Buy(*pack)) << "its purchase runs";
  EXPECT_EQ(Sheet()->Request().title, "membership_30");
  Answer(&PurchaseSheet::Fail);
  // The privilege record may still be null here, as nothing has been applied, so it is tested
  // before use.
  EXPECT_FALSE(data->PrivilegePackData && data->PrivilegePackData->IsActive("RefillEnergy", Today()));
  ASSERT_TRUE(Buy(*pack));
  Answer(&PurchaseSheet::Purchase);
  EXPECT_TRUE(data->PrivilegePackData->IsActive("RefillEnergy", Today()));
  EXPECT_TRUE(manager->IsPackageActive(pack.get()));
  EXPECT_EQ(activations, 1);
}

}  // namespace
}  // namespace emberwall
