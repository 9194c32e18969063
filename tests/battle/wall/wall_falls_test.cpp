#include <gtest/gtest.h>

#include "../enemies/enemy_fixture.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "presentation/pools/pool_manager.h"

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

TEST_F(WallFallsTest, AWallThatFallsInMidCastLeavesNoSwingForTheEnemysNextLife) {
  level.onLose = [] { PoolManager::Ins().ReleaseAllOfType<EnemyControllerBase>(); };
  EnemyControllerBase& enemy = Spawn({0, 1});
  ActiveAbilityBase& swing = *enemy.AbilityCaster()->abilities.front();
  for (int frame = 0; frame < 120 && swing.abilityPlayState != AbilityPlayState::Windup; ++frame)
    Step(1.0 / 60);
  ASSERT_EQ(swing.abilityPlayState, AbilityPlayState::Windup);
  // Something else brings the wall down while the swing winds up, and the loss clears the field.
  real->TakeDamage(BigNumber(1000), false);
  ASSERT_TRUE(real->HasDead());
  EXPECT_FALSE(enemy.GetNode().ActiveSelf());

  real->abilityController->RestoreHpPercent(100);
  const BigNumber whole = real->currentWallHp.Value();
  EnemyControllerBase& next = Spawn({0, 10});
  ASSERT_EQ(&next, &enemy) << "the pool hands the same enemy back";
  Step(1);
  EXPECT_EQ(real->currentWallHp.Value(), whole) << "the old swing never lands from afar";
  EXPECT_EQ(real->Falls(), 1);
  Step(8);
  EXPECT_EQ(real->Falls(), 2) << "at the wall it swings as a new enemy";
}

}  // namespace
}  // namespace emberwall
