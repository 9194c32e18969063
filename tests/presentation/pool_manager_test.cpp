/*
 * Exercises the pool manager through its whole cycle: a spawn takes a held copy or makes one, a
 * release switches it off and holds it for reuse, and a clean-up destroys held and handed-out
 * copies alike. Pools are keyed by component type together with template name, so most checks
 * build a key and read the active and inactive counts under it. Small components defined here
 * record their enable calls or spawn from inside them. The fixture gives the manager a template
 * source for path-based spawns and takes it away at the end.
 */
#include "presentation/pools/pool_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Remembers where it stood when it was switched on, and how often that happened.
class Bolt : public ember::Component {
 public:
  int enables = 0;
  // Captured inside the enable hook, so it shows whether placing happens before or after switching
  // on.
  ember::Vec2 seen_at;
  int damage = 0;  // what a life changes; a new life must not inherit it

 protected:
  void OnEnable() override {
    ++enables;
    seen_at = GetNode().WorldPosition();
  }
  DESCRIBE(Bolt, ember::Component, damage)
};
// The base and its subclass below let a test spawn under one type and release or look up under the
// other.
class Delivery : public ember::Component {
  DESCRIBE(Delivery, ember::Component)
};
class ExplosionDelivery final : public Delivery {
  DESCRIBE(ExplosionDelivery, Delivery)
};
// Fires a bolt from its enable hook, as a delivery that throws sparks as it appears.
class SparkingDelivery final : public ember::Component {
 public:
  PoolEntry sparks;
  Bolt* fired = nullptr;

 protected:
  void OnEnable() override {
    // This runs inside the outer Spawn call, so the manager is entered a second time before the
    // first call has returned. An empty entry is skipped, so the component can wake without
    // sparks.
    if (sparks.HasTemplate()) fired = PoolManager::Ins().Spawn<Bolt>(sparks, {5, 5});
  }
  DESCRIBE(SparkingDelivery, ember::Component, sparks)
};

class PoolManagerTest : public ::testing::Test {
 protected:
  PoolManagerTest() {
    // Templates stay switched off so that their own enable hooks do not run. A copy then wakes for
    // the first time when it is handed out, which is what the enable counts rely on.
    bolt_template.SetActive(false);
    bolt_template.AddComponent<Bolt>();
    blast_template.SetActive(false);
    blast_template.AddComponent<ExplosionDelivery>();
    templates.AddSource("Fx/Spark", R"(<Node id="Spark" with="Bolt"/>)");
    PoolManager::SetTemplates(&templates);
  }
  // The manager's template source is static and points at a member of this fixture, so it is
  // cleared here, before that member is destroyed.
  ~PoolManagerTest() override { PoolManager::SetTemplates(nullptr); }
  void EndFrame() { engine.Frame(1.0 / 60); }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& bolt_template = scene.AddChild("Bolt");
  ember::Node& blast_template = scene.AddChild("Blast");
  ember::Templates templates{"unused"};
  PoolManager& pools = scene.AddChild("Pools").AddComponent<PoolManager>();
  // Built before the constructor body adds the Bolt component, so the entry refers to the node and
  // the component has to be found later, at spawn time.
  PoolEntry bolts{bolt_template};
};

TEST_F(PoolManagerTest, AReleasedObjectComesBackAsNewAtTheAskedPlace) {
  Bolt* first = pools.Spawn<Bolt>(bolts, {1, 2}, 90);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Bolt") << "an instance keeps its template's name";
  EXPECT_TRUE(first->GetNode().ActiveInHierarchy());
  EXPECT_EQ(first->GetNode().WorldPosition(), (ember::Vec2{1, 2}));
  EXPECT_EQ(first->GetNode().Rotation(), 90);
  EXPECT_EQ(first->enables, 1) << "a new copy wakes once, when handed out";
  EXPECT_EQ(first->seen_at, (ember::Vec2{0, 0})) << "switched on before it is placed";
  first->damage = 7;

  pools.Release(first);
  pools.Release(first);  // a second release must not store it twice
  // The key joins the component type with the template's name, not the name of any node path.
  const std::string key = PoolManager::GetKey<Bolt>("Bolt");
  EXPECT_FALSE(first->GetNode().ActiveSelf());
  EXPECT_EQ(pools.CountInactive(key), 1);

  Bolt* again = pools.Spawn<Bolt>(bolts, {3, 4});
  EXPECT_EQ(again, first);
  // Reuse goes through the enable hook again: one call from the first life and one from this.
  EXPECT_EQ(again->enables, 2);
  EXPECT_EQ(again->GetNode().WorldPosition(), (ember::Vec2{3, 4}));
  EXPECT_EQ(pools.CountInactive(key), 0);
  EXPECT_EQ(pools.CountActive(key), 1);
  // The first bolt is still out at this point, so answering it again would give two callers the
  // same object.
  EXPECT_NE(pools.Spawn<Bolt>(bolts, {0, 0}), first) << "the pool is empty, so a new copy";
}

TEST_F(PoolManagerTest, KeepsAtMostMaxSizeAndSkipsCopiesDestroyedWhileHeld) {
  // The limit applies to held copies, not to those handed out: all three spawns succeed, but the
  // third release finds two already held.
  bolts.maxSize = 2;
  std::vector<Bolt*> out;
  for (int i = 0; i < 3; ++i) out.push_back(pools.Spawn<Bolt>(bolts, {0, 0}));
  for (Bolt* bolt : out) pools.Release(bolt);
  EndFrame();
  const std::string key = PoolManager::GetKey<Bolt>("Bolt");
  EXPECT_EQ(pools.CountInactive(key), 2);

  // Both held copies die with their parent's subtree; the next spawn still answers a live one.
  for (std::size_t i = 0; i < pools.GetNode().ChildCount(); ++i) {
    ember::Node& child = pools.GetNode().Child(i);
    // Held copies sit under the manager's node and keep the template's name, which is how they are
    // found here. Destroying them behind the manager's back leaves its pool with dead entries that
    // the next spawn has to step over.
    if (child.Name() == "Bolt") child.Destroy();
  }
  EndFrame();
  Bolt* fresh = pools.Spawn<Bolt>(bolts, {0, 0});
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->GetNode().ActiveInHierarchy());
}

TEST_F(PoolManagerTest, BadTemplatesAndUnknownObjectsAreLoggedAndAnsweredWithNone) {
  // Collects the reports so they can be counted. Five are expected below: a template without the
  // asked type, an empty entry, an unknown path, a type with no scene entry, and a null type to
  // release.
  ember::testing::ExpectReports reports;
  PoolEntry blasts{blast_template};
  EXPECT_EQ(pools.Spawn<Bolt>(blasts, {0, 0}), nullptr);
  EXPECT_FALSE(pools.HasPool(PoolManager::GetKey<Bolt>("Blast"))) << "the next spawn tries again";
  EXPECT_EQ(pools.Spawn<Bolt>(PoolEntry{}, {0, 0}), nullptr);
  EXPECT_EQ(pools.Spawn<Bolt>("Fx/Nothing", {0, 0}, 0, 1, 5), nullptr);
  EXPECT_EQ(pools.Spawn<Bolt>({0, 0}), nullptr) << "no scene entry";
  pools.ReleaseAllOfType(nullptr);
  ASSERT_EQ(reports.Count(), 5u);
  EXPECT_NE(reports.Reports()[0].find("does not contain Bolt on its root"), std::string::npos)
      << reports.Reports()[0];

  // Released without ever being spawned: no pool knows it, so it is destroyed rather than left about.
  ember::Node& stray = scene.AddChild("Stray");
  Bolt& stray_bolt = stray.AddComponent<Bolt>();
  // A release of an object with no pool still takes charge of it, so a caller must not go on using
  // the pointer.
  pools.Release(&stray_bolt);
  EXPECT_TRUE(stray.IsDestroying());
}

TEST_F(PoolManagerTest, OneTemplateUnderTwoTypesMakesTwoPoolsAndABaseTypeReleaseFindsItsPool) {
  PoolEntry blasts{blast_template};
  auto* as_derived = pools.Spawn<ExplosionDelivery>(blasts, {0, 0});
  ASSERT_NE(as_derived, nullptr);
  // Released through its base, whose key has no pool: the handed-out record finds the pool it came from.
  pools.Release<Delivery>(as_derived);
  pools.Release<Delivery>(as_derived);  // again: it is held already, and stays whole
  EXPECT_EQ(pools.CountInactive(PoolManager::GetKey<ExplosionDelivery>("Blast")), 1);
  EXPECT_FALSE(as_derived->IsDestroying());

  // The held copy would satisfy this request by type, since it is a Delivery too, but reuse goes
  // by key, so a separate copy is made and the held count stays at 1.
  auto* as_base = pools.Spawn<Delivery>(blasts, {0, 0});
  ASSERT_NE(as_base, nullptr);
  EXPECT_NE(as_base, static_cast<Delivery*>(as_derived)) << "another key, another pool";
  EXPECT_EQ(pools.CountInactive(PoolManager::GetKey<ExplosionDelivery>("Blast")), 1);
  EXPECT_EQ(pools.CountActive(PoolManager::GetKey<Delivery>("Blast")), 1u);
}

// A spawn inside a spawn (an enable hook) must leave each object under its own key.
TEST_F(PoolManagerTest, AnObjectThatSpawnsAsItWakesKeepsItsOwnPool) {
  ember::Node& sparking_template = scene.AddChild("Sparking");
  sparking_template.SetActive(false);
  sparking_template.AddComponent<SparkingDelivery>().sparks = PoolEntry("Fx/Spark");
  // The outer spawn wakes the delivery, whose hook spawns a bolt before the delivery has been
  // recorded. Any key or pool kept in shared state across that hook would now be the bolt's, and
  // the delivery would be filed wrongly.
  auto* delivery = pools.Spawn<SparkingDelivery>(PoolEntry{sparking_template}, {0, 0});
  ASSERT_NE(delivery, nullptr);
  ASSERT_NE(delivery->fired, nullptr);
  const std::string own = PoolManager::GetKey<SparkingDelivery>("Sparking");
  // The name part comes from the template's node id, Spark, and not from its path Fx/Spark.
  const std::string bolt = PoolManager::GetKey<Bolt>("Spark");
  EXPECT_EQ(pools.CountActive(own), 1u);
  EXPECT_EQ(pools.CountActive(bolt), 1u);
  pools.Release<ember::Component>(delivery);  // through a base: found by what it was handed out under
  pools.Release(delivery->fired);
  EXPECT_EQ(pools.CountInactive(own), 1);
  EXPECT_EQ(pools.CountInactive(bolt), 1);
  EXPECT_EQ(pools.CountActive(own) + pools.CountActive(bolt), 0u);
}

TEST_F(PoolManagerTest, ReleaseAllOfTypeTakesSubclassesAndCleanUpLeavesNothing) {
  PoolEntry blasts{blast_template};
  auto* blast = pools.Spawn<ExplosionDelivery>(blasts, {0, 0});
  Bolt* bolt = pools.Spawn<Bolt>(bolts, {0, 0});
  // Matching here follows inheritance, unlike a spawn by type: the explosion is taken back as a
  // Delivery while the bolt stays out.
  pools.ReleaseAllOfType<Delivery>();
  EXPECT_FALSE(blast->GetNode().ActiveSelf());
  EXPECT_TRUE(bolt->GetNode().ActiveSelf());

  // Raw pointers would dangle after the clean-up, so these references are used to ask whether each
  // object survived. One object is out and the other is held, which covers both cases.
  ember::Ref<Bolt> handed_out = bolt;
  ember::Ref<ExplosionDelivery> held = blast;
  pools.CleanUp();
  EndFrame();
  EXPECT_FALSE(handed_out.Alive());
  EXPECT_FALSE(held.Alive());
  EXPECT_FALSE(pools.HasPool(PoolManager::GetKey<Bolt>("Bolt")));
  EXPECT_NE(pools.Spawn<Bolt>(bolts, {0, 0}), nullptr) << "built anew";
}

TEST_F(PoolManagerTest, SceneEntriesAndTemplatePathsSpawnByType) {
  ember::Node& node = scene.AddChild("Pools");
  // The node is off while the entries are filled in, so the manager finds them when it is switched
  // on and builds its pools from them.
  node.SetActive(false);
  auto& scene_pools = node.AddComponent<PoolManager>();
  scene_pools.prefabEntries = {PoolEntry{blast_template}, PoolEntry{std::string("Fx/Spark")}};
  node.SetActive(true);
  EXPECT_TRUE(scene_pools.HasPool(PoolManager::GetKey<ExplosionDelivery>("Blast"))) << "built at creation";
  EXPECT_TRUE(scene_pools.HasPool(PoolManager::GetKey<Bolt>("Spark")));
  EXPECT_NE(scene_pools.Spawn<Bolt>({0, 0}), nullptr);
  {
    ember::testing::ExpectReports reports;
    // The Blast entry holds an ExplosionDelivery, and a spawn by type wants the exact type, so
    // nothing is answered and a report is made.
    EXPECT_EQ(scene_pools.Spawn<Delivery>({0, 0}), nullptr) << "a subclass does not match";
  }
  Bolt* spark = scene_pools.Spawn<Bolt>("Fx/Spark", {5, 0}, 0, 1, 5);
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->Name(), "Spark");
}

}  // namespace
}  // namespace emberwall
