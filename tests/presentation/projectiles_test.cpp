/*
 * Drives homing, lobbed, straight and shooter components with chosen time steps and checks where
 * the projectile is and whether it still moves. The flights are set up first and then stepped by
 * hand, with no engine frames, so the results depend on nothing but the numbers given. The shooter
 * test runs real frames instead, because its rate limit counts engine time.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "presentation/projectiles/arc_movement_flexible.h"
#include "presentation/projectiles/fire_on_time.h"
#include "presentation/projectiles/parabolic_movement.h"
#include "presentation/projectiles/parabolic_projectile.h"
#include "presentation/projectiles/tree_shoot_target.h"

namespace emberwall {
namespace {

class ProjectilesTest : public ::testing::Test {
 protected:
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& thing = scene.AddChild("Thing");
  ember::Node& goal = scene.AddChild("Goal");
};

TEST_F(ProjectilesTest, AHomingFlightMovesOnEvenFramesOnly) {
  auto& flight = thing.AddComponent<ArcMovementFlexible>();
  flight.flySpeed = 2;
  flight.rotateSpeed = 0;  // keeps heading up
  flight.Step(1, 0.5f);
  EXPECT_EQ(thing.WorldPosition(), ember::Vec2(0, 0));
  // Moves 2 times 0.5, which is 1 unit. The half second passed to the odd frame is dropped and not
  // made up here, or y would be 2.
  flight.Step(2, 0.5f);
  EXPECT_NEAR(thing.WorldPosition().y, 1, 1e-5);
  EXPECT_NEAR(thing.WorldPosition().x, 0, 1e-5);
}

TEST_F(ProjectilesTest, AHomingFlightTurnsAtMostItsRateTowardsTheTarget) {
  auto& flight = thing.AddComponent<ArcMovementFlexible>();
  flight.flySpeed = 0;
  flight.rotateSpeed = 90;
  goal.SetWorldPosition({-5, 0});
  flight.target = goal;
  flight.isFlyingToTarget = true;
  // The target lies to the left, 90 degrees from the upward heading. At 90 degrees a second this
  // half second turns 45. The next step could turn 90 but just 45 remain, so it stops at the
  // wanted angle.
  flight.Step(0, 0.5f);
  EXPECT_NEAR(thing.Rotation(), 45, 1e-4);
  flight.Step(2, 1);
  EXPECT_NEAR(thing.Rotation(), 90, 1e-4) << "takes the wanted angle when it is closer than a full turn";
}

TEST_F(ProjectilesTest, ALobPeaksAtHalfTimeAQuarterOfTheWayAlong) {
  auto& lob = thing.AddComponent<ParabolicMovement>();
  goal.SetWorldPosition({8, 0});
  lob.target = goal;
  lob.SetMoveValue();
  lob.Move(1);  // half of 2 s
  EXPECT_NEAR(thing.WorldPosition().x, 2, 1e-4);
  EXPECT_NEAR(thing.WorldPosition().y, 5, 1e-4);
  lob.Move(1);
  EXPECT_EQ(thing.WorldPosition(), ember::Vec2(8, 0));
  EXPECT_FALSE(lob.isMoving);
}

TEST_F(ProjectilesTest, ASpeedFactorOfTwoDoublesTheFlightTime) {
  auto& shot = thing.AddComponent<ParabolicProjectile>();
  // A base time of 1 and a factor of 2 give a 2 s flight, so one second covers half of the 4
  // units.
  shot.Launch({0, 0}, ember::Vec2{4, 0}, 1, 2);
  shot.Move(1);
  EXPECT_NEAR(thing.WorldPosition().x, 2, 1e-4);
  shot.Move(1);
  EXPECT_NEAR(thing.WorldPosition().x, 4, 1e-4);
  EXPECT_TRUE(shot.IsMoving());
  // Reaching the end point and ending the flight are separate: at exactly 2 s it is still moving,
  // and the next move ends it.
  shot.Move(0.1f);
  EXPECT_FALSE(shot.IsMoving());
}

TEST_F(ProjectilesTest, AShooterWaitsOutItsFireRateBeforeShootingAgain) {
  ember::Node& bullet = scene.AddChild("Bullet");
  bullet.SetActive(false);
  ember::Node& tree = scene.AddChild("Tree");
  auto& rater = tree.AddComponent<FireOnTime>();
  rater.time = 1;
  int shots = 0;
  rater.OnShoot.Add(tree, [&] { ++shots; });
  auto& shooter = tree.AddComponent<TreeShootTarget>();
  shooter.projectileObject = bullet;
  engine.Frame(0.1);

  shooter.Shoot(&goal);
  ember::Node* first = shooter.instance.Get();
  ASSERT_NE(first, nullptr);
  // No frame has passed since the first shot, so this call must neither raise OnShoot nor replace
  // the instance.
  shooter.Shoot(&goal);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(shooter.instance.Get(), first);
  // Twelve frames of 0.1 s make 1.2 s, safely past the wait of 1 s.
  for (int i = 0; i < 12; ++i) engine.Frame(0.1);
  EXPECT_TRUE(shooter.CanShoot());
  shooter.Shoot(&goal);
  EXPECT_EQ(shots, 2);
  // A missing target must not fire.
  shooter.Shoot(nullptr);
  EXPECT_EQ(shots, 2);
}

}  // namespace
}  // namespace emberwall
