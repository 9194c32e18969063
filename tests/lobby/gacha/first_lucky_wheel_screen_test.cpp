// The first lucky wheel's screen, which nothing in the game opens and whose state the game does not hold: on
// the shipped template and tables, with a state the test supplies, and without one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "../../presentation/screens/screen_fixture.h"
#include "config/global_data_config_loader.h"
#include "config/wheel_of_fortune_global_data_config.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/scene/art_library.h"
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

// Plays the first lucky wheel's screen frame by frame on the shipped template and tables, and
// checks tokens, texts, rig clips and the stage bar against each other. The fixture sets up the
// tables, a save whose writes are dropped, and a wheel manager that starts without a state.
// GiveState hands that manager a state and the tokens to spin with, and it runs before the screen
// is opened. A spin pays and grants at once, while the wheel, the lamps, the light and any free
// spins play out over later frames, so tests read some results before the next frame and others
// after many.
std::string ShippedTables() { return (testing::ShippedTemplatesFolder().parent_path() / "tables").string(); }

struct FirstWheelScreen : testing::ScreenFixture {
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  LuckyWheelManager* first = nullptr;

  FirstWheelScreen() {
    ember::Node& services = engine.Persistent().AddChild("Services");
    auto& loader = services.AddComponent<GlobalDataConfigLoader>();
    // The folder comes before Init, which reads the tables from it.
    loader.SetFolder(ShippedTables());
    loader.Init();
    auto& save = services.AddComponent<UserDataManager>();
    save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    save.SetData(data);
    first = &scene.AddChild("LuckyWheel").AddComponent<LuckyWheelManager>();
    // getenv gives null when the variable is not set; the fixture then goes on without an atlas or
    // an art folder.
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
      ember::scene::ArtLibrary::Current().SetFolder(baked);
    }
    // Both screens are put on the shelf switched off, so neither shows before it is opened.
    for (const char* screen : {"Canvas/LuckyWheel", "Canvas/RewardRecap"})
      testing::ShippedTemplates().Instantiate(screen, shelf).SetActive(false);
    StartManager();
  }
  // A week's event held by the manager, and 500 tokens.
  std::shared_ptr<WheelOfFortuneData> GiveState() {
    auto state = std::make_shared<WheelOfFortuneData>(7, true);
    // The manager and the test share this one object, so a test can read back the page and the
    // stage that the screen writes into it.
    first->SetData(state);
    UserResource::AddGameResource(EResourceType::FortuneToken, BigNumber(500));
    return state;
  }
  int Tokens() const { return UserResource::GetResource(EResourceType::FortuneToken)->GetAmount().ToInt(); }
  // The path must lead to a node that carries a label, since both lookups are used directly.
  static std::string Text(const ember::Node& node, const char* path) {
    return node.Find(path)->GetComponent<ember::ui::Label>()->text;
  }
};

TEST_F(FirstWheelScreen, WithoutAStateItShowsTheWheelAndSpinsNothing) {
  // Enough tokens for a spin, so it is the lack of a state that stops it and not the price.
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
  std::shared_ptr<WheelOfFortuneData> state = GiveState();
  auto* screen = manager->OpenUI<CanvasLuckyWheel>();
  ASSERT_NE(screen, nullptr);
  Frames(0.1);
  screen->pageController->Increase();
  screen->pageController->Increase();
  EXPECT_EQ(screen->Scale(), 5);
  // The state keeps the page's position, not its factor: two steps up from page 1 is page 3, whose
  // factor is 5.
  EXPECT_EQ(state->CurrentPageScale.Value(), 3) << "the page is kept";
  EXPECT_EQ(screen->textSpinCoinWheel->text, "<sprite index=12> 250");
  EXPECT_EQ(Text(screen->lWController->Pieces()[0]->GetNode(), "content/txtValue"), "50") << "10 x 5";
  screen->Spin();
  // No frame has run since Spin, so the payment of 250 out of 500 happens inside the call.
  EXPECT_EQ(Tokens(), 250) << "paid before the wheel turns";
  EXPECT_TRUE(screen->lWController->IsSpinning());
  // Either sign will do, because a slice that fills the stage exactly raises the level and can
  // leave the experience at zero.
  EXPECT_TRUE(state->ExpStage.Value() > 0 || state->LevelStage.Value() > 1) << "the slice's experience is in";
  Frames(12);
  EXPECT_FALSE(screen->lWController->IsSpinning()) << "a spin again slice turns once more, then stops";
}

// Answers with an empty text when there is no rig or nothing plays on track 0, so a comparison
// with a clip's name fails plainly and no null is followed.
std::string ClipOf(const ember::Ref<ember::ui::SkeletonGraphic>& rig) {
  if (!rig || !rig->HasRig()) return "";
  auto entry = rig->Instance().State().Current(0);
  return entry ? entry->Name() : "";
}

// The lamps open for a spin and close after it; the light stops on the slice the wheel stopped at; a free
// spin waits for its burst behind the wheel, and the buttons stay off until the last spin stopped.
TEST_F(FirstWheelScreen, TheWheelsRigsOpenCloseAndLightTheSliceItStoppedAt) {
  GiveState();
  auto* screen = manager->OpenUI<CanvasLuckyWheel>();
  ASSERT_NE(screen, nullptr);
  Frames(0.1);
  ASSERT_TRUE(screen->rigLamps && screen->rigSlot && screen->rigBg);
  EXPECT_EQ(ClipOf(screen->rigLamps), "close_idle");
  EXPECT_FALSE(screen->rigSlot->GetNode().ActiveSelf());
  EXPECT_FALSE(screen->rigBg->GetNode().ActiveSelf());

  // Spins until one lands on a free spin (half the slices are), each followed to its end.
  int paid = 0, spins = 0, bursts = 0;
  // Where the wheel stops is left to chance, so the test pays for up to eight spins and ends after
  // the first that brought a burst. One paid spin may bring several free ones in a row.
  while (paid < 8 && bursts == 0) {
    ++paid;
    screen->Spin();
    ++spins;
    EXPECT_EQ(ClipOf(screen->rigLamps), "open");
    Frames(0.5);
    EXPECT_EQ(ClipOf(screen->rigLamps), "open_idle");
    // These hold the state of the frame before, so that a start, a stop or a burst is counted
    // once, on the frame it changes, and not on each frame it lasts.
    bool was_spinning = true, burst_shown = false;
    // A minute of frames at most, so a wheel that never settles fails the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Frame();
      const bool spinning = screen->lWController->IsSpinning();
      const bool burst = screen->rigBg->GetNode().ActiveSelf();
      if (burst && !burst_shown) {
        ++bursts;
        EXPECT_EQ(ClipOf(screen->rigBg), "reward");
        EXPECT_EQ(ClipOf(screen->rigSlot), "reward") << "the light shows the free spin's slice";
        EXPECT_FALSE(spinning) << "the free spin waits for the burst";
      }
      if (was_spinning && !spinning) {
        const float turn = screen->rigSlot->GetNode().Rotation();
        // Six slices of 60 degrees. The remainder is the signed distance to the nearest multiple,
        // so a turn of 299.9999 gives about -0.0001 and passes, where a plain modulo would give
        // nearly 60.
        EXPECT_NEAR(std::remainder(turn, 60.0f), 0.0f, 1e-3f) << "the light stands on a slice";
      }
      // Spin is not called inside this loop, so a wheel that starts turning here does so on a free
      // spin.
      if (!was_spinning && spinning) ++spins;
      was_spinning = spinning;
      burst_shown = burst;
      // Checked before the expectation below, because on the last frame the button is rightly on
      // again. A stopped wheel alone is not the end, as a burst may still lead to another spin.
      if (!spinning && !burst && screen->btnSpin->interactable) break;
      EXPECT_FALSE(screen->btnSpin->interactable) << "no spin while one runs";
    }
    EXPECT_EQ(ClipOf(screen->rigLamps), "close");
    EXPECT_TRUE(screen->rigSlot->GetNode().ActiveSelf());
    Frames(1.5);
    EXPECT_EQ(ClipOf(screen->rigLamps), "close_idle");
    EXPECT_FALSE(screen->rigSlot->GetNode().ActiveSelf()) << "the light goes once its clip ends";
  }
  EXPECT_GE(bursts, 1);
  // One paid spin that brings one burst makes two spins; a free spin without a burst, or a burst
  // without its spin, would break the sum.
  EXPECT_EQ(spins, paid + bursts) << "every free spin came after its burst";
}

// A stage filled holds the bar while the level-up bursts, at the bar's end.
TEST_F(FirstWheelScreen, AFilledStageHoldsTheBarWhileItsLevelUpPlays) {
  auto* screen = manager->OpenUI<CanvasLuckyWheel>();
  ASSERT_NE(screen, nullptr);
  Frames(0.1);
  LuckyWheelStageController& bar = *screen->lwStageController;
  ASSERT_TRUE(bar.vfxSkeleton && bar.vfxSkeleton->HasRig());
  EXPECT_EQ(ClipOf(bar.vfxSkeleton), "idle");
  bar.Setup(1, 80);  // 80 of 100
  // The arguments are where the bar should end: 50 experience in stage 2. It has to fill stage 1
  // from 80 to 100 first, and stage 2 takes 250, so it comes to rest at 50 / 250 = 0.2.
  bar.OnChangeExpStage(50, 2);
  double held = 0;
  bool played = false;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    const float before = bar.SliderValue();
    Frame();
    if (ClipOf(bar.vfxSkeleton) == "lvup") {
      played = true;
      // An exact comparison is meant: a frame counts as held only if the bar did not move at all
      // while the level-up clip played.
      if (bar.SliderValue() == before) held += 1.0 / 60;
    }
  }
  EXPECT_TRUE(played);
  EXPECT_GT(held, 0.5) << "the bar waits for the level-up";
  EXPECT_EQ(ClipOf(bar.vfxSkeleton), "idle");
  EXPECT_NEAR(bar.SliderValue(), 50.0f / 250, 1e-4f);
  // The burst's target follows the bar's end: 0.8 of the bar further along, 0.8 of its track to the right.
  const int target = bar.vfxSkeleton->Instance().FindBone("target");
  ASSERT_GE(target, 0);
  // Sets the bar directly and lets a few frames pass, so the rig has taken up the new place before
  // its bone is read.
  auto target_x = [&](int exp) {
    bar.Setup(1, exp);
    Frames(0.05);
    return bar.vfxSkeleton->Instance().BoneWorld(target).Translation().x;
  };
  // The filled part's width divided by the share it fills gives the whole track. It is read while
  // the bar stands at 0.2, before target_x moves it.
  const float track = bar.slider->bar->Size().x / bar.SliderValue();
  const float from = target_x(10);
  // Going from 10 to 90 of 100 is 0.8 of the track. Taking the difference of two positions cancels
  // where the track begins.
  EXPECT_NEAR(target_x(90) - from, 0.8f * track, 2.0f);
}

}  // namespace
}  // namespace emberwall
