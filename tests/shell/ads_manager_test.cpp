/*
 * Follows rewarded and interstitial ads from the request to the callbacks, the analytics events
 * and the crash context, and then the offer button built on them. The fixture places an ads
 * service in a lobby scene, and its callbacks write to one log, so a test sees which of them ran
 * and in what order. Time moves only when a test runs frames. The default config and the
 * remove-ads source are static and outlive the engine, so the config must be set before a service
 * is placed, and both are put back after each test.
 */
#include "shell/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/data/templates.h"
#include "engine/ui/label.h"
#include "foundation/error_reporting.h"
#include "platform/ads.h"
#include "presentation/widgets/floating_notification.h"
#include "presentation/widgets/toast_template.h"
#include "shell/ads_analytics.h"
#include "shell/platform_fakes.h"
#include "shell/rewarded_ad_offer.h"

namespace emberwall {
namespace {

using ember::platform::HouseAdCard;

class Ads : public ::testing::Test {
 protected:
  // The members declared further down are already built when this body runs. The recorder is set
  // before the service is placed, and the two resets clear static state that an earlier test may
  // have left.
  Ads() {
    testing::Platform(engine).SetAnalytics(analytics);
    ErrorReportingService::Reset();
    CrashReportingService::Reset();
    PlaceAds();
  }
  // Some tests clear the config or set a remove-ads source. Without this, the next test would
  // start with those settings.
  ~Ads() override {
    AdsManager::SetDefaultConfig(AdsConfig::Desktop());
    AdsManager::SetRemoveAdsSource(nullptr);
  }

  // The ads service, as the start-up places it; it reads the default config as it wakes.
  void PlaceAds() { scene.AddChild("Ads").AddComponent<AdsManager>(); }
  void Show(std::string placement) {
    AdsManager::Ins().ShowRewarded([this] { log.push_back("rewarded"); }, [this] { log.push_back("closed"); },
                                   std::move(placement));
  }
  // Null when no ad is on screen, which the tests use as proof that none was shown.
  HouseAdCard* Card() const { return engine.FindFirst<HouseAdCard>(); }

  std::shared_ptr<testing::RecordedAnalytics> analytics = std::make_shared<testing::RecordedAnalytics>();
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  std::vector<std::string> log;
};

TEST_F(Ads, AnAdWatchedToTheEndPaysOnceThenCloses) {
  engine.SetTimeScale(0);  // a revive offer pauses the run behind the ad
  Show("revive");
  ASSERT_NE(Card(), nullptr);
  testing::RunFrames(engine, 2.9);
  EXPECT_TRUE(log.empty()) << "no reward before the countdown ends";
  // At 2.9 seconds a fraction of the countdown is left, and the card shows it as 1 and not 0. The
  // next 0.2 seconds take it past the end.
  EXPECT_EQ(Card()->CountdownShown(), 1);
  testing::RunFrames(engine, 0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"rewarded", "closed"}));
  // Runs on well past the end, so a second payment or a second close would show up in the log.
  testing::RunFrames(engine, 5);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"ads:rewarded:click:revive", "ads:rewarded:show:revive",
                                      "ads:rewarded:reward:revive"}));
  EXPECT_TRUE(AdsManager::Ins().IsRewardedReady()) << "the next ad is loaded";
}

TEST_F(Ads, AnAdClosedEarlyPaysNothing) {
  Show("daily_login_x2");
  // Stops short of the countdown, which takes longer than 2.9 seconds, so the card is closed
  // before the reward is due.
  testing::RunFrames(engine, 2);
  ASSERT_NE(Card(), nullptr);
  Card()->Close();
  testing::RunFrames(engine, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
  EXPECT_EQ(analytics->events.back(), "ads:rewarded:closenoreward:daily_login_x2");
}

TEST_F(Ads, RemoveAdsPaysWithoutAnAdAndNoReadyAdOnlyCloses) {
  AdsManager::SetRemoveAdsSource([] { return true; });
  Show("revive");
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"rewarded", "closed"}));
  // There is no show event, because the reward was paid without an ad on screen.
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"ads:rewarded:click:revive", "ads:rewarded:reward:revive"}));

  AdsManager::SetRemoveAdsSource(nullptr);
  // The service reads the default config only as it wakes, so changing the config means destroying
  // the old service, running a frame and placing a new one.
  AdsManager::Ins().GetNode().Destroy();
  engine.Frame(0.1);
  AdsManager::SetDefaultConfig(std::nullopt);
  PlaceAds();
  log.clear();
  analytics->events.clear();
  // An empty placement is reported as "unknown", both in the event names and in the placement
  // field.
  Show("");
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"ads:rewarded:click:unknown", "ads:rewarded:notready:unknown"}));
  EXPECT_EQ(std::get<std::string>(analytics->last_fields.at("placement")), "unknown");
}

TEST_F(Ads, InterstitialsAreOffByDefaultAndCloseAtOnce) {
  bool closed = false;
  AdsManager::Ins().ShowInterstitial([&] { closed = true; }, "return_lobby");
  // No frame has run since the call, so the callback must have been called before ShowInterstitial
  // returned.
  EXPECT_TRUE(closed);
  EXPECT_EQ(Card(), nullptr);
  bool found = false;
  for (const auto& [key, value] : CrashReportingService::Context())
    if (key == "ads_placement") found = value == "return_lobby";
  EXPECT_TRUE(found);
}

// A screen's rewarded-ad button, with the toast that speaks for it.
class AdOffer : public Ads {
 protected:
  // True when an ad was started, false when one is already showing or none is ready.
  bool Offer() {
    return offer.Show("revive", [this] { log.push_back("rewarded"); });
  }
  // The toast's message while it shows, else empty.
  std::string Toast() const {
    auto* toast = engine.FindFirst<FloatingNotificationInstance>();
    if (!toast || !toast->GetNode().ActiveInHierarchy()) return {};
    return toast->notiContentText->Text();
  }

  ember::Templates templates{"unused"};  // templates given in code only
  // Built from templates, so it has to be declared after it.
  testing::ToastTemplate toast_template{templates};
  RewardedAdOffer offer;
};

TEST_F(AdOffer, PaysOnceForAWatchedAdAndShowsOneAdAtATime) {
  ASSERT_TRUE(Offer());
  EXPECT_TRUE(offer.IsShowing());
  // The refused tap must not reach the ads service: one more click event would break the count of
  // three at the end.
  EXPECT_FALSE(Offer()) << "a second tap while the ad shows";
  testing::RunFrames(engine, 3.2);
  EXPECT_EQ(log, (std::vector<std::string>{"rewarded"}));
  EXPECT_FALSE(offer.IsShowing());
  EXPECT_EQ(Toast(), "") << "nothing to say about a watched ad";
  EXPECT_EQ(analytics->events.size(), 3u) << "click, show, reward: one ad";
}

TEST_F(AdOffer, TheToastSaysWhenTheAdClosedEarlyOrNoneIsReady) {
  ASSERT_TRUE(Offer());
  testing::RunFrames(engine, 1);
  Card()->Close();
  // The offer is given a moment of frames to hear of the close and put up its toast.
  testing::RunFrames(engine, 0.2);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(offer.IsShowing());
  EXPECT_EQ(Toast(), "Bro, you haven't completed playing the ads, right?");

  testing::RunFrames(engine, 3);
  AdsManager::Ins().GetNode().Destroy();
  engine.Frame(0.1);
  AdsManager::SetDefaultConfig(std::nullopt);
  PlaceAds();
  EXPECT_FALSE(Offer());
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(Toast(), "Wait a second, lovely ads incomming...");
}

TEST_F(AdOffer, AForgottenAdStillPaysButNoLongerHoldsTheButton) {
  ASSERT_TRUE(Offer());
  // Lets go of the ad without stopping it. The card plays on and its reward callback still runs,
  // but the offer no longer counts as showing.
  offer.Forget();
  EXPECT_FALSE(offer.IsShowing());
  testing::RunFrames(engine, 3.2);
  EXPECT_EQ(log, (std::vector<std::string>{"rewarded"}));
  EXPECT_FALSE(offer.IsShowing());
}

TEST(AdsRetry, FailedLoadsWaitLongerUpToTheCap) {
  // The wait is two to the power of the attempts, with the exponent capped at the second argument:
  // 5 attempts give 32 seconds, 6 give 64, and 7 or 40 stay at 64.
  const std::pair<int, double> cases[] = {{1, 2}, {2, 4}, {5, 32}, {6, 64}, {7, 64}, {40, 64}};
  for (auto [attempts, seconds] : cases)
    EXPECT_EQ(AdsManager::RetryDelaySeconds(attempts, 6), seconds) << attempts;
}

}  // namespace
}  // namespace emberwall
