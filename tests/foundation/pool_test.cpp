/*
 * Checks a pool that hands out copies of a node, a countdown component that repeats, and actions
 * that run once after a delay. Taking a copy from the pool does not reserve it: it counts as in
 * use once it is active in the hierarchy, so a test that wants two different copies switches the
 * first one on before asking again. Time moves by engine.Frame, which is also when spares are made
 * and destroyed nodes go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/countdown.h"
#include "foundation/object_pool.h"

namespace emberwall {
namespace {

// Carries no behaviour: it gives pooled copies a component to be asked for by type, and delayed
// actions an owner.
class Spark : public ember::Component {
  DESCRIBE(Spark, ember::Component)
};

class Pools : public ::testing::Test {
 protected:
  Pools() {
    // The factory stands where a template would: it builds under the parent the pool passes in,
    // and the name given after it becomes part of the container's name.
    pool.SetFactory(
        [this](ember::Node& parent) -> ember::Node& {
          // Counts copies made, not hand-outs, so an unchanged count shows that a copy was reused.
          ++made;
          ember::Node& copy = parent.AddChild("Spark");
          copy.AddComponent<Spark>();
          copy.SetActive(false);  // as a template kept switched off
          return copy;
        },
        "Spark");
  }
  // Members are built in this order: the scene needs the engine, and the pool needs the scene.
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  GameObjectPoolController& pool = scene.AddChild("Pool").AddComponent<GameObjectPoolController>();
  int made = 0;
};

TEST_F(Pools, CopiesAreReusedOnlyOnceSwitchedOffAndCountTheirLives) {
  ember::Node& first = pool.GetObjectFromPool();
  EXPECT_EQ(&pool.GetObjectFromPool(), &first) << "not switched on yet, so still free";
  // The life number is kept to compare later: putting the copy back ends that life, and the next
  // CountLives answers one more.
  std::uint32_t life = first.GetComponent<PooledObject>()->CountLives();
  first.SetActive(true);
  ember::Node& second = pool.GetObjectFromPool();
  EXPECT_NE(&second, &first);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(first.Parent(), second.Parent()) << "copies share one container";
  EXPECT_EQ(first.Parent()->Name(), "[Pool]_Spark_" + std::to_string(pool.Id().index));

  second.SetActive(true);
  pool.PutObjectToPool(first);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_FALSE(first.GetComponent<PooledObject>()->IsLife(life));
  EXPECT_EQ(&pool.GetObjectFromPool(), &first);
  first.SetActive(true);
  EXPECT_EQ(first.GetComponent<PooledObject>()->CountLives(), life + 1)
      << "a holder of the old life can tell";
  EXPECT_TRUE(pool.GetObjectFromPool<Spark>() != nullptr);
}

// However a copy comes to be switched off (by itself, by its container, put back) or destroyed, the next
// hand-out is still the first free copy of the list.
TEST_F(Pools, HandsOutTheFirstFreeCopyHoweverItWasFreed) {
  std::vector<ember::Node*> copies;
  for (int i = 0; i < 6; ++i) {
    copies.push_back(&pool.GetObjectFromPool());
    // Without this switch-on the loop would get the same free copy six times.
    copies.back()->SetActive(true);
  }
  // Copy 4 is freed before copy 2, yet 2 comes out first: list order decides, not the order of
  // freeing.
  copies[4]->SetActive(false);
  copies[2]->SetActive(false);
  EXPECT_EQ(&pool.GetObjectFromPool(), copies[2]);
  copies[2]->SetActive(true);
  EXPECT_EQ(&pool.GetObjectFromPool(), copies[4]);
  copies[4]->SetActive(true);
  // Copy 1 stands before copy 3 in the list, but a copy being destroyed is passed over.
  copies[1]->Destroy();
  pool.PutObjectToPool(*copies[3]);
  EXPECT_EQ(&pool.GetObjectFromPool(), copies[3]);
  copies[3]->SetActive(true);
  ember::Node& container = *copies[0]->Parent();
  container.SetActive(false);
  EXPECT_EQ(&pool.GetObjectFromPool(), copies[0]) << "switched on, but not in the hierarchy";
  container.SetActive(true);
  EXPECT_EQ(made, 6);
  ember::Node& fresh = pool.GetObjectFromPool();
  EXPECT_EQ(made, 7) << "every copy in use, or going";
  EXPECT_EQ(std::find(copies.begin(), copies.end(), &fresh), copies.end());
}

// Spares are made a few a frame until enough are free, so a burst takes copies made before it; whatever
// frees or takes a copy (a hand-out switched on, a copy switched off, destroyed or cleared) counts.
TEST_F(Pools, SpareCopiesAreMadeAheadOfABurst) {
  pool.spare = 6;
  engine.Frame(0.016);
  EXPECT_EQ(made, 4) << "no more than four a frame";
  engine.Frame(0.016);
  EXPECT_EQ(made, 6);
  std::vector<ember::Node*> burst;
  for (int i = 0; i < 6; ++i) {
    burst.push_back(&pool.GetObjectFromPool());
    burst.back()->SetActive(true);
  }
  EXPECT_EQ(made, 6) << "the burst took the spares";
  engine.Frame(0.016);
  engine.Frame(0.016);
  EXPECT_EQ(made, 12) << "and they are made again after it";
  engine.Frame(0.016);
  EXPECT_EQ(made, 12) << "six are free";

  burst[0]->SetActive(false);
  engine.Frame(0.016);
  EXPECT_EQ(made, 12) << "seven free are more than enough";
  ember::Node& taken = pool.GetObjectFromPool();
  EXPECT_EQ(&taken, burst[0]) << "still the first free copy of the list";
  taken.SetActive(true);
  // This spare is destroyed without having been switched on. The shortfall is made good on the
  // second frame, with one copy: 12 + 1 = 13.
  pool.GetObjectFromPool().Destroy();
  engine.Frame(0.016);
  EXPECT_EQ(made, 12) << "one going, one taken: five free until the end of that frame";
  engine.Frame(0.016);
  EXPECT_EQ(made, 13);

  // Clearing empties the list, so the two frames make 4 + 2 new spares on top of the 13.
  pool.ClearAllObjectInPool();
  engine.Frame(0.016);
  engine.Frame(0.016);
  EXPECT_EQ(made, 19) << "the cleared copies' going counts for nothing";
  EXPECT_EQ(pool.ObjectList().size(), 6u);
}

TEST_F(Pools, AdoptingDisablingAndClearing) {
  ember::Node& stranger = scene.AddChild("Stranger");
  // The pool did not make this node; putting it back adds it to the list, free to be handed out.
  pool.PutObjectToPool(stranger);
  EXPECT_EQ(pool.ObjectList().size(), 1u);
  EXPECT_EQ(&pool.GetObjectFromPool(), &stranger);
  stranger.SetActive(true);
  pool.DisableAllObjectInPool();
  EXPECT_FALSE(stranger.ActiveSelf());
  // A Ref turns false once its node is gone, so it can be tested after the frame, when the plain
  // reference could not be used.
  ember::Ref<ember::Node> kept = &stranger;
  pool.ClearAllObjectInPool();
  engine.Frame(0.016);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(pool.ObjectList().empty());
}

TEST(PoolTemplates, CopiesOfATemplateAreClonesWithItsFields) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& prefab = scene.AddChild("Timer");
  prefab.AddComponent<ActionByCountDown>().delayToAction = 2.5f;
  prefab.SetActive(false);
  GameObjectPoolController& pool = scene.AddChild("Pool").AddComponent<GameObjectPoolController>();
  pool.SetPrefab(prefab);
  ember::Node& copy = pool.GetObjectFromPool();
  EXPECT_NE(&copy, &prefab);
  EXPECT_FLOAT_EQ(copy.GetComponent<ActionByCountDown>()->delayToAction, 2.5f);
  EXPECT_FALSE(copy.ActiveSelf()) << "as its template";
  EXPECT_EQ(copy.Parent()->Name(), "[Pool]_Timer_" + std::to_string(pool.PrefabInstanceId()));
}

TEST(ActionByCountDown, RunsOnTheFrameAfterTheCountEnds) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ActionByCountDown& countdown = scene.AddChild("Timer").AddComponent<ActionByCountDown>();
  int runs = 0;
  countdown.OnEndCountDownAction = [&] { ++runs; };
  // 0.5 and 0.25 are exact in binary, so two active frames take the count to exactly 0, and a
  // third is needed to run the action.
  countdown.delayToAction = 0.5f;
  countdown.ResetCountDown();
  engine.Frame(0.25);
  EXPECT_EQ(runs, 0) << "idle until active";
  countdown.EnableCountDown(true);
  engine.Frame(0.25);
  engine.Frame(0.25);
  EXPECT_EQ(runs, 0) << "the count reached exactly 0 on this frame";
  engine.Frame(0.25);
  EXPECT_EQ(runs, 1);
  countdown.ActionImmediately();
  engine.Frame(0.016);
  EXPECT_EQ(runs, 2);
  EXPECT_FLOAT_EQ(countdown.DelayCounter(), 0.5f) << "then the count restarts";
  countdown.GetNode().SetActive(false);
  countdown.GetNode().SetActive(true);
  EXPECT_FLOAT_EQ(countdown.DelayCounter(), 0.5f);
}

TEST(DelayedAction, RunsOnceAfterItsDelayAndNotOnceSwitchedOff) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ember::Component& owner = scene.AddChild("Owner").AddComponent<Spark>();
  ember::Component& other = scene.AddChild("Other").AddComponent<Spark>();
  int runs = 0, stopped = 0;
  DelayedAction::ActionWithDelay(owner, 0.3f, [&] { ++runs; });
  DelayedAction::ActionWithDelay(other, 0.3f, [&] { ++stopped; });
  // An empty action is accepted, and the frames that pass its due time go on without failing.
  DelayedAction::ActionWithDelay(owner, 0.1f, nullptr);
  engine.Frame(0.2);
  EXPECT_EQ(runs, 0);
  // Switched off at 0.2 s, before the 0.3 s are up; switching it on again later does not bring the
  // action back.
  other.GetNode().SetActive(false);
  for (int i = 0; i < 5; ++i) engine.Frame(0.2);
  EXPECT_EQ(runs, 1);
  other.GetNode().SetActive(true);
  engine.Frame(0.2);
  EXPECT_EQ(stopped, 0);
}

}  // namespace
}  // namespace emberwall
