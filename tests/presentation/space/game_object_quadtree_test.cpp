// The spatial index's items: registration with a root that is or is not ready yet, one entry however often
// an item initialises, leaving on disable, moves that reach the index only when the bounds change, and
// queries by box.
#include "presentation/space/game_object_quadtree.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "presentation/space/game_object_quadtree_root.h"

namespace emberwall {
namespace {

// An enemy-like item: a box of half-size `half` around its node.
class Walker : public GameObjectQuadtree {
 public:
  float half = 0.5f;
  ember::Box GetBounds() const override { return ember::Box::Around(WorldPosition(), {2 * half, 2 * half}); }
  DESCRIBE(Walker, GameObjectQuadtree)
};

// Counts what items tell it.
class CountingRoot : public GameObjectQuadtreeRoot {
 public:
  int updates = 0;
  int forced = 0;
  void Update(GameObjectQuadtree& item, bool force, bool had) override {
    ++updates;
    forced += force ? 1 : 0;
    GameObjectQuadtreeRoot::Update(item, force, had);
  }

 protected:
  using GameObjectQuadtreeRoot::Update;
  DESCRIBE(CountingRoot, GameObjectQuadtreeRoot)
};

struct QuadtreeTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& field = MakeField();
  CountingRoot& root = field.AddComponent<CountingRoot>();

  ember::Node& MakeField() {
    ember::Node& node = scene.AddChild("Field");
    node.SetActive(false);
    return node;
  }
  Walker& AddWalker(ember::Node& parent, ember::Vec2 at, const char* name = "Walker") {
    ember::Node& node = parent.AddChild(name);
    node.SetPosition(at);
    return node.AddComponent<Walker>();
  }
  std::vector<GameObjectQuadtree*> Near(ember::Vec2 at, float half) const {
    return root.Find(ember::Box::Around(at, {2 * half, 2 * half}));
  }
  void Frame() { engine.Frame(1.0 / 60); }
};

TEST_F(QuadtreeTest, ItemsJoinAReadyRootOrWaitForItsAnnouncement) {
  Walker& below = AddWalker(field, {3, 3}, "Below");
  Walker& elsewhere = AddWalker(scene, {-3, 3}, "Elsewhere");
  EXPECT_TRUE(elsewhere.ItemInitialized);
  EXPECT_EQ(elsewhere.Root(), nullptr) << "no root yet";

  field.SetActive(true);  // the root builds its index and tells the items below it
  EXPECT_EQ(QuadtreeHelper::Root(), &root);
  EXPECT_TRUE(root.Contains(below));
  EXPECT_FALSE(root.Contains(elsewhere)) << "not told: it is not below the root";
  Frame();  // both items start, which initialises them again
  EXPECT_EQ(root.Count(), 1u) << "a second Init keeps one entry";

  elsewhere.EnableObject(false);
  elsewhere.EnableObject(false);  // twice is harmless
  elsewhere.EnableObject(true);
  EXPECT_TRUE(root.Contains(elsewhere)) << "re-enabled once the root is ready";
  EXPECT_EQ(root.GetAllItems().size(), 2u);
  below.EnableObject(false);
  EXPECT_FALSE(root.Contains(below));
  EXPECT_EQ(below.ParentNode(), nullptr);
  EXPECT_EQ(root.Count(), 1u);
}

TEST_F(QuadtreeTest, AStandingUnitNeverCallsTheIndexAndAMovingOneIsFoundWhereItIs) {
  field.SetActive(true);
  Walker& walker = AddWalker(field, {0, 10});
  GameObjectQuadtree& hero = field.AddChild("Hero").AddComponent<GameObjectQuadtree>();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(root.updates, 0) << "nothing moved";

  walker.GetNode().SetPosition({0, 10.2f});
  Frame();
  EXPECT_EQ(root.updates, 1);
  EXPECT_EQ(root.forced, 0) << "still inside the box of its last placement";
  walker.GetNode().SetPosition({0, 4});
  Frame();
  EXPECT_EQ(root.forced, 1) << "it left that box";
  EXPECT_TRUE(Near({0, 10}, 1).empty());
  EXPECT_EQ(Near({0, 4.8f}, 0.5f), std::vector<GameObjectQuadtree*>{&walker}) << "touching edges count";

  // A box around the origin holds the heroes too; combat code drops them by class.
  const auto at_origin = Near({0, 0}, 5);
  EXPECT_EQ(at_origin.size(), 2u);
  EXPECT_NE(std::find(at_origin.begin(), at_origin.end(), &hero), at_origin.end());
}

TEST_F(QuadtreeTest, AnItemThatMovedOutsideAnIndexJoinsWhereItStandsAndStandingTellsNothing) {
  root.SetEnabled(false);
  field.SetActive(true);
  Walker& walker = AddWalker(field, {0, 10});
  Frame();
  ASSERT_EQ(walker.ParentNode(), nullptr) << "no root is ready yet";
  walker.GetNode().SetPosition({0, 4});
  Frame();
  root.SetEnabled(true);  // the root builds its index and tells the items below it
  EXPECT_TRUE(Near({0, 10}, 1).empty());
  EXPECT_EQ(Near({0, 4}, 1), std::vector<GameObjectQuadtree*>{&walker});
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(root.updates, 0) << "it has not moved since it was placed";
  walker.GetNode().SetPosition({0, 4.2f});
  Frame();
  EXPECT_EQ(root.updates, 1);
  EXPECT_EQ(root.forced, 0) << "still inside the box it joined in";
}

TEST_F(QuadtreeTest, ADisabledRootLetsGoOfItsItems) {
  field.SetActive(true);
  Walker& walker = AddWalker(scene, {1, 1});
  ASSERT_TRUE(root.Contains(walker));
  field.SetActive(false);
  EXPECT_EQ(root.Count(), 0u);
  EXPECT_FALSE(root.Initialized());
  EXPECT_EQ(walker.ParentNode(), nullptr) << "no dangling node once the root is gone";
  walker.EnableObject(false);
  walker.EnableObject(true);
  EXPECT_EQ(root.Count(), 0u) << "a switched-off root takes nothing";
  Frame();
  walker.GetNode().SetPosition({2, 2});
  Frame();  // a move with no node tells nobody
  field.SetActive(true);
  EXPECT_FALSE(root.Contains(walker)) << "not below the root: it joins when next switched on";
  walker.EnableObject(false);
  walker.EnableObject(true);
  EXPECT_TRUE(root.Contains(walker));
}

}  // namespace
}  // namespace emberwall
