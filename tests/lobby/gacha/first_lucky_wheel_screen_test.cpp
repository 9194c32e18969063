// The first lucky wheel's screen, which nothing in the game opens and whose state the game does not hold: on
// the shipped template and tables, with a state the test supplies, and without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../../presentation/screens/screen_fixture.h"
#include "config/global_data_config_loader.h"
#include "config/wheel_of_fortune_global_data_config.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_system.h"
#include "lobby/gacha/canvas_lucky_wheel.h"
#include "lobby/gacha/lucky_wheel_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/wheel_of_fortune_data.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

std::string ShippedTables() { return (testing::ShippedTemplatesFolder().parent_path() / "tables").string(); }

struct FirstWheelScreen : testing::ScreenFixture {
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  LuckyWheelManager* first = nullptr;

  FirstWheelScreen() {
    ember::Node& services = engine.Persistent().AddChild("Services");
    auto& loader = services.AddComponent<GlobalDataConfigLoader>();
    loader.SetFolder(ShippedTables());
    loader.Init();
    auto& save = services.AddComponent<UserDataManager>();
    save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    save.SetData(data);
    first = &scene.AddChild("LuckyWheel").AddComponent<LuckyWheelManager>();
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    }
    for (const char* screen : {"Canvas/LuckyWheel", "Canvas/RewardRecap"})
      testing::ShippedTemplates().Instantiate(screen, shelf).SetActive(false);
    StartManager();
  }
  int Tokens() const { return UserResource::GetResource(EResourceType::FortuneToken)->GetAmount().ToInt(); }
  static std::string Text(const ember::Node& node, const char* path) {
    return node.Find(path)->GetComponent<ember::ui::Label>()->text;
  }
};

TEST_F(FirstWheelScreen, WithoutAStateItShowsTheWheelAndSpinsNothing) {
  UserResource::AddGameResource(EResourceType::FortuneToken, BigNumber(500));
  auto* screen = manager->OpenUI<CanvasLuckyWheel>();
  ASSERT_NE(screen, nullptr);
  Frames(1.2);
  EXPECT_EQ(screen->lWController->Count(), 6);
  EXPECT_EQ(screen->textTimeLeft->text, "--:--:--");
  screen->Spin();
  Frames(0.5);
  EXPECT_EQ(Tokens(), 500);
  EXPECT_FALSE(screen->lWController->IsSpinning());
}

TEST_F(FirstWheelScreen, ASpinPaysThePagesPriceAndFillsTheStage) {
  auto state = std::make_shared<WheelOfFortuneData>(7, true);
  first->SetData(state);
  UserResource::AddGameResource(EResourceType::FortuneToken, BigNumber(500));
  auto* screen = manager->OpenUI<CanvasLuckyWheel>();
  ASSERT_NE(screen, nullptr);
  Frames(0.1);
  screen->pageController->Increase();
  screen->pageController->Increase();
  EXPECT_EQ(screen->Scale(), 5);
  EXPECT_EQ(state->CurrentPageScale.Value(), 3) << "the page is kept";
  EXPECT_EQ(screen->textSpinCoinWheel->text, "<sprite index=12> 250");
  EXPECT_EQ(Text(screen->lWController->Pieces()[0]->GetNode(), "content/txtValue"), "50") << "10 x 5";
  screen->Spin();
  EXPECT_EQ(Tokens(), 250) << "paid before the wheel turns";
  EXPECT_TRUE(screen->lWController->IsSpinning());
  EXPECT_TRUE(state->ExpStage.Value() > 0 || state->LevelStage.Value() > 1) << "the slice's experience is in";
  Frames(12);
  EXPECT_FALSE(screen->lWController->IsSpinning()) << "a spin again slice turns once more, then stops";
}

}  // namespace
}  // namespace emberwall
