/*
 * Checks movers by feeding them fixed time steps and comparing position, scale and callback counts
 * with values worked out by hand. The throw and point movers are ticked directly, or through a
 * controller when the engine runs a frame. The arc component is driven by calling Move after
 * Launch, and its fixture first wires the callbacks and runs one frame. One node, built anew for
 * each test, carries the motion in every case, so its world position is the main result read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "presentation/movers/arc_movement.h"
#include "presentation/movers/move_to_position_mover.h"
#include "presentation/movers/movement_controller.h"
#include "presentation/movers/parabolic_mover.h"

namespace emberwall {
namespace {

class MoversTest : public ::testing::Test {
 protected:
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& thing = scene.AddChild("Thing");
};

TEST_F(MoversTest, AParabolicThrowArcsScalesAndLandsOnce) {
  struct Case {
    // Half a second is half the flight, so x is 2 of 4. With arc 2 the height there is 2 and the
    // scale is at its peak. With arc 0 the peak of 3 is ignored and the scale is midway between 1
    // and 2, which is 1.5.
    const char* what;
    float duration, arc, start, end, peak;
    float tick;
    ember::Vec2 half_way;  // position after one tick of `tick`
    float half_scale;
  };
  const Case cases[] = {
      {"arc and swelling scale", 1, 2, 1, 1.5f, 2, 0.5f, {2, 2}, 2},
      {"flat: a straight line and a linear scale", 1, 0, 1, 2, 3, 0.5f, {2, 0}, 1.5f},
      {"steady scale is left alone", 1, 2, 1.2f, 1.2f, 1.2f, 0.5f, {2, 2}, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    thing.SetWorldPosition({0, 0});
    int completed = 0;
    ParabolicMover mover(thing, {4, 0}, c.duration, c.arc, [&] { ++completed; }, c.start, c.end, c.peak);
    thing.SetScale({0.7f, 0.7f});  // shows whether a steady scale is touched mid-flight
    mover.Tick(c.tick);
    EXPECT_NEAR(thing.WorldPosition().x, c.half_way.x, 1e-4);
    EXPECT_NEAR(thing.WorldPosition().y, c.half_way.y, 1e-4);
    EXPECT_NEAR(thing.Scale().x, c.half_scale, 1e-4);
    mover.Tick(c.tick);
    // Two ticks of 0.5 fill the duration of 1, so this third one comes after landing and must not
    // call the completion again.
    mover.Tick(c.tick);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(mover.Done());
    EXPECT_NEAR(thing.WorldPosition().x, 4, 1e-5);
    EXPECT_NEAR(thing.Scale().x, c.end, 1e-5);
  }
}

TEST_F(MoversTest, AZeroDurationThrowLandsOnItsFirstTick) {
  int completed = 0;
  ParabolicMover mover(thing, {3, 1}, 0, 3, [&] { ++completed; });
  // Any time at all exceeds a duration of zero, so the throw must land here without dividing its
  // way to a bad position.
  mover.Tick(0.0001f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(thing.WorldPosition(), ember::Vec2(3, 1));
}

TEST_F(MoversTest, AMoverReachesItsPointExactlyAndCallsOnce) {
  int reached = 0;
  MoveToPositionMover mover(thing, 10, {1.05f, 0}, [&] { ++reached; });
  // Speed 10 for 0.1 s covers 1 unit and leaves 0.05. The next tick could cover another full unit,
  // so it has to stop on the point rather than pass it.
  mover.Tick(0.1f);
  EXPECT_NEAR(thing.WorldPosition().x, 1, 1e-5);
  mover.Tick(0.1f);
  mover.Tick(0.1f);
  EXPECT_EQ(thing.WorldPosition(), ember::Vec2(1.05f, 0));
  EXPECT_EQ(reached, 1);
}

TEST_F(MoversTest, ACompletionMayReplaceTheControllersMovement) {
  auto& controller = thing.AddComponent<MovementController>();
  // The controller is the sole owner of this mover, and the callback drops it while its own tick
  // is still running. The mover has to outlive that tick. One frame of 1/30 s is longer than the
  // 0.01 s flight, so this happens in a single frame.
  controller.SetMovement(std::make_shared<ParabolicMover>(thing, ember::Vec2{1, 0}, 0.01f, 1,
                                                          [&] { controller.SetMovement(nullptr); }));
  engine.Frame(1.0 / 30);
  EXPECT_EQ(controller.Movement(), nullptr);
  EXPECT_EQ(thing.WorldPosition(), ember::Vec2(1, 0));
}

class ArcMovementTest : public MoversTest {
 protected:
  ArcMovementTest() {
    // Keys are time and value: no bend at either end and the full bend at half time, which
    // maxHeightY turns into 2 units.
    arc.curve.keys = {{0, 0}, {0.5f, 1}, {1, 0}};
    arc.moveDuration = 1;
    arc.maxHeightX = 0;
    arc.maxHeightY = 2;
    arc.projectileLookAtMoveDir = false;
    arc.OnTriggerTarget = [this] { ++triggered; };
    arc.OnEndFly = [this] { ++ended; };
    thing.SetWorldPosition({9, 9});  // away from the unset target point, which is the origin
    engine.Frame(0.1);               // enabled: idle
  }
  ArcMovement& arc = thing.AddComponent<ArcMovement>();
  int triggered = 0, ended = 0;
};

TEST_F(ArcMovementTest, NeverLaunchedItStaysWhereItIs) {
  thing.SetWorldPosition({5, 5});
  // Five moves add up to 1.25 s, more than the flight time of 1, so a component that wrongly
  // counted itself as flying would have arrived by now.
  for (int i = 0; i < 5; ++i) arc.Move(0.25f);
  EXPECT_EQ(thing.WorldPosition(), ember::Vec2(5, 5));
  EXPECT_EQ(triggered + ended, 0);
}

TEST_F(ArcMovementTest, ItBendsAlongTheCurveAndArrivesOnce) {
  arc.Launch({0, 0}, {4, 0});
  arc.Move(0.5f);
  EXPECT_NEAR(thing.WorldPosition().x, 2, 1e-4);
  EXPECT_NEAR(thing.WorldPosition().y, 2, 1e-4) << "the full bend at half time";
  arc.Move(0.5f);
  EXPECT_EQ(ended, 1);
  // Moves after the arrival must not raise the trigger again.
  for (int i = 0; i < 3; ++i) arc.Move(0.5f);
  EXPECT_EQ(triggered, 1);
  arc.Launch({0, 0}, {4, 0});  // a new flight re-arms both calls
  for (int i = 0; i < 4; ++i) arc.Move(0.5f);
  EXPECT_EQ(triggered, 2);
  EXPECT_EQ(ended, 2);
}

TEST_F(ArcMovementTest, ItFollowsAMovingTarget) {
  ember::Node& cell = scene.AddChild("Cell");
  cell.SetWorldPosition({4, 0});
  arc.Launch({0, 0}, cell);
  arc.Move(0.5f);
  cell.SetWorldPosition({4, 4});
  // At 0.75 s the straight path to the new target gives (3, 3). The curve is halfway down from 1
  // to 0, so it adds half of 2 to y, making 4.
  arc.Move(0.25f);
  EXPECT_NEAR(thing.WorldPosition().x, 3, 1e-4);
  EXPECT_NEAR(thing.WorldPosition().y, 3 + 1, 1e-4)
      << "three quarters to the target's new place, half the bend";
  arc.Move(0.25f);
  arc.Move(0.1f);
  EXPECT_EQ(triggered, 1);
}

TEST_F(ArcMovementTest, DurationFactorsAreClampedAndCompound) {
  // Each factor multiplies the current duration after being held between 1 and 2: 1 times 2 is 2,
  // then 0.5 counts as 1 and leaves 2, then 1.5 gives 3.
  arc.SetDuration(3);
  EXPECT_FLOAT_EQ(arc.MoveMoveDuration(), 2);
  arc.SetDuration(0.5f);
  EXPECT_FLOAT_EQ(arc.MoveMoveDuration(), 2);
  arc.SetDuration(1.5f);
  EXPECT_FLOAT_EQ(arc.MoveMoveDuration(), 3);
}

}  // namespace
}  // namespace emberwall
