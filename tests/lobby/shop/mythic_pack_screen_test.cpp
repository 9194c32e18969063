// The mythic pack screen, which nothing opens: the pack's items in its cells, the price until it is bought,
// the light while it shows, the preview of its hero, and a purchase that records the pack once and grants
// its items once, in the same write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../presentation/screens/screen_fixture.h"
#include "config/global_data_config_loader.h"
#include "config/iap_bundle_data_config.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/scene/art_library.h"
#include "engine/ui/ui_system.h"
#include "lobby/shop/canvas_mythic_pack.h"
#include "lobby/shop/canvas_offers.h"
#include "player/section_host.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"
#include "player/user_data_manager.h"
#include "player/user_iap_data.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/widgets/ui_game_resource.h"
#include "support/kept_save.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Sections ask for the debounced save, as in the game.
struct DebouncedSaves final : SectionHost {
  // Only marks the save as dirty, so the write itself comes later. With no save manager alive the
  // request is dropped.
  void SaveUserData(std::string_view reason) override {
    if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty(reason);
  }
};

// Loads the shipped tables and screens, so the tests compare the screen with the pack's own table
// and do not repeat its contents, apart from the 1200 gems.
struct MythicPackScreen : testing::ScreenFixture {
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  UserDataManager* save = nullptr;
  testing::KeptSave kept;  // what reached the disk

  MythicPackScreen() {
    // Installed before the data is initialized, so that save requests from its sections already
    // have a host to go to.
    SectionHost::Install(std::make_shared<DebouncedSaves>());
    ember::Node& services = engine.Persistent().AddChild("Services");
    auto& loader = services.AddComponent<GlobalDataConfigLoader>();
    // The tables lie in a folder beside the shipped templates. They are loaded before the data and
    // the screens are set up.
    loader.SetFolder((testing::ShippedTemplatesFolder().parent_path() / "tables").string());
    loader.Init();
    save = &services.AddComponent<UserDataManager>();
    // Attached before the data is set, so that kept catches the writes that follow.
    kept.Attach(*save);
    data->Initialize();
    save->SetData(data);
    // The shipped screens, drawn from the baked art.
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      // Runs only when EMBERWALL_ASSETS is set. The checks below read text, state and resource
      // types, not pixels.
      for (const char* atlas : {"ui", "portraits"})
        engine.Service<ember::ui::UiSystem>().AddAtlas(
            std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, atlas)));
      ember::scene::ArtLibrary::Current().SetFolder(baked);
    }
    // Each screen is switched off so that none shows before it is opened. The preview and the
    // recap are needed as well, because the pack's buttons lead to them.
    for (const char* screen : {"Canvas/MythicPack", "Canvas/MythicPreview", "Canvas/RewardRecap"})
      testing::ShippedTemplates().Instantiate(screen, shelf).SetActive(false);
    StartManager();
  }
  ~MythicPackScreen() override {
    // The scene goes first, while the host is still installed, and then the host is removed so
    // that it does not carry over into another test.
    engine.DestroyAll();
    SectionHost::Install(nullptr);
  }
  std::string OnDisk() const { return kept.Text(); }
  // Dereferenced with no check, so the shipped table has to contain this pack.
  static const IAPBundleDataConfig& Pack() { return *CanvasBlizzardQueenMythicPack::iapBundleDataConfig(); }
  static bool LightPlays(const CanvasBlizzardQueenMythicPack& screen) {
    return screen.fbLight->feedback->IsPlaying();
  }
};

TEST_F(MythicPackScreen, ShowsThePackAndItsPriceAndPlaysTheLight) {
  auto* screen = manager->OpenUI<CanvasBlizzardQueenMythicPack>();
  ASSERT_NE(screen, nullptr);
  // Gives the opened screen a frame before its cells, price and light are examined.
  engine.Frame(1.0 / 60);
  const GameResourceList& rewards = Pack().ResourceReward();
  ASSERT_EQ(screen->mythicPackItems.size(), rewards.size()) << "one cell per item of the pack";
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const UIGameResource& cell = *screen->mythicPackItems[i]->uiGameResource;
    // Compares position by position, so the cells must also keep the order of the pack's rewards.
    EXPECT_EQ(cell.type, rewards[i]->GetResourceType()) << "cell " << i;
  }
  EXPECT_EQ(screen->txtPrice->text, Pack().GetPriceString());
  EXPECT_TRUE(screen->btnPurchase->IsInteractable());
  EXPECT_TRUE(LightPlays(*screen));

  screen->btnPreview->onClick.Invoke();
  auto* preview = manager->GetUI<CanvasMythicPreview>();
  // Opened is checked as well, since having the screen's object does not show that it is open.
  ASSERT_TRUE(preview && Opened<CanvasMythicPreview>());
  EXPECT_EQ(preview->ShownHero(), "blizzard_queen");
  preview->CloseDirectly();

  screen->btnClose->onClick.Invoke();
  EXPECT_FALSE(Opened<CanvasBlizzardQueenMythicPack>());
  EXPECT_FALSE(LightPlays(*screen)) << "closing stops the light";
}

TEST_F(MythicPackScreen, APurchaseRecordsThePackAndGrantsItOnceInOneWrite) {
  auto* screen = manager->OpenUI<CanvasBlizzardQueenMythicPack>();
  ASSERT_NE(screen, nullptr);
  engine.Frame(1.0 / 60);
  const GameResourceList& rewards = Pack().ResourceReward();
  // Gems are compared with this starting amount, so the test does not depend on what a new save
  // holds.
  const int gems = UserResource::GetResource(EResourceType::Gem)->GetAmount().ToInt();

  // No frame runs between this click and the checks below, so the purchase, the grant and the
  // change of screen all have to happen within it.
  screen->btnPurchase->onClick.Invoke();
  UserIAPData& iap = *data->IAPData;
  EXPECT_EQ(
      std::count(iap.purchasedIAPBundles.begin(), iap.purchasedIAPBundles.end(), EIAPBundle::MythicPackM3),
      1);
  // Compares the total held with the pack's amount, so it also relies on the new save holding none
  // of this item beforehand.
  EXPECT_EQ(UserResource::HeldAmount(rewards[0]).ToInt(), rewards[0]->GetAmount().ToInt());
  EXPECT_EQ(UserResource::GetResource(EResourceType::Gem)->GetAmount().ToInt(), gems + 1200);
  EXPECT_FALSE(Opened<CanvasBlizzardQueenMythicPack>());
  EXPECT_TRUE(Opened<CanvasRewardRecap>());
  // The debounced write holds the pack and its items together.
  Frames(2.1);
  // Reads the written text back through the save's own loader, so these checks cover what was
  // stored and not the objects still in memory.
  const std::shared_ptr<UserData> disk_data =
      UserDataCompatibility::DeserializeWithResult(OnDisk(), "userdata.json").Data;
  ASSERT_TRUE(disk_data && disk_data->IAPData && disk_data->ResourceData);
  // Comparing with a list of one also rules out a duplicate or any other pack in the written save.
  EXPECT_EQ(disk_data->IAPData->purchasedIAPBundles, std::vector{EIAPBundle::MythicPackM3});
  EXPECT_EQ(disk_data->ResourceData->GetGameResource(EResourceType::Gem)->GetAmount().ToInt(), gems + 1200);

  // A second purchase, even one that skips the disabled button, buys nothing more.
  screen->OnPurchase();
  // iap refers to the live record, so a second entry for the same pack would show here at once.
  EXPECT_EQ(iap.purchasedIAPBundles.size(), 1u);
  EXPECT_EQ(UserResource::GetResource(EResourceType::Gem)->GetAmount().ToInt(), gems + 1200);

  // Opened again because the purchase closed it. This time the price label and the button must
  // follow the recorded purchase.
  screen = manager->OpenUI<CanvasBlizzardQueenMythicPack>();
  engine.Frame(1.0 / 60);
  EXPECT_EQ(screen->txtPrice->text, "Purchased");
  EXPECT_FALSE(screen->btnPurchase->IsInteractable());
}

}  // namespace
}  // namespace emberwall
