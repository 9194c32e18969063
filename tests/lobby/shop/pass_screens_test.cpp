// The login pass's period texts, and the 30-day premium screen, which nothing opens: its price until it is
// bought, the time left while it runs, one purchase per press, and the price back once it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../player/fake_timers.h"
#include "../../presentation/screens/screen_fixture.h"
#include "config/global_data_config_loader.h"
#include "config/iap_bundle_data_config.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "foundation/time_manager_utc.h"
#include "lobby/shop/canvas_monthly_premium.h"
#include "lobby/shop/ui_login_pass_package.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_iap_data.h"
#include "player/utc_timers.h"
#include "support/reports.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

struct PeriodCase {
  LoginPassClaimType type;
  LoginPassClaimMode mode;
  int period, current;
  ERewardStatus status;
  const char* text;
};

TEST(LoginPassPeriods, ReadWhenEachPeriodCanBeClaimed) {
  using enum LoginPassClaimType;
  using enum LoginPassClaimMode;
  const PeriodCase cases[] = {
      // A weekly CurrentOnly pass in its third week, week 2 left unclaimed.
      {Weekly, CurrentOnly, 2, 3, ERewardStatus::NotClaimable, "Missed"},
      {Weekly, CurrentOnly, 3, 3, ERewardStatus::Claimable, "Claim this week"},
      {Weekly, CurrentOnly, 4, 3, ERewardStatus::NotClaimable, "Claim next week"},
      {Weekly, CurrentOnly, 5, 3, ERewardStatus::NotClaimable, "Claim in 2 weeks"},
      // A pass not bought yet counts as in its first period, whose reward comes with the purchase.
      {Daily, ClaimPrevious, 1, 1, ERewardStatus::NotClaimable, "Claim today"},
      {Weekly, ClaimPrevious, 1, 1, ERewardStatus::NotClaimable, "Claim this week"},
      {Daily, ClaimPrevious, 2, 1, ERewardStatus::NotClaimable, "Claim tomorrow"},
      {Daily, ClaimPrevious, 3, 1, ERewardStatus::NotClaimable, "Claim in 2 days"},
      // An earlier day of a ClaimPrevious pass is still claimable, and reads like today's.
      {Daily, ClaimPrevious, 1, 3, ERewardStatus::Claimable, "Claim today"},
      {OneTime, ClaimPrevious, 1, 1, ERewardStatus::Claimable, "Claim now"},
      {OneTime, ClaimPrevious, 1, 1, ERewardStatus::Claimed, ""},
  };
  for (const PeriodCase& c : cases) {
    EXPECT_EQ(UILoginPassDailyItem::StatusText(c.period, c.current, c.status, c.type, c.mode), c.text)
        << "period " << c.period << " of " << c.current;
  }
}

struct PremiumScreen : ::testing::Test {
  PremiumScreen() {
    UtcTimers::Install(&timers);
    ember::Node& services = engine.Persistent().AddChild("Services");
    auto& loader = services.AddComponent<GlobalDataConfigLoader>();
    loader.SetFolder((testing::ShippedTemplatesFolder().parent_path() / "tables").string());
    loader.Init();
    auto& save = services.AddComponent<UserDataManager>();
    save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    save.SetData(data);
    testing::ShippedTemplates().Instantiate("Canvas/MonthlyPremium", shelf.shelf).SetActive(false);
    shelf.StartManager();
  }
  ~PremiumScreen() override {
    engine.DestroyAll();
    UtcTimers::Install(nullptr);
  }

  FakeTimers timers;
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(TimeManagerUTC::FromDayIndexUtc(20'500).ticks);
  ember::Engine engine{{.seed = 4, .utc = clock}};
  testing::ScreenShelf shelf{engine.CreateScene("SceneLobby")};
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
};

TEST_F(PremiumScreen, ShowsThePriceThenTheTimeLeftAndBuysOncePerPress) {
  ember::testing::ExpectReports unbaked;  // frames draw, and tests bake no atlases
  auto* screen = shelf.manager->OpenUI<CanvasMonthlyPremium>();
  ASSERT_NE(screen, nullptr);
  engine.Frame(1.0 / 60);  // its set-up runs in the frame after it opens
  const std::string price = GlobalDataConfigLoader::Ins().Vip30DaysDataConfig()->GetPriceString();
  EXPECT_EQ(screen->txtPrice->text, price);
  EXPECT_TRUE(screen->btnPurchase->IsInteractable());

  screen->btnPurchase->onClick.Invoke();
  UserIAPData& iap = *data->IAPData;
  EXPECT_TRUE(iap.HasPurchasedIAPBundles(EIAPBundle::Vip30DayPack));
  const DateTime end = iap.premiumEndUTC;
  EXPECT_FALSE(screen->btnPurchase->IsInteractable());
  EXPECT_EQ(screen->txtPrice->text, "30d 00:00:00");
  clock->Advance(3600);
  screen->OnClickPurchase();  // a second press while it runs buys nothing more
  EXPECT_EQ(iap.premiumEndUTC, end);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(screen->txtPrice->text, "29d 23:00:00");

  // It ends while the screen is open: the price and the button come back.
  iap.DeactivatePremium();
  EXPECT_FALSE(iap.HasPurchasedIAPBundles(EIAPBundle::Vip30DayPack));
  EXPECT_EQ(screen->txtPrice->text, price);
  EXPECT_TRUE(screen->btnPurchase->IsInteractable());
}

}  // namespace
}  // namespace emberwall
