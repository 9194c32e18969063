// The gameplay screen follows the wall, the hero count and the run's modules: the wall's text and heart,
// the danger shake, the fly-ins and the modules of the run's mode.
#include "battle/ui/canvas_game_play.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/flow/game_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_card_effects.h"
#include "battle/ui/ui_in_game.h"
#include "battle/ui/ui_in_game_resource.h"
#include "engine/anim/feedback.h"
#include "engine/scene/camera.h"
#include "foundation/object_pool.h"
#include "presentation/camera/camera_manager.h"
#include "run_ui_fixture.h"

namespace emberwall {
namespace {

// Tests on this fixture begin with a full wall of 1,000 and the screen already open. They only set
// observed values and read the widgets back, mostly without running a frame, so the screen must
// react inside the Set call itself.
struct CanvasGamePlayTest : testing::RunUiFixture {
  CanvasGamePlay* screen = nullptr;
  ember::anim::Feedback* shake = nullptr;

  CanvasGamePlayTest() {
    wall.maxWallHp.Set(BigNumber(1000));
    wall.currentWallHp.Set(BigNumber(1000));
    shake = CameraManager::Ins().shakeFeedback.Get();

    CanvasGamePlay& made = AddTemplate<CanvasGamePlay>();
    ember::Node& node = made.GetNode();
    made.txtWallHp = &AddLabel(node, "txtWallHp");
    made.txtSlot = &AddLabel(node, "txtSlot");
    made.imgHeart = &AddImage(node, "imgHeart");
    made.liIcoHeart = {"heart_low", "heart"};
    made.tfCenter = &node.AddChild("tfCenter");
    made.pool = &node.AddChild("pool").AddComponent<GameObjectPoolController>();
    ember::Node& icon = node.AddChild("icon");
    icon.AddComponent<UIInGameResource>();
    icon.SetActive(false);
    made.resourceIconPrefab = &icon;
    // The template has to be fully wired by now, because OpenUI makes the screen from it. Tests go
    // through the pointer OpenUI returns, not through the template reference.
    StartManager();
    screen = manager->OpenUI<CanvasGamePlay>();
    Frame();
  }
  std::string WallText() const { return screen->txtWallHp->Text(); }
  std::string Heart() const { return screen->imgHeart->sprite; }
  int FlyingIcons() const {
    int flying = 0;
    // Each entry adds 0 or 1. The null check comes first, so an emptied slot counts as nothing,
    // and so does an inactive icon.
    for (const auto& icon : screen->pool->ObjectList()) flying += icon && icon->ActiveSelf();
    return flying;
  }
};

TEST_F(CanvasGamePlayTest, TheWallTextReadsTheMaximumAsItStandsAfterEveryChange) {
  EXPECT_EQ(WallText(), "1,000/1,000");
  // A run rule lowers the maximum and keeps the wall full.
  wall.maxWallHp.Set(BigNumber(800));
  // The maximum moves first and the text is read only after the current value follows. A screen
  // that kept the maximum from its opening would read 800/1,000 here.
  wall.currentWallHp.Set(BigNumber(800));
  EXPECT_EQ(WallText(), "800/800");
  wall.maxWallHp.Set(BigNumber(1200));
  wall.currentWallHp.Set(BigNumber(1200));
  EXPECT_EQ(WallText(), "1,200/1,200");
}

TEST_F(CanvasGamePlayTest, TheHeartTurnsAtFiftyHitPointsAndDangerAtHalfTheWall) {
  struct Case {
    double hp;
    const char* heart;
    bool danger;
  };
  // The cases run in order on one screen with a maximum of 1,000. The heart goes by absolute
  // points and turns at 50 inclusive, while danger goes by the share of the wall, so 400 and 51
  // are in danger with the heart still whole. The step from 50 to 51 also shows that the heart
  // turns back.
  for (Case c : {Case{600, "heart", false}, Case{400, "heart", true}, Case{40, "heart_low", true},
                 Case{50, "heart_low", true}, Case{51, "heart", true}}) {
    wall.currentWallHp.Set(BigNumber(c.hp));
    EXPECT_EQ(Heart(), c.heart) << c.hp;
    EXPECT_EQ(screen->WasInDangerState(), c.danger) << c.hp;
  }
}

TEST_F(CanvasGamePlayTest, TheCameraShakesOnceOnEachFallIntoDanger) {
  ASSERT_NE(shake, nullptr) << "the run's camera manager carries its shake";
  auto& camera = scene.AddChild("MainCamera").AddComponent<ember::scene::Camera>();
  wall.currentWallHp.Set(BigNumber(400));
  EXPECT_TRUE(shake->IsPlaying());
  Frame(0.1);
  EXPECT_NE(camera.ShakeOffset(), ember::Vec2(0, 0)) << "the battlefield trembles";
  // Stopping the shake by hand means IsPlaying can only be true again through a new start. 300 and
  // 500 must not start one, 500 being exactly half, while 700 leaves danger and 450 enters it
  // again.
  shake->Stop();
  wall.currentWallHp.Set(BigNumber(300));
  wall.currentWallHp.Set(BigNumber(500));
  EXPECT_FALSE(shake->IsPlaying()) << "still below half: no second shake";
  wall.currentWallHp.Set(BigNumber(700));
  wall.currentWallHp.Set(BigNumber(450));
  EXPECT_TRUE(shake->IsPlaying()) << "risen above half and fallen again";
}

TEST_F(CanvasGamePlayTest, AWallWithoutMaximumShowsAnEmptyBar) {
  wall.maxWallHp.Set(BigNumber(0));
  // Zero of zero has no meaningful share, so it must not count as a wall below half.
  wall.currentWallHp.Set(BigNumber(0));
  EXPECT_EQ(WallText(), "0/0");
  EXPECT_FALSE(screen->WasInDangerState());
}

TEST_F(CanvasGamePlayTest, TheHeroCountTurnsRedAtTheMaximum) {
  HeroManager& heroes = HeroManager::Ins();
  heroes.maxHeroCanSummon.Set(3);
  heroes.heroesSummonedCount.Set(2);
  EXPECT_EQ(screen->txtSlot->Text(), "2/3");
  EXPECT_EQ(screen->txtSlot->color, ember::Color::White());
  // The list grows before the count is set, so whatever reacts to the count already finds three
  // entries. They are default-constructed and this test never reads them.
  heroes.heroesSummoned.resize(3);  // the board is full: three heroes stand on it
  heroes.heroesSummonedCount.Set(3);
  EXPECT_EQ(screen->txtSlot->color, ember::Color::Hex(0xff0000));
  heroes.maxHeroCanSummon.Set(4);
  EXPECT_EQ(screen->txtSlot->Text(), "3/4");
  // Two of four is below the raised maximum, so the red from three of three must be taken back and
  // not stick.
  heroes.heroesSummonedCount.Set(2);
  EXPECT_EQ(screen->txtSlot->color, ember::Color::White());
}

TEST_F(CanvasGamePlayTest, ACentreFlyInRefusesAnUnknownKind) {
  EXPECT_THROW(screen->ShowInGameResourceReward(static_cast<EInGameResourceType>(5), 1), std::out_of_range);
  // The valid kind shows that the throw above comes from the kind and not from something the
  // fixture left unwired.
  EXPECT_NO_THROW(screen->ShowInGameResourceReward(EInGameResourceType::Card, 3));
}

TEST_F(CanvasGamePlayTest, ALuckySoulCardFliesOneSpiritIconForEachSpiritItPaid) {
  LuckySoulInGameCardEffect card;
  // The fraction is cut, not rounded: 3.9 pays three spirits, where rounding would fly four icons.
  card.value = 3.9f;
  card.ActionEndSelect();
  EXPECT_EQ(FlyingIcons(), 3);
}

TEST(UIInGameModes, AModuleServesItsModesAndACrownMissionTakesTheCampaigns) {
  ember::Engine engine;
  auto& module = engine.CreateScene("S").AddChild("m").AddComponent<UIInGameBossRaid>();
  EXPECT_FALSE(module.SupportMode(EGamePlayMode::Campaign)) << "no list serves no mode";
  // Crowmission is not in the list and is served only because Campaign is. BossRaid is refused
  // although the class is a boss raid module, since the list decides and not the type.
  module.supportedModes = {EGamePlayMode::Campaign, EGamePlayMode::BloodPath};
  EXPECT_TRUE(module.SupportMode(EGamePlayMode::Crowmission));
  EXPECT_TRUE(module.SupportMode(EGamePlayMode::BloodPath));
  EXPECT_FALSE(module.SupportMode(EGamePlayMode::BossRaid));
}

}  // namespace
}  // namespace emberwall
