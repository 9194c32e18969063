/*
 * Follows one summon trail from Setup to its end. The arc mover carries the node to the target,
 * the callback fires once and the sprite is hidden, and the node stays active for a while before
 * it leaves. Frames are stepped by hand to look on both sides of each of these moments.
 */
#include "presentation/fx/in_game_fx_summon_trail.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/movers/arc_movement.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

TEST(InGameFxSummonTrailTest, ItFliesHighToTheCellCallsOnceAndLeavesAfterHalfASecond) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  scene.AddChild("PoolManager").AddComponent<PoolManager>();  // the run's pools, which the trail returns to
  ember::Node& node = scene.AddChild("Trail");
  auto& arc = node.AddComponent<ArcMovement>();
  arc.curve.keys = {{0, 0}, {0.5f, 1}, {1, 0}};
  arc.moveDuration = 0.5f;
  arc.projectileLookAtMoveDir = false;
  auto& sprite = node.AddComponent<ember::scene::SpriteRenderer>();
  auto& fx = node.AddComponent<InGameFxSummonTrail>();
  fx.arcMovement = arc;
  fx.sprRen = sprite;
  engine.Frame(0.05);

  int reached = 0;
  fx.Setup({0, 0}, {4, 0}, [&] { ++reached; });
  EXPECT_GE(arc.maxHeightY, 12);
  EXPECT_LT(arc.maxHeightY, 18);
  float highest = 0;
  // The flight of 0.5 seconds takes ten frames of 0.05; two more leave room for rounding.
  for (int i = 0; i < 12 && !reached; ++i) {
    engine.Frame(0.05);
    highest = std::max(highest, node.WorldPosition().y);
  }
  EXPECT_EQ(reached, 1);
  // The lowest bend is 12, but frames may fall on either side of the peak, so 11 is enough.
  EXPECT_GE(highest, 11.f) << "the bend is a whole number from 12 to 17 at the curve's peak";
  EXPECT_FALSE(sprite.Enabled());
  engine.Frame(0.3);
  EXPECT_TRUE(node.ActiveInHierarchy()) << "the trail fades on for half a second";
  // A Ref can be tested after its node is destroyed, which the plain reference `node` can't. The
  // 0.3 seconds above and 0.4 below pass the half second.
  ember::Ref<ember::Node> trail = &node;  // with no pool to go back to, the trail is destroyed
  for (int i = 0; i < 4; ++i) engine.Frame(0.1);
  EXPECT_FALSE(trail && trail->ActiveInHierarchy() && !trail->IsDestroying());
  EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace emberwall
