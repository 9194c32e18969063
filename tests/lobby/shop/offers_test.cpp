/*
 * Runs the lobby's relay chains, three-pack screens and timed offers against fixture tables, a
 * manual clock and a save whose writes are captured. The Offers fixture builds a new engine for
 * each test and places the relay manager in the lobby scene, while the unlock manager is reached
 * through its singleton. Relay tests load a chain, claim its steps by address and compare wallet,
 * counts and saved text. Screen tests open shipped templates and hand them offers built by
 * ThreePacks. Unlock tests change player progress or fire campaign signals, then ask which offers
 * stand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "../../presentation/screens/screen_fixture.h"
#include "config/iap_offer_unlock_global_data_config.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "foundation/game_events.h"
#include "foundation/time_manager_utc.h"
#include "lobby/shop/canvas_offers.h"
#include "lobby/shop/canvas_relay_pack.h"
#include "lobby/shop/iap_3_level_manager.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "lobby/shop/relay_pack_manager.h"
#include "player/relay_pack_data.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_new_iap_data.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "shell/iap_manager.h"
#include "support/kept_save.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Every claim of a step pays 100 gold, so a test can read the number of grants off the wallet:
// five claims leave 500.
EventRewardEntry Step(std::string id, int max_claims, ClaimMethod method = ClaimMethod::Free) {
  EventRewardEntry entry;
  entry.id = std::move(id);
  entry.claimMethod = method;
  entry.maxClaimCount = max_claims;
  entry.iapPrice = 0.99f;
  entry.rewards = {std::make_shared<GameResource>(EResourceType::Gold, BigNumber(100))};
  return entry;
}

// OFFER becomes the offer ID of TYPE with three packs bought in the store, p1 to p3; returns its packs.
std::shared_ptr<BaseIAP3LevelDataConfig> ThreePacks(IAPOfferUnlockDataConfig& offer, std::string id,
                                                    EIAPType type) {
  offer.id = std::move(id);
  offer.iapType = type;
  auto packs = std::make_shared<BaseIAP3LevelDataConfig>();
  packs->eventRewardEntries = {Step("p1", 1, ClaimMethod::IAP), Step("p2", 1, ClaimMethod::IAP),
                               Step("p3", 1, ClaimMethod::IAP)};
  // The offer and the caller share this one object, so a test can still change the entries through
  // the returned pointer and the offer has the change.
  offer.offerDataConfig = packs;
  return packs;
}

// A live save whose writes are kept, the clock, the store, and the offers' managers where the game has them.
struct Offers : ::testing::Test {
  Offers() {
    loader = &engine.Persistent().AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    loader->SetFolder(testing::FixtureTables("offers"));
    loader->Init();
    save = &testing::Placed<UserDataManager>();
    // Attached before any data is set, so what the save writes from here on can be read back
    // through OnDisk.
    kept.Attach(*save);
    data->Initialize();
    save->SetData(data);
    engine.Persistent().AddChild("Clock").AddComponent<TimeManagerUTC>().Init();
    scene.AddChild("Store").AddComponent<IAPManager>();
    testing::PlaceStartupServices();
    relay = &scene.AddChild("Relay").AddComponent<RelayPackManager>();
  }
  int Gold() const { return UserResource::GetResource(EResourceType::Gold)->GetAmount().ToInt(); }
  std::string OnDisk() const { return kept.Text(); }
  // Moves the clock first and then runs one frame, so that timers checked during a frame see the
  // hours already gone.
  void Hours(double hours) {
    clock->Advance(hours * 3600);
    engine.Frame(0.6);
  }

  // Midnight UTC, 20000 days after the Unix epoch. The clock is declared before the engine because
  // members are initialised in this order and the engine is given the clock.
  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>(
      ember::UtcClock::kUnixEpochTicks + 20000LL * 86400 * ember::UtcClock::kTicksPerSecond);
  ember::Engine engine{{.seed = 1, .utc = clock}};
  ember::Node& scene = engine.CreateScene("SceneLobby");
  GlobalDataConfigLoader* loader = nullptr;
  UserDataManager* save = nullptr;
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  RelayPackManager* relay = nullptr;
  testing::KeptSave kept;  // what reached the disk
};

// Walks free steps with limits 1, 3 and 1 to the end of the chain. A step opens once the one
// before it has reached its limit; until then a claim on it is refused.
TEST_F(Offers, RelayStepsOpenInOrderEachToItsLimit) {
  RelayPackOfferDataConfig chain;
  chain.listIAPRelay = {Step("a", 1), Step("b", 3), Step("c", 1)};
  // A reference, not a copy: the manager is asked about entries by address, and TryGetCurrent
  // hands back a pointer into the loaded list.
  const auto& steps = chain.listIAPRelay;
  EXPECT_EQ(relay->TryGetCurrent(), nullptr) << "nothing before the chain is loaded";
  relay->LoadData(&chain);
  auto statuses = [&] {
    std::vector<ERewardStatus> all;
    for (const auto& step : steps) all.push_back(relay->GetStatus(&step));
    return all;
  };
  using S = ERewardStatus;
  EXPECT_EQ(statuses(), (std::vector{S::Claimable, S::NotClaimable, S::NotClaimable}));
  EXPECT_FALSE(relay->TryClaim(&steps[1], nullptr)) << "a later step waits";
  ASSERT_TRUE(relay->TryClaim(&steps[0], nullptr));
  EXPECT_FALSE(relay->TryClaim(&steps[0], nullptr)) << "a step of limit 1 is claimed once";
  // Two of three claims leave the middle step current and claimable; the third, further down,
  // moves the chain on to step c.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(relay->TryClaim(&steps[1], nullptr));
  EXPECT_EQ(relay->TryGetCurrent(), &steps[1]);
  EXPECT_EQ(statuses(), (std::vector{S::Claimed, S::Claimable, S::NotClaimable}));
  ASSERT_TRUE(relay->TryClaim(&steps[1], nullptr));
  ASSERT_TRUE(relay->TryClaim(&steps[2], nullptr));
  EXPECT_EQ(statuses(), (std::vector{S::Claimed, S::Claimed, S::Claimed}));
  // With all steps at their limits there is no current step, and so nothing to notify about.
  EXPECT_EQ(relay->TryGetCurrent(), nullptr);
  EXPECT_FALSE(relay->IsNotify());
  // 1 + 3 + 1 claims at 100 gold each; the refused claims paid nothing.
  EXPECT_EQ(Gold(), 500);

  // Another chain reusing an id sees its count.
  RelayPackOfferDataConfig other;
  other.listIAPRelay = {Step("a", 1), Step("d", 1)};
  relay->LoadData(&other);
  // The count of a already stands at its limit of 1, so this chain begins at d. The pointer leads
  // into the other chain's list, which shows that LoadData replaced the first one.
  EXPECT_EQ(relay->TryGetCurrent(), &other.listIAPRelay[1]);
}

// A claimed step is on the disk with its rewards as soon as it was granted, not a debounce later.
TEST_F(Offers, ARelayClaimIsSavedWithItsRewards) {
  RelayPackOfferDataConfig chain;
  chain.listIAPRelay = {Step("a", 1)};
  relay->LoadData(&chain);
  ASSERT_TRUE(relay->TryClaim(&chain.listIAPRelay[0], nullptr));
  EXPECT_EQ(Gold(), 100);
  const std::string text = OnDisk();
  EXPECT_NE(text.find("\"claimCount\":1"), std::string::npos) << "the step's count is on the disk";
  // A flag still set would mean that some change, such as the gold, was left for a later write.
  EXPECT_FALSE(save->IsDirty()) << "the granted gold waits for no later save";
}

// No write holds a step's count without its rewards: a game killed while the rewards go into the wallet
// finds on the disk either no claim or the claim with its gold. The disk is read at that moment, with every
// text handed so far written.
TEST_F(Offers, NoRelayWriteHoldsAClaimWithoutItsRewards) {
  RelayPackOfferDataConfig chain;
  chain.listIAPRelay = {Step("a", 1)};
  relay->LoadData(&chain);
  std::vector<std::string> at_grant;
  // The subscriber runs while the grant is changing the wallet, which is the moment in question.
  // Gold starts at 0, so the filter on 100 passes over other notifications and the single match is
  // this grant.
  UserResource::GetResource(EResourceType::Gold)
      ->Amount.Subscribe(ember::Lifetime(*relay), [&](const BigNumber& gold) {
        if (gold.ToInt() == 100) at_grant.push_back(OnDisk());
      });
  ASSERT_TRUE(relay->TryClaim(&chain.listIAPRelay[0], nullptr));
  ASSERT_EQ(at_grant.size(), 1u);
  // A count of 1 beside a wallet still without the gold would, after a restart, leave the step
  // spent and its reward lost.
  EXPECT_EQ(at_grant[0].find("\"claimCount\":1"), std::string::npos)
      << "the disk holds the step's count before its gold was granted";
  const std::string after = OnDisk();
  EXPECT_NE(after.find("\"claimCount\":1"), std::string::npos);
  // Count and gold are sought in the same text, so one saved state has to carry both.
  EXPECT_NE(after.find("\"v\":100.0"), std::string::npos) << "the gold follows the count at once";
}

// A purchase started before the offer rules load the chain again still grants, once.
TEST_F(Offers, AReloadDuringARelayPurchaseKeepsIt) {
  RelayPackOfferDataConfig chain;
  chain.listIAPRelay = {Step("paid", 1, ClaimMethod::IAP)};
  relay->LoadData(&chain);
  int grants = 0;
  // For a paid step, true means that the purchase has begun, not that it was granted; the callback
  // counts the grants that follow.
  ASSERT_TRUE(relay->TryClaim(&chain.listIAPRelay[0], [&](const GameResourceList&) { ++grants; }));
  // Loading the chain again while the sheet is open must not drop the pending purchase, or the
  // player would pay and receive nothing.
  relay->LoadData(&chain);
  auto* sheet = engine.FindFirst<ember::platform::PurchaseSheet>();
  ASSERT_NE(sheet, nullptr);
  // The buyer confirms only now, after the reload, and the frame that follows lets the result
  // reach the manager.
  sheet->Purchase();
  engine.Frame(0.1);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Gold(), 100);
  // The count is kept in the save under the step's id, so it does not depend on which load of the
  // chain the purchase began with.
  EXPECT_EQ(data->RelayPackData->GetClaimCount("paid"), 1);
}

// Cards lie two to a row, and the second row is reversed. Five cards give the rows 0 1, then 3 2,
// then 4, so 2 sits below 1 and 4 below 3. The arrows follow the steps: 0 right to 1, 1 down to 2,
// 2 left to 3, 3 down to 4, and the last card has none.
TEST(RelayPath, CardsWindBackAndForthWithArrowsToTheNext) {
  EXPECT_EQ(UIRelayPacks::CreationOrder(5), (std::vector{0, 1, 3, 2, 4}));
  using D = ERelayDirection;
  std::vector<D> arrows;
  for (int i = 0; i < 5; ++i) arrows.push_back(UIRelayPack::DirectionOf(i, 5));
  EXPECT_EQ(arrows, (std::vector{D::Right, D::Down, D::Left, D::Down, D::None}));
  EXPECT_EQ(UIRelayPack::ClaimCountText(Step("x", 3), 1), "2/3");
  // A limit of 0 gives no text at all instead of a fraction over 0.
  EXPECT_EQ(UIRelayPack::ClaimCountText(Step("x", 0), 1), "");
}

// A screen shown first with three packs, then with an offer of two: the third pack sells nothing.
TEST_F(Offers, APackWithoutAnEntryIsCleared) {
  testing::ScreenShelf screens{scene};
  // The atlas is optional here: the checks read entries, texts and active flags, not sizes, so the
  // test also runs without baked assets.
  if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
    engine.Service<ember::ui::UiSystem>().AddAtlas(
        std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
  }
  testing::ShippedTemplates().Instantiate("Canvas/LevelUpOffer", screens.shelf).SetActive(false);
  screens.StartManager();
  auto* screen = screens.manager->OpenUI<CanvasLevelUpOffer>();
  ASSERT_NE(screen, nullptr);
  engine.Frame(0.1);
  IAPOfferUnlockDataConfig three;
  auto packs = ThreePacks(three, "three", EIAPType::LevelUpOffer);
  screen->SetupOffer(&three);
  ASSERT_EQ(screen->PackCount(), 3);
  EXPECT_EQ(screen->listPack[2]->Entry(), &packs->eventRewardEntries[2]);

  // The copy keeps the id and type and at first shares the three-pack config as well. Giving it a
  // config of its own leaves the first offer as it was.
  IAPOfferUnlockDataConfig two = three;
  auto fewer = std::make_shared<BaseIAP3LevelDataConfig>();
  fewer->eventRewardEntries = {Step("q1", 1, ClaimMethod::IAP), Step("q2", 1, ClaimMethod::IAP)};
  two.offerDataConfig = fewer;
  // The same screen instance is set up again, so its third pack would keep p3 if SetupOffer filled
  // only the packs it has entries for. The player could then buy something this offer does not
  // contain.
  screen->SetupOffer(&two);
  EXPECT_EQ(screen->listPack[2]->Entry(), nullptr);
  // The price stands in two places, on the pack and on its tab, and both have to be emptied.
  EXPECT_EQ(screen->listPack[2]->txtPrice->Text(), "");
  EXPECT_EQ(screen->txtPrices[2]->Text(), "");
  EXPECT_FALSE(screen->listButton[2]->GetNode().ActiveSelf()) << "no tab leads to it";
  EXPECT_EQ(screen->ShownPack(), 0);
}

// On the shipped card the chosen tab's glow lies under its price, not over it, and the value badge stands
// clear of the pack's rewards and of its buy button.
TEST_F(Offers, TheChosenTabKeepsItsPriceClearAndTheBadgeCoversNoReward) {
  const char* baked = std::getenv("EMBERWALL_ASSETS");
  if (!baked) GTEST_SKIP() << "no baked assets";
  auto& ui = engine.Service<ember::ui::UiSystem>();
  ui.SetWindowSize({1080, 1920});
  ui.AddAtlas(std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
  testing::ScreenShelf screens{scene};
  testing::ShippedTemplates().Instantiate("Canvas/LevelUpOfferPro", screens.shelf).SetActive(false);
  screens.StartManager();
  auto* screen = screens.manager->OpenUI<CanvasLevelUpOfferPro>();
  ASSERT_NE(screen, nullptr);
  IAPOfferUnlockDataConfig offer;
  auto packs = ThreePacks(offer, "pro", EIAPType::LevelUpOfferPro);
  // Three rewards per pack give the badge more cells it could cover, and a value of 300 gives it a
  // text to show.
  for (EventRewardEntry& entry : packs->eventRewardEntries) {
    entry.value = 300;
    entry.rewards.push_back(std::make_shared<GameResource>(EResourceType::Gem, BigNumber(10)));
    entry.rewards.push_back(std::make_shared<GameResource>(EResourceType::KeyGacha, BigNumber(1)));
  }
  screen->SetupOffer(&offer);
  engine.Frame(0.1);
  // The first and last tabs are tried, and the order matters: the loop leaves pack 2 shown, which
  // is the pack the badge is measured against below.
  for (int shown : {0, 2}) {
    screen->ShowPack(shown);
    engine.Frame(0.1);
    ember::Node& tab = screen->listButton[shown]->GetNode();
    ember::Node* lit = tab.Find("lit");
    ember::Node* price = tab.Find("inner");
    ASSERT_TRUE(lit && price);
    EXPECT_TRUE(lit->ActiveSelf());
    // Siblings are drawn in order, so the one with the lower index lies underneath.
    EXPECT_LT(lit->SiblingIndex(), price->SiblingIndex())
        << "tab " << shown << ": the glow is drawn over its price";
  }
  auto& input = engine.Service<ember::ui::UiInput>();
  ember::Node* badge = screen->GetNode().Find("panel/valueBadge");
  ASSERT_TRUE(badge && badge->ActiveInHierarchy());
  const ember::Box at = input.ScreenRectOf(*badge);
  UIIAP& pack = *screen->listPack[2];
  for (std::size_t i = 0; i < pack.tfRewards->ChildCount(); ++i) {
    const ember::Node& cell = pack.tfRewards->Child(i);
    // An inactive cell is not drawn, so the badge may lie over its place.
    if (!cell.ActiveSelf()) continue;
    EXPECT_FALSE(at.Overlaps(input.ScreenRectOf(cell))) << "the badge covers reward " << i;
  }
  EXPECT_FALSE(at.Overlaps(input.ScreenRectOf(pack.btnPurchase->GetNode())));
}

// Whole numbers carry no decimals, so 250 reads 250%, and 33.333 is shortened to 33.33%. A value
// of 0 gives an empty text rather than 0%.
TEST(OfferValues, ShowUpToTwoDecimals) {
  EventRewardEntry entry;
  for (auto [value, text] :
       std::vector<std::pair<float, std::string>>{{250, "250%"}, {33.333f, "33.33%"}, {0, ""}}) {
    entry.value = value;
    EXPECT_EQ(CanvasBaseIAP3Level::ValueText(&entry), text);
  }
}

// A permanent offer of 24 hours keeps its end across a restart and never comes back after it.
TEST_F(Offers, AnOfferWindowEndsOnceAndForAll) {
  auto& offers = IAPOfferUnlockManager::Ins();
  offers.Init();
  EXPECT_FALSE(offers.IsOfferAvailableForPurchase(EIAPType::LevelUpOffer));
  // The new level only meets the offer's condition; the window opens when TryUnlockAvailableOffers
  // is called.
  data->ProfileData->SetLevel(2);
  std::vector<const IAPOfferUnlockDataConfig*> unlocked;
  ASSERT_TRUE(offers.TryUnlockAvailableOffers(&unlocked));
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_TRUE(offers.IsOfferAvailableForPurchase(EIAPType::LevelUpOffer));
  EXPECT_TRUE(offers.HasPendingPopup());
  // The clock stands at 10 hours here, at 23 after the restart and at 24.01 at the end, so the
  // offer is seen open an hour before its limit and gone just past it. A window counted anew from
  // the restart would be only 14.01 hours old by then and still open.
  Hours(10);
  offers.CleanUp();  // as a restart: the timers are gone, the save stays
  offers.Init();
  Hours(13);
  EXPECT_TRUE(offers.IsOfferUnlocked(EIAPType::LevelUpOffer));
  Hours(1.01);
  EXPECT_FALSE(offers.IsOfferUnlocked(EIAPType::LevelUpOffer)) << "the timer armed again took it away";
  // The level still qualifies, so the refusal comes from the window having been used up.
  EXPECT_FALSE(offers.TryUnlockAvailableOffers());
  EXPECT_FALSE(offers.HasPendingPopup());
}

// An offer that unlocks, and the timer that ends its window, leave the game's random sequence where it was:
// a battle's later draws do not depend on the shop.
TEST_F(Offers, AnOfferUnlockDrawsNothingRandom) {
  auto& offers = IAPOfferUnlockManager::Ins();
  offers.Init();
  // A copy of the generator, taken after Init, so only draws made from here on can set the two
  // apart.
  ember::Random expected = engine.Rng();
  data->ProfileData->SetLevel(2);
  ASSERT_TRUE(offers.TryUnlockAvailableOffers());
  // Without an armed timer, the comparison below would say nothing about arming one.
  ASSERT_GT(TimeManagerUTC::Ins().ScheduleCount(), 0u) << "the window's timer is armed";
  EXPECT_EQ(engine.Rng().NextU64(), expected.NextU64());
}

// The fixture's rescue offer takes two losses of stage 1-2. The losses run 1-2, 1-1, 1-1, 1-2: one
// is too few, two at 1-1 do not help, and the second at 1-2 brings the offer.
TEST_F(Offers, LosingAStageOftenEnoughOffersARescueUntilItIsWon) {
  auto& offers = IAPOfferUnlockManager::Ins();
  offers.Init();
  auto chapter = std::make_shared<UserChapterData>(1, EObjectStatus::Unlocked);
  for (int sub = 1; sub <= 3; ++sub)
    chapter->subChapters.push_back(std::make_shared<UserSubChapterData>(sub, EObjectStatus::Unlocked));
  data->CampaignData->UserChapterDataList.push_back(chapter);
  ASSERT_NE(data->CampaignData->GetSubCampaignChapterData(1, 2), nullptr);
  auto lose = [&](int chapter, int sub) {
    // The count goes up before the signal is fired, so a listener that reads it includes the loss
    // just suffered.
    data->CampaignData->IncreaseLoseCount(chapter, sub);
    GameEvents::Fire(CampaignChapterLostSignal(chapter, sub, 3));
  };
  lose(1, 2);
  EXPECT_FALSE(offers.HasChapterRescueOffer()) << "one loss is not enough";
  lose(1, 1);
  lose(1, 1);
  EXPECT_FALSE(offers.HasChapterRescueOffer()) << "losses elsewhere do not count";
  EXPECT_FALSE(offers.TryUnlockAvailableOffers()) << "the general check never unlocks a rescue";
  lose(1, 2);
  // No unlock check was called after this last loss; the lost signal alone brought the offer.
  EXPECT_TRUE(offers.HasChapterRescueOffer());
  ASSERT_FALSE(offers.GetPendingPopupOffers().empty());
  EXPECT_EQ(offers.GetPendingPopupOffers().front()->id, "rescue");
  // Winning the stage withdraws the offer although it was not bought.
  GameEvents::Fire(CampaignChapterCompletedSignal(1, 2));
  EXPECT_FALSE(offers.HasChapterRescueOffer());
}

}  // namespace
}  // namespace emberwall
