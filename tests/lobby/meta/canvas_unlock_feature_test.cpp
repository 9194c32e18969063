// The feature-unlock pop-up, made from its shipped template: the icon grows in before the close works, a new
// feature restarts the growth, and a close announces the feature shown, once.
#include "lobby/meta/canvas_unlock_feature.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "presentation/screens/ui_manager.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Gives a test a pop-up that is already open, with its announcements and closes recorded. Members
// are initialised in the order declared: the layer needs the scene, and the scene needs the
// engine.
struct CanvasUnlockFeatureTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ember::Node& layer = MakeLayer();
  UIManager& ui_manager = testing::Placed<UIManager>();
  // No tables: the features have no icon configured, which the pop-up shows without.
  FeatureUnlockManager& features = testing::Placed<FeatureUnlockManager>();
  CanvasUnlockFeature* popup = nullptr;
  std::vector<EFeatureUnlock> announced;
  int closed = 0;

  void SetUp() override {
    const char* baked = std::getenv("EMBERWALL_ASSETS");
    // A skip here also skips the test body, which would otherwise use the null popup. A failed
    // ASSERT further down has the same effect.
    if (!baked) GTEST_SKIP() << "no baked atlases";
    engine.Service<ember::ui::UiSystem>().AddAtlas(
        std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    ember::Node& node = testing::ShippedTemplates().Instantiate("Canvas/UnlockFeature", layer);
    popup = node.GetComponent<CanvasUnlockFeature>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->btnClose && popup->tfIcon);
    // The handler captures the fixture while the bus is reached through a static call, so the
    // subscription is tied to the scene's lifetime.
    FeatureUnlockEvent::Bus().Add(ember::Lifetime(scene),
                                  [this](FeatureUnlockEvent e) { announced.push_back(e.feature); });
    popup->OnClickClose.Add(ember::Lifetime(scene), [this] { ++closed; });
    popup->Open();
    engine.Frame(1.0 / 60);
  }
  ember::Node& MakeLayer() {
    ember::Node& node = scene.AddChild("Main");
    node.AddComponent<ember::ui::Canvas>();
    node.AddComponent<ember::ui::Rect>().Fill();
    return node;
  }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
  double IconScale() const { return popup->tfIcon->Scale().x; }
};

TEST_F(CanvasUnlockFeatureTest, TheCloseWaitsForTheIconToGrowAndANewFeatureGrowsFromNothingAgain) {
  popup->ShowUnlockFeature(EFeatureUnlock::Recruit);
  EXPECT_EQ(IconScale(), 0);
  Frames(popup->duration / 2);
  EXPECT_GT(IconScale(), 0);
  EXPECT_FALSE(popup->btnClose->IsInteractable()) << "locked while the icon grows";
  popup->btnClose->Click();
  EXPECT_TRUE(popup->GetNode().ActiveSelf()) << "a tap during the growth does nothing";
  EXPECT_EQ(closed, 0);

  popup->ShowUnlockFeature(EFeatureUnlock::Legion);
  EXPECT_EQ(IconScale(), 0) << "the first growth is killed and the second starts from nothing";
  // Counted from the start of the first growth this is 1.4 durations, past the point where it
  // would have ended, while the second is only nine tenths through.
  Frames(popup->duration * 0.9);
  EXPECT_FALSE(popup->btnClose->IsInteractable()) << "the first growth's end unlocks nothing";
  // Brings the second growth to 1.1 durations plus 0.05 seconds, enough to pass its end in whole
  // frames.
  Frames(popup->duration * 0.2 + 0.05);
  EXPECT_NEAR(IconScale(), 1, 1e-6);
  EXPECT_TRUE(popup->btnClose->IsInteractable());
  popup->btnClose->Click();
  EXPECT_FALSE(popup->GetNode().ActiveSelf());
  // Recruit is missing because it was replaced without a close: the feature on show at the close
  // is the one announced.
  EXPECT_EQ(announced, std::vector{EFeatureUnlock::Legion});
  EXPECT_EQ(closed, 1);
}

TEST_F(CanvasUnlockFeatureTest, AnyCloseAnnouncesTheFeatureShownAndNoneBeforeTheFirst) {
  popup->CloseDirectly();  // the screen manager closing it before any feature was shown
  EXPECT_TRUE(announced.empty());
  // The close signal fires even with no feature to announce, so the two are counted apart.
  EXPECT_EQ(closed, 1);
  popup->Open();
  popup->ShowUnlockFeature(EFeatureUnlock::BossRaid);
  popup->CloseDirectly();
  // No frame has run since the feature was shown, so the icon has not grown. CloseDirectly does
  // not wait for that, and the feature is announced all the same.
  EXPECT_EQ(announced, std::vector{EFeatureUnlock::BossRaid});
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace emberwall
