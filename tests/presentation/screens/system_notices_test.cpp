// The system notices: the sector a missing resource sends the player to, the redirect, and the notices that
// end the game or check the network again.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/templates.h"
#include "presentation/screens/application_quit.h"
#include "presentation/screens/canvas_content_update_pending.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/canvas_notice_update_version.h"
#include "screen_fixture.h"

namespace emberwall {
namespace {

int quits = 0;
void CountQuit() { ++quits; }

TEST(InsufficientResource, MissingResourcesPickTheirShopSector) {
  struct Case {
    GameResourcePtr resource;
    EShopSectorType sector;
  };
  const Case cases[] = {
      {std::make_shared<GameResource>(EResourceType::Gem, BigNumber(50)), EShopSectorType::GemBundle},
      {std::make_shared<GameResource>(EResourceType::Gold, BigNumber(5)), EShopSectorType::GoldBundle},
      {std::make_shared<GameResource>(EResourceType::Energy, BigNumber(5)), EShopSectorType::EnergyBundle},
      {std::make_shared<GameResourceArtifactPiece>("3", BigNumber(999)), EShopSectorType::DailyGift},
      {std::make_shared<GameResourceHeroPiece>("archer", BigNumber(1)), EShopSectorType::DailyGift},
      {std::make_shared<GameResource>(EResourceType::KeyGacha, BigNumber(1)), EShopSectorType::DailyGift},
      {std::make_shared<GameResource>(EResourceType::Essence, BigNumber(1)), EShopSectorType::None},
      {std::make_shared<GameResource>(EResourceType::HeroPiece, BigNumber(1)), EShopSectorType::None},
      {nullptr, EShopSectorType::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanvasInsufficientResource::SectorOf(c.resource.get()), c.sector)
        << (c.resource ? ember::EnumName(c.resource->GetResourceType()) : "none");
}

struct NoticeTest : testing::ScreenFixture {
  static inline int shops = 0;
  static inline int blood_paths = 0;
  static inline bool shop_open = false;
  static inline EShopSectorType last_sector = EShopSectorType::None;
  NoticeTest() {
    quits = shops = blood_paths = 0;
    shop_open = false;
    ApplicationQuit::SetHandler(&CountQuit);
    CanvasInsufficientResource::SetRedirect({[] { return shop_open; }, [] { ++blood_paths; },
                                             [](EShopSectorType sector) {
                                               ++shops;
                                               last_sector = sector;
                                             }});
    AddTemplate<CanvasInsufficientResource>(false);
    AddTemplate<CanvasNoticeUpdateVersion>(false);
    AddTemplate<UICanvas>(false);
    StartManager();
  }
  ~NoticeTest() override {
    ApplicationQuit::SetHandler(nullptr);
    CanvasInsufficientResource::SetRedirect({});
  }
};

TEST_F(NoticeTest, ConfirmingClosesBothAndOpensTheRightPlace) {
  UICanvas* asking = manager->OpenUI<UICanvas>();
  auto* popup = manager->OpenUI<CanvasInsufficientResource>();
  popup->Open(std::make_shared<GameResource>(EResourceType::Gem, BigNumber(50)), asking);
  popup->OnClickRedirectToShop();
  EXPECT_FALSE(asking->GetNode().ActiveSelf());
  EXPECT_FALSE(popup->GetNode().ActiveSelf());
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(last_sector, EShopSectorType::GemBundle);

  popup = manager->OpenUI<CanvasInsufficientResource>();
  popup->Open(nullptr, EShopSectorType::Bloodpath);
  popup->OnClickRedirectToShop();
  EXPECT_EQ(blood_paths, 1);
  EXPECT_EQ(shops, 1);

  shop_open = true;
  popup = manager->OpenUI<CanvasInsufficientResource>();
  popup->Open(nullptr, EShopSectorType::GoldBundle);
  popup->OnClickRedirectToShop();
  EXPECT_FALSE(popup->GetNode().ActiveSelf());
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(blood_paths, 1);
}

TEST_F(NoticeTest, AnyCloseOfTheUpdateNoticeEndsTheGame) {
  auto* notice = manager->OpenUI<CanvasNoticeUpdateVersion>();
  notice->CloseDirectly();
  EXPECT_EQ(quits, 1);
  notice = manager->OpenUI<CanvasNoticeUpdateVersion>();
  notice->Close(0.1f);
  Frames(0.2);
  EXPECT_EQ(quits, 2);
}

TEST(ContentUpdatePending, ShowFillsTheChapterAndReusesOnePopup) {
  ember::Engine engine;
  std::filesystem::path folder = std::filesystem::current_path();
  while (!std::filesystem::exists(folder / "assets/templates") && folder != folder.parent_path())
    folder = folder.parent_path();
  ember::Templates templates((folder / "assets/templates").string());
  CanvasContentUpdatePending::UseTemplates(&templates);
  CanvasContentUpdatePending::Show(3, 2);
  CanvasContentUpdatePending* first = CanvasContentUpdatePending::Instance();
  ASSERT_TRUE(first);
  std::string message = first->Message()->Text();
  EXPECT_NE(message.find("3-2"), std::string::npos) << message;
  EXPECT_EQ(message.find("{"), std::string::npos) << message;
  first->Hide();
  EXPECT_FALSE(first->Content()->ActiveSelf());
  CanvasContentUpdatePending::Show(4, 1);
  EXPECT_EQ(CanvasContentUpdatePending::Instance(), first);
  EXPECT_TRUE(first->Content()->ActiveSelf());
  EXPECT_NE(first->Message()->Text().find("4-1"), std::string::npos);
  CanvasContentUpdatePending::UseTemplates(nullptr);
}

}  // namespace
}  // namespace emberwall
