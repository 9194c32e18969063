// The chapter wave-pass bundle screen, which nothing opens: the chapter's premium wave rewards merged by
// kind, the bundle's price until it is bought and the purchased text after, and the purchase recorded at
// once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../../presentation/screens/screen_fixture.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/iap_bundle_data_config.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_system.h"
#include "lobby/shop/canvas_wave_pass_chapter_bundle.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_iap_data.h"
#include "player/user_resource_manager.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// The tables folder sits beside the templates folder, so its path is built from the parent of the
// templates folder.
std::string ShippedTables() { return (testing::ShippedTemplatesFolder().parent_path() / "tables").string(); }

// Sets up the services the screen reads, config tables and player data, before the UI manager
// starts. The tests change `data` directly, and the manager holds the same object, so a purchase
// made on the screen can be read back from it.
struct WavePassBundleScreen : testing::ScreenFixture {
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  std::string last_save;

  WavePassBundleScreen() {
    ember::Node& services = engine.Persistent().AddChild("Services");
    auto& loader = services.AddComponent<GlobalDataConfigLoader>();
    loader.SetFolder(ShippedTables());
    loader.Init();
    auto& save = services.AddComponent<UserDataManager>();
    // The file writer is swapped for one that does nothing, so recording a purchase leaves no save
    // file on the disk.
    save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    save.SetData(data);
    // The atlases are loaded only when EMBERWALL_ASSETS is set. The expectations read texts and
    // counts, not pixels, so the tests also run without baked assets.
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      for (const char* atlas : {"ui", "portraits"})
        engine.Service<ember::ui::UiSystem>().AddAtlas(
            std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, atlas)));
    }
    // The screen is placed inactive on the shelf before StartManager runs, so it is there when the
    // manager starts and stays hidden until OpenUI.
    testing::ShippedTemplates().Instantiate("Canvas/WavePassChapterBundle", shelf).SetActive(false);
    StartManager();
  }
  // Reads the label on the same node as the localise event, so that node has to carry a Label.
  std::string Text(const ember::Ref<LocalizeStringEvent>& text) {
    return text->GetNode().GetComponent<ember::ui::Label>()->text;
  }
};

TEST_F(WavePassBundleScreen, ShowsTheMergedPremiumRewardsAndItsPriceAndRecordsThePurchase) {
  UserIAPData& iap = *data->IAPData;
  auto* screen = manager->OpenUI<CanvasWavePassChapterBundle>();
  ASSERT_NE(screen, nullptr);
  const int chapter = iap.GetNextWavePassChapterToPurchase();
  ASSERT_EQ(chapter, 1);
  screen->SetupBundle(chapter);
  // The expected count comes from the chapter's own config and not from a fixed number, so a
  // change of the reward amounts does not break the test.
  const GameResourceList premium = CanvasWavePassChapterBundle::CampaignConfig()->GetPremiumRewards(1);
  const auto merged = static_cast<int>(UserResourceManager::MergeAllResources(premium).size());
  ASSERT_GT(merged, 0);
  EXPECT_LT(merged, static_cast<int>(premium.size()));  // the chapter repeats kinds: one cell each
  EXPECT_EQ(screen->RewardCount(), merged);
  const WavePassBundleDataConfig* bundle =
      CanvasWavePassChapterBundle::WavePassConfig()->GetWavePassBundleByChapterId(1);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(screen->txtPrice->text, bundle->GetPriceString());
  EXPECT_EQ(Text(screen->chapterNameLse), "Chapter 1");
  Frame();  // its labels start to listen in the frame after it opened, and show the chapter it opened on
  EXPECT_EQ(Text(screen->chapterDescLse), "Every premium wave reward of chapter 1.");

  screen->OnClickPurchase();
  EXPECT_TRUE(iap.HasPurchasedWavePassBundle(1));
  EXPECT_EQ(iap.GetNextWavePassChapterToPurchase(), 2);
  EXPECT_FALSE(Opened<CanvasWavePassChapterBundle>());

  screen = manager->OpenUI<CanvasWavePassChapterBundle>();
  screen->SetupBundle(1);
  EXPECT_EQ(screen->txtPrice->text, "Purchased");
  EXPECT_EQ(screen->RewardCount(), merged);  // the cells of the last showing went back
}

TEST_F(WavePassBundleScreen, AChapterWithoutABundleShowsItsRewardsAndBuysNothing) {
  auto* screen = manager->OpenUI<CanvasWavePassChapterBundle>();
  ASSERT_NE(screen, nullptr);
  screen->SetupBundle(1);
  const std::string price = screen->txtPrice->text;
  // Chapter 99 clears the reward cells but leaves the price text of chapter 1 standing. The click
  // below must still buy nothing, neither 99 nor the chapter whose price is showing.
  screen->SetupBundle(99);
  EXPECT_EQ(screen->RewardCount(), 0);
  EXPECT_EQ(screen->txtPrice->text, price);
  screen->OnClickPurchase();
  EXPECT_TRUE(data->IAPData->purchasedWavePassBundles.empty());
}

}  // namespace
}  // namespace emberwall
