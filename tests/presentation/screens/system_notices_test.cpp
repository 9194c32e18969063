// The system notices: the sector a missing resource sends the player to, the redirect, and the notices that
// end the game or check the network again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "config/global_data_config_loader.h"
#include "config/resource_global_data_config.h"
#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/string_tables.h"
#include "presentation/screens/application_quit.h"
#include "presentation/screens/canvas_content_update_pending.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/canvas_resource_info.h"
#include "presentation/widgets/shown_resource.h"
#include "screen_fixture.h"
#include "shell/screens/canvas_notice_update_version.h"

namespace emberwall {
namespace {

using testing::AssetsFolder;
using testing::ShippedScreenTest;

// At file level because the quit handler is a plain function with no fixture to reach. It outlives
// a test, so NoticeTest sets it back to zero.
int quits = 0;
void CountQuit() { ++quits; }

// The type alone does not decide: a GameResourceHeroPiece for a named hero leads to the daily
// gift, while a plain GameResource of type HeroPiece leads nowhere. A null resource is allowed and
// gives None.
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

// The counters are static so that the redirect's lambdas can reach them without capturing a
// fixture. They outlive a test, so the constructor resets them; `last_sector` keeps its old value
// and is worth reading only after `shops` has gone up.
struct NoticeTest : testing::ScreenFixture {
  static inline int shops = 0;
  static inline int blood_paths = 0;
  static inline bool shop_open = false;
  static inline EShopSectorType last_sector = EShopSectorType::None;
  NoticeTest() {
    quits = shops = blood_paths = 0;
    shop_open = false;
    ApplicationQuit::SetHandler(&CountQuit);
    // In order: whether the shop is already open, the way to the blood path, and the way to a shop
    // sector. The first is asked at the time of the click, so a test can change `shop_open`
    // between pop-ups.
    CanvasInsufficientResource::SetRedirect({[] { return shop_open; }, [] { ++blood_paths; },
                                             [](EShopSectorType sector) {
                                               ++shops;
                                               last_sector = sector;
                                             }});
    AddTemplate<CanvasInsufficientResource>(false);
    AddTemplate<CanvasNoticeUpdateVersion>(false);
    // The plain UICanvas plays the screen that asks for the resource, to be closed along with the
    // pop-up.
    AddTemplate<UICanvas>(false);
    StartManager();
  }
  // The handler and the redirect are static, so they are taken back here; otherwise they would
  // stay set for the tests that follow.
  ~NoticeTest() override {
    ApplicationQuit::SetHandler(nullptr);
    CanvasInsufficientResource::SetRedirect({});
  }
};

// One pop-up type, three ways out. The counters run on through the test, so a later check that
// `shops` is still 1 means that the last click did not open the shop again.
TEST_F(NoticeTest, ConfirmingClosesBothAndOpensTheRightPlace) {
  UICanvas* asking = manager->OpenUI<UICanvas>();
  auto* popup = manager->OpenUI<CanvasInsufficientResource>();
  // Given a resource, the pop-up works out the sector itself: gems lead to GemBundle. The second
  // argument is the screen to close with it.
  popup->Open(std::make_shared<GameResource>(EResourceType::Gem, BigNumber(50)), asking);
  popup->OnClickRedirectToShop();
  EXPECT_FALSE(asking->GetNode().ActiveSelf());
  EXPECT_FALSE(popup->GetNode().ActiveSelf());
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(last_sector, EShopSectorType::GemBundle);

  popup = manager->OpenUI<CanvasInsufficientResource>();
  // This form takes the sector directly. Bloodpath goes to its own function and leaves the shop
  // counter alone.
  popup->Open(nullptr, EShopSectorType::Bloodpath);
  popup->OnClickRedirectToShop();
  EXPECT_EQ(blood_paths, 1);
  EXPECT_EQ(shops, 1);

  // With the shop already open the click just closes the pop-up: neither counter moves, although
  // GoldBundle is a shop sector.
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

// The shipped pop-up, with the lobby's way to the shop.
struct ShippedInsufficientTest : ShippedScreenTest {
  // Just the shop's function is given, and it does nothing: the test looks at the button and the
  // layout and does not click.
  ShippedInsufficientTest() {
    CanvasInsufficientResource::SetRedirect({nullptr, nullptr, [](EShopSectorType) {}});
    StartManager();
  }
  ~ShippedInsufficientTest() override { CanvasInsufficientResource::SetRedirect({}); }
};

TEST_F(ShippedInsufficientTest, APriceNamesWhatIsMissingAndTheShopButtonSitsClearOfTheMessage) {
  // The fixture loads the UI atlas from the folder this variable names. Without it the layout
  // would be measured without its sprites, so the test is skipped.
  if (!std::getenv("EMBERWALL_ASSETS")) GTEST_SKIP() << "no baked atlases";
  auto* popup = manager->OpenUI<CanvasInsufficientResource>();
  ASSERT_NE(popup, nullptr);
  ember::ui::Rect* message = popup->txtMessage->GetNode().GetComponent<ember::ui::Rect>();
  ember::ui::Rect* button = popup->btnConfirm->GetNode().GetComponent<ember::ui::Rect>();
  ASSERT_TRUE(message && button);
  // An empty wallet: the whole price is missing, and gems have their part of the shop.
  popup->Open(std::make_shared<GameResource>(EResourceType::Gem, BigNumber(50)), nullptr);
  // Bounds are compared after a frame, once the pop-up has been laid out with its new text.
  Frame();
  const std::string text = popup->txtMessage->Text();
  // The amount and the name are looked for separately, so the wording around them may change.
  // "Gem" is also found in "Gems".
  EXPECT_NE(text.find("50"), std::string::npos) << text;
  EXPECT_NE(text.find("Gem"), std::string::npos) << text;
  // Stops the test here if the button is off, since the overlap check below would then say nothing
  // about what the player sees.
  ASSERT_TRUE(popup->btnConfirm->GetNode().ActiveSelf());
  EXPECT_FALSE(message->UiBounds().Overlaps(button->UiBounds())) << "the message and the way to the shop";
  // The message's parent is the card. Its height is copied as a number because the same rect is
  // resized by the second Open.
  const float withShop = popup->txtMessage->GetNode().Parent()->GetComponent<ember::ui::Rect>()->size.y;

  // Nothing sells it: no button, and the card shrinks back to the message.
  popup->Open(nullptr, EShopSectorType::None,
              {std::make_shared<GameResource>(EResourceType::Essence, BigNumber(3))});
  Frame();
  EXPECT_FALSE(popup->btnConfirm->GetNode().ActiveSelf());
  EXPECT_LT(popup->txtMessage->GetNode().Parent()->GetComponent<ember::ui::Rect>()->size.y, withShop);
}

// Runs on an engine of its own with no UIManager set up: the pop-up is made from the templates
// handed to it and kept as a single instance.
TEST(ContentUpdatePending, ShowFillsTheChapterAndReusesOnePopup) {
  ember::Engine engine;
  ember::Templates templates((AssetsFolder() / "templates").string());
  CanvasContentUpdatePending::UseTemplates(&templates);
  CanvasContentUpdatePending::Show(3, 2);
  CanvasContentUpdatePending* first = CanvasContentUpdatePending::Instance();
  ASSERT_TRUE(first);
  // A copy, since the second Show rewrites the label. The chapter and stage must appear as "3-2",
  // and a brace left over would mean a placeholder was not filled.
  std::string message = first->Message()->Text();
  EXPECT_NE(message.find("3-2"), std::string::npos) << message;
  EXPECT_EQ(message.find("{"), std::string::npos) << message;
  // Hide switches off the content and keeps the instance, which is why the next Show gives back
  // the same pointer with its content on again.
  first->Hide();
  EXPECT_FALSE(first->Content()->ActiveSelf());
  CanvasContentUpdatePending::Show(4, 1);
  EXPECT_EQ(CanvasContentUpdatePending::Instance(), first);
  EXPECT_TRUE(first->Content()->ActiveSelf());
  EXPECT_NE(first->Message()->Text().find("4-1"), std::string::npos);
  // The class was given a pointer to the local `templates`, so it is cleared before that object
  // goes out of scope.
  CanvasContentUpdatePending::UseTemplates(nullptr);
}

struct ResourceInfoTest : ShippedScreenTest {
  ResourceInfoTest() { StartManager(); }
  // Makes a 160 by 160 cell on a new canvas per call, so the second cell leaves the first in place
  // and both can be used to the end of the test.
  ember::ui::Rect& Cell(ember::Vec2 offset) {
    ember::Node& canvas = main_parent.AddChild("Cells");
    canvas.AddComponent<ember::ui::Canvas>();
    ember::ui::Rect& cell = canvas.AddChild("cell").AddComponent<ember::ui::Rect>();
    cell.size = {160, 160};
    cell.offset = offset;
    return cell;
  }
};

TEST_F(ResourceInfoTest, ATappedCellNamesAndDescribesItsResourceAboveIt) {
  if (!std::getenv("EMBERWALL_ASSETS")) GTEST_SKIP() << "no baked atlases";
  ember::ui::Rect& cell = Cell({-200, 300});
  Frame();
  ASSERT_TRUE(ResourceTooltip::Open(EResourceType::Gem, cell.GetNode())) << "the bubble opens for every cell";
  auto* info = manager->GetUI<CanvasResourceInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->GetNode().ActiveInHierarchy());
  EXPECT_EQ(info->txtResourceName->Text(), "Gems");
  EXPECT_FALSE(info->txtResourceDesc->Text().empty());
  // The expected colour is read from the config table, so a new colour in the data does not break
  // the test.
  const auto& table = GlobalDataConfigLoader::Instance<ResourceGlobalDataConfig>("ResourceGlobalDataConfig");
  EXPECT_EQ(info->txtResourceName->color, table.GetResourceInfoDataConfig(EResourceType::Gem).cColor);
  // The bubble keeps the cell's x and sits 120 above its centre: 300 + 120 = 420. It fits on the
  // screen here, so nothing pushes it sideways.
  EXPECT_EQ(info->rectTfContent->offset, ember::Vec2(-200, 420)) << "over the cell's centre, by the offset";
  ember::Node* tail = info->rectTfContent->GetNode().Find("tail");
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->GetComponent<ember::ui::Rect>()->offset.x, 0) << "the tail points at the cell";

  // A cell at the screen's side: the bubble stays on the screen and its tail still points at the cell.
  ember::ui::Rect& side = Cell({-500, 300});
  Frame();
  ASSERT_TRUE(ResourceTooltip::Open(EResourceType::Gem, side.GetNode()));
  Frame();
  const ember::Box bubble = info->rectTfContent->UiBounds();
  EXPECT_GE(bubble.min.x, 0);
  EXPECT_LE(bubble.max.x, 1080);
  // The tail found on the first opening is still in use, so the bubble is the same one, moved. A
  // bubble pushed back from the edge needs its tail shifted the other way. The 30 units of slack
  // stay well inside the cell, whose sides are 80 from its centre.
  EXPECT_NEAR(tail->GetComponent<ember::ui::Rect>()->LocalToUi({0, 0}).x, side.UiBounds().Centre().x, 30);

  // Every kind of resource has its texts, a type without a row of its own among them.
  for (const auto& member : ember::EnumTableOf<EResourceType>().members) {
    // The loop reads the enum's own table, so a resource type added later is checked without
    // touching this test. None is skipped as it names no resource.
    const auto type = static_cast<EResourceType>(member.value);
    if (type == EResourceType::None) continue;
    info->ShowResourceInfo(type, cell);
    EXPECT_FALSE(info->txtResourceName->Text().empty()) << ember::EnumName(type);
    EXPECT_FALSE(info->txtResourceDesc->Text().empty()) << ember::EnumName(type);
  }
}

}  // namespace
}  // namespace emberwall
