// The house ad card and the purchase sheet as the player meets them: built from their templates and
// answered by taps through the same hit testing a finger (or a playtest script) uses.
#include "shell/platform_screens.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "engine/window/input_event.h"
#include "platform/ads.h"
#include "platform/purchases.h"
#include "shell/ads_manager.h"
#include "shell/iap_manager.h"
#include "shell/platform_fakes.h"
#include "shell/play_app_update_manager.h"
#include "shell/update_screens.h"

namespace emberwall {
namespace {

// Walks up from the working directory until the templates are found, so the tests run from the
// source root or from a build folder inside it. If nothing is found, the relative path is
// returned.
std::filesystem::path SourceTemplates() {
  for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "assets/templates/Platform")) return dir / "assets/templates";
    // The root is its own parent, so without this the loop would not end there.
    if (dir == dir.parent_path()) break;
  }
  return "assets/templates";
}

// EMBERWALL_ASSETS overrides the default, which is relative to the working directory.
std::string BakedAssets() {
  const char* baked = std::getenv("EMBERWALL_ASSETS");
  return baked ? baked : "build/release/assets";
}

class PlatformScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping inside SetUp keeps the test body from running, so a machine without baked assets
    // shows skipped tests, not failures.
    if (!std::filesystem::exists(BakedAssets() + "/atlases/ui.json")) GTEST_SKIP() << "no baked atlases";
    auto& ui = engine.Service<ember::ui::UiSystem>();
    ui.SetWindowSize({1080, 1920});
    ui.AddAtlas(std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(BakedAssets(), "ui")));
    // Connects the managers' requests to screens built from these templates; the managers added
    // below do not build any themselves.
    InstallPlatformScreens(engine, templates);
    ember::Node& services = scene.AddChild("Services");  // the platform's services, as the start-up has them
    services.AddComponent<AdsManager>();
    services.AddComponent<IAPManager>();
    services.AddComponent<PlayAppUpdateManager>();
  }
  // The hook is static, so it is cleared before the engine and the templates of this test are
  // gone.
  void TearDown() override { PlayAppUpdateManager::SetUpdateScreen({}); }

  // Taps the middle of a node, as the window would send it.
  bool Tap(std::string_view path) {
    // A missing node is recorded as a failure of its own, so that a wrong path is not mistaken for
    // a button that takes no taps.
    ember::Node* node = engine.Persistent().Find(path);
    if (!node) {
      ADD_FAILURE() << "no " << path;
      return false;
    }
    auto& input = engine.Service<ember::ui::UiInput>();
    ember::Vec2 centre = input.ScreenRectOf(*node).Centre();
    // Asks whether anything takes a tap at this point, not whether it is this node. If something
    // else covers the button, the events go there, as a finger's would, and the missing answer in
    // the log shows it.
    if (input.HitTest(centre) == nullptr) return false;
    // Press and release come at the same point with no frame between them, which makes a plain tap
    // and not a drag.
    for (auto type : {ember::window::InputType::PointerDown, ember::window::InputType::PointerUp}) {
      ember::window::InputEvent event;
      event.type = type;
      event.position = centre;
      input.Dispatch(event);
    }
    return true;
  }
  // A destroyed node can still be found until it is really removed, so one on its way out counts
  // as gone. An inactive node does count as shown.
  ember::Node* Shown(std::string_view name) {
    ember::Node* node = engine.Persistent().Find(name);
    return node && !node->IsDestroying() ? node : nullptr;
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ember::Templates templates{SourceTemplates().string()};
  std::vector<std::string> log;
};

TEST_F(PlatformScreens, TheAdCardCountsDownPaysAndClosesOrIsClosedEarlyForNothing) {
  auto show = [this] {
    AdsManager::Ins().ShowRewarded([this] { log.push_back("rewarded"); }, [this] { log.push_back("closed"); },
                                   "quick_recon");
  };
  show();
  ASSERT_TRUE(Shown("HouseAdCard"));
  // After 1.5 s the label reads 2, and 1.7 s more, 3.2 s in all, takes the card past its end,
  // where it pays first and closes second.
  testing::RunFrames(engine, 1.5);
  auto* countdown = engine.Persistent().Find("HouseAdCard/panel/countdown")->GetComponent<ember::ui::Label>();
  EXPECT_EQ(countdown->text, "2");
  testing::RunFrames(engine, 1.7);
  EXPECT_EQ(log, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_FALSE(Shown("HouseAdCard"));

  log.clear();
  show();
  testing::RunFrames(engine, 0.5);
  ASSERT_TRUE(Tap("HouseAdCard/panel/btnClose"));
  // Long enough for the whole countdown to have run out, so a reward still to come after the early
  // close would be in the log.
  testing::RunFrames(engine, 4);
  EXPECT_EQ(log, std::vector<std::string>{"closed"});
  EXPECT_FALSE(Shown("HouseAdCard"));

  log.clear();
  show();
  testing::RunFrames(engine, 0.5);
  EXPECT_TRUE(engine.Service<ember::ui::UiInput>().Back());
  // Read without running a frame, so Back has to give its answer before it returns.
  EXPECT_EQ(log, std::vector<std::string>{"closed"}) << "back closes the card early";
}

TEST_F(PlatformScreens, TheSheetNamesProductAndPriceAndEachButtonGivesItsAnswer) {
  IAPManager::Ins().SetPriceLookup([](std::string_view) { return "$ 4.99"; });
  const std::pair<const char*, const char*> buttons[] = {
      {"btnPurchase", "purchased"}, {"btnFail", "failed"}, {"btnDefer", "deferred"}};
  for (auto [button, answer] : buttons) {
    // Each round opens a new sheet on the same manager, so the previous answer must have released
    // it.
    log.clear();
    ASSERT_TRUE(IAPManager::Ins().PurchaseProduct(
        "gem_pack_1", IAPManager::ProductType::Consumable,
        [this](const std::string&) {
          log.push_back("purchased");
          return true;
        },
        [this](const std::string&) { log.push_back("failed"); },
        [this](const std::string&) { log.push_back("deferred"); }));
    testing::RunFrames(engine, 0.5);
    ember::Node* sheet = Shown("PurchaseSheet");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Find("panel/container/product")->GetComponent<ember::ui::Label>()->text, "gem_pack_1");
    EXPECT_EQ(sheet->Find("panel/container/price")->GetComponent<ember::ui::Label>()->text, "$ 4.99");
    ASSERT_TRUE(Tap(std::string("PurchaseSheet/panel/container/") + button));
    // Two frames are enough for the answer to arrive and for the sheet to go.
    testing::RunFrames(engine, 0.2);
    EXPECT_EQ(log, std::vector<std::string>{answer}) << button;
    EXPECT_FALSE(Shown("PurchaseSheet"));
  }
}

TEST_F(PlatformScreens, TheUpdateScreenOpensOnceComesBackAfterClosingAndUpdatingCyclesItsDots) {
  // Asked five times with no frame in between, as a caller that repeats its request would.
  for (int frame = 0; frame < 5; ++frame) PlayAppUpdateManager::Ins().ShowUpdatePopup();
  ember::Node* screen = Shown("CanvasUpdate");
  ASSERT_TRUE(screen);
  EXPECT_EQ(engine.Persistent().ChildCount(), 1u) << "one screen, however often it is asked for";
  ASSERT_TRUE(screen->GetComponent<CanvasUpdate>()->btnGoStore);
  // Closing only hides the screen. The next request activates the same node again, so the pointer
  // held here stays good.
  screen->SetActive(false);
  PlayAppUpdateManager::Ins().ShowUpdatePopup();
  EXPECT_TRUE(screen->ActiveSelf());

  ember::Node& updating = templates.Instantiate("Platform/UpdateRunning", scene);
  auto* text = updating.Find("ribbon/title")->GetComponent<ember::ui::Label>();
  // Starts with the text as built, before any frame. Each later entry is read 0.4 s (8 frames of
  // 0.05 s) after the one before, in which the text moves on by one step, so the fourth entry is
  // back at the first.
  std::vector<std::string> seen{text->text};
  for (int i = 0; i < 3; ++i) {
    testing::RunFrames(engine, 0.4, 0.05);
    seen.push_back(text->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Updating.", "Updating..", "Updating...", "Updating."}));
  updating.SetActive(false);
  updating.SetActive(true);
  EXPECT_EQ(text->text, "Updating.") << "enabling starts again from the first";
}

// Uses no fixture and no atlases, so it still runs where the tests above are skipped.
TEST(PlatformTemplates, BuildStrictly) {
  ember::Engine engine;
  ember::Templates templates(SourceTemplates().string());
  for (const char* name : {"Platform/AdCard", "Platform/StoreSheet", "Platform/UpdateRequired",
                           "Platform/UpdateFailed", "Platform/UpdateRunning"})
    ASSERT_TRUE(templates.Has(name)) << name;
  // Each problem becomes a failure of its own, so one run lists them all.
  for (const std::string& problem : templates.CheckAll()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace emberwall
