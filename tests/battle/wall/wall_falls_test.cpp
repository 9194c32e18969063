#include <gtest/gtest.h>

#include "../enemies/enemy_fixture.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"

namespace emberwall {
namespace {

// A real wall in front of the enemy fixture's grunts, in place of the recording one.
class WallFallsTest : public testing::EnemyFixture {
 protected:
  WallFallsTest() {
    ember::Node& node = scene.AddChild("RealWall");
    auto& abilities = node.AddComponent<PlayerWallAbilityController>();
    real = &node.AddComponent<PlayerWallController>();
    real->abilityController = abilities;
    real->OnInit(EGamePlayMode::Campaign);
    real->SetMaxHpAndFillFull(BigNumber(5));
    level.playerWall = real;
  }
  PlayerWallController* real = nullptr;
};

TEST_F(WallFallsTest, AWallThatFallsInsideAnEnemysAttackEndsTheRunCleanly) {
  int losses = 0;
  // The loss tears the field down from inside the hit: every enemy goes back to its pool at once.
  level.onLose = [&losses] {
    ++losses;
    PoolManager::Ins().ReleaseAllOfType<EnemyControllerBase>();
  };
  EnemyControllerBase& first = Spawn({0, 1});
  EnemyControllerBase& second = Spawn({0.3f, 1});
  Step(3);
  EXPECT_TRUE(real->HasDead());
  EXPECT_EQ(losses, 1) << "one fall, one loss, though two enemies were swinging";
  EXPECT_EQ(real->Falls(), 1);
  EXPECT_FALSE(first.GetNode().ActiveSelf());
  EXPECT_FALSE(second.GetNode().ActiveSelf());

  // A revive heals the fallen wall, and a new fall hands over a new loss.
  real->abilityController->RestoreHpPercent(30);
  EXPECT_FALSE(real->HasDead());
  Spawn({0, 1});
  Step(3);
  EXPECT_EQ(losses, 2);
}

}  // namespace
}  // namespace emberwall
