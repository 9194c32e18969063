/*
 * Checks the index that finds units by position. An enabled unit with a layer joins it, follows
 * its node when a frame runs and leaves when its node is switched off. The last test shows the two
 * steps of a hit: a coarse search by box, then an exact shape test on each candidate.
 */
#include "battle/combat/battlefield_space.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/combat/collision_geometry.h"
#include "combat_fixtures.h"

namespace emberwall::combat_test {
namespace {

class BattlefieldSpaceTest : public CombatTest {
 protected:
  CombatTestEnemy& Spawn(ember::Vec2 at) {
    ember::Node& node = scene.AddChild("Enemy");
    // The node stays inactive until layer and position are set, so the enemy joins the index on
    // activation with both in place.
    node.SetActive(false);
    auto& enemy = node.AddComponent<CombatTestEnemy>();
    enemy.spaceLayers = BattlefieldSpace::kEnemies;
    node.SetPosition(at);
    node.SetActive(true);
    return enemy;
  }
  std::vector<AliveObject*> Near(ember::Vec2 at, float half, std::uint32_t mask = ~0u) {
    std::vector<AliveObject*> found;
    // Box::Around takes the full size, hence twice the half; the default mask has all bits set and
    // so accepts every layer.
    BattlefieldSpace::Ins().Find(ember::Box::Around(at, ember::Vec2(half * 2)), found, mask);
    return found;
  }
};

TEST_F(BattlefieldSpaceTest, EnabledUnitsAreFoundWhereTheyStandAndLeaveWhenDisabled) {
  CombatTestEnemy& a = Spawn({0, 0});
  CombatTestEnemy& b = Spawn({5, 0});
  CombatTestHero& hero = scene.AddChild("Hero").AddComponent<CombatTestHero>();  // no layer: not indexed
  EXPECT_FALSE(hero.InSpace());
  EXPECT_EQ(Near({0, 0}, 1), std::vector<AliveObject*>{&a});
  EXPECT_EQ(Near({2.5f, 0}, 3), (std::vector<AliveObject*>{&a, &b})) << "in the order they joined";
  EXPECT_TRUE(Near({0, 0}, 1, BattlefieldSpace::kHeroes).empty());

  a.GetNode().SetPosition({10, 10});
  engine.Frame(1.0 / 60);
  EXPECT_TRUE(Near({0, 0}, 1).empty()) << "moved with the frame";
  EXPECT_EQ(Near({10, 10}, 1), std::vector<AliveObject*>{&a});

  b.GetNode().SetActive(false);
  EXPECT_TRUE(Near({5, 0}, 1).empty());
  // Only the first enemy is left: the second is switched off and the hero never joined.
  EXPECT_EQ(BattlefieldSpace::Ins().Count(), 1u);
}

TEST_F(BattlefieldSpaceTest, AHitAsksForABoxAndTestsEachUnitFoundExactly) {
  CombatTestEnemy& inside = Spawn({0, 3});
  Spawn({3, 3});   // in the cone's box, outside its opening
  Spawn({0, 20});  // far away
  // The box ends at x = 2.6, yet the unit centred at x = 3 is a candidate, so the search allows
  // for a unit's size and not just its centre.
  std::vector<AliveObject*> candidates = Near({0, 2.5f}, 2.6f);
  EXPECT_EQ(candidates.size(), 2u);
  // The cone opens 20 degrees to each side. The unit at (3, 3) lies at 45 degrees, and its radius
  // of 0.3 adds only about 4 to the 20, so the exact test drops it.
  std::vector<AliveObject*> hit;
  for (AliveObject* unit : candidates)
    if (CollisionGeometry::CircleVsCone(unit->CenterPosition(), 0.3f, {0, 0}, 5, 40, {0, 1}))
      hit.push_back(unit);
  EXPECT_EQ(hit, std::vector<AliveObject*>{&inside});
}

}  // namespace
}  // namespace emberwall::combat_test
