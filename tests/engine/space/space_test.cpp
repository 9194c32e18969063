/*
 * Tests how colliders follow their nodes, answer overlap and pick queries, and tell each other of
 * trigger contacts. Most tests build a World, place colliders in it by name and either query the
 * Space directly or advance the engine by fixed steps. Contacts are recorded by Listener
 * components as lines in one shared journal, so a single comparison checks who was told, of what
 * and in which order. Queries see a node's new place only after a step or a call to Sync, so tests
 * that move something do one of these first.
 */
#include "engine/space/space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/space/collider.h"
#include "support/reports.h"

namespace ember {
namespace {

using Journal = std::vector<std::string>;

// Hears its node's contacts and writes them down as "enter Other".
class Listener : public Component, public TriggerListener {
 public:
  // The journal is borrowed and must outlive this component, teardown included.
  explicit Listener(Journal* journal) : journal_(journal) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  // Runs inside the enter callback, which lets a test change the scene while contacts are still
  // being told.
  std::function<void(Collider&)> on_enter;

 private:
  void Note(const char* what, Collider& other) {
    // Written before on_enter runs, so whatever that call sets off comes later in the journal.
    journal_->push_back(GetNode().Name() + " " + what + " " + other.GetNode().Name());
    if (std::string(what) == "enter" && on_enter) on_enter(other);
  }
  Journal* journal_;
};

// One engine with one scene and the shorthand the tests share. References returned by Add and
// Listen belong to the engine's nodes and end with them.
struct World {
  Journal journal;  // before the engine: teardown still reports exits into it
  Engine engine;
  Node& scene = engine.CreateScene("Scene");

  template <typename C = BoxCollider>
  C& Add(const std::string& name, Vec2 at, bool trigger = false) {
    Node& node = scene.AddChild(name);
    node.SetPosition(at);
    C& collider = node.AddComponent<C>();
    collider.trigger = trigger;
    return collider;
  }
  // The listener goes on the collider's own node, as it hears only the contacts of that node.
  Listener& Listen(Collider& collider) { return collider.GetNode().AddComponent<Listener>(&journal); }
  // One frame of exactly one fixed step, so each call is one round of contacts.
  void Step() { engine.Frame(FrameTime::kFixedStep); }
  std::vector<std::string> Names(const std::vector<Ref<Collider>>& found) {
    std::vector<std::string> names;
    // Follows each reference unchecked, so call it while the colliders still exist.
    for (const Ref<Collider>& c : found) names.push_back(c->GetNode().Name());
    return names;
  }
};

TEST(Space, AShapeFollowsItsNodesScaleAlongEachAxisWhetherTurnedMirroredOrFlat) {
  struct Case {
    Vec2 scale;
    float degrees;
    float box_half_x, box_half_y;  // a 2 x 4 box at the origin
    float radius;                  // a circle of radius 1: the larger axis
  };
  // With scale (2, 3) the half sizes 1 and 2 become 2 and 6, and the circle takes the larger
  // factor, 3. Mirroring counts by its size alone: -2 and 0.5 give 2 and 1, and a radius of 2.
  const Case cases[] = {
      {{1, 1}, 0, 1, 2, 1},  {{2, 3}, 0, 2, 6, 3}, {{-2, 0.5f}, 0, 2, 1, 2},  // mirrored
      {{0, 3}, 0, 0, 6, 3},                                                   // flattened to a line
      {{2, 3}, 90, 2, 6, 3},  // turning is not followed, the axes keep their lengths
      {{2, 2}, 30, 2, 4, 2},
  };
  for (const Case& c : cases) {
    World w;
    auto& box = w.Add<BoxCollider>("box", {0, 0});
    box.size = {2, 4};
    auto& circle = w.Add<CircleCollider>("circle", {0, 0});
    circle.radius = 1;
    for (Collider* collider : {static_cast<Collider*>(&box), static_cast<Collider*>(&circle)}) {
      collider->GetNode().SetScale(c.scale);
      collider->GetNode().SetRotation(c.degrees);
    }
    // The shapes are read only after a step has brought them up to the nodes' new scale and
    // rotation.
    w.Step();
    const std::string label =
        std::to_string(c.scale.x) + " x " + std::to_string(c.scale.y) + " at " + std::to_string(c.degrees);
    EXPECT_NEAR(box.Shape().bounds.max.x, c.box_half_x, 1e-5f) << label;
    EXPECT_NEAR(box.Shape().bounds.max.y, c.box_half_y, 1e-5f) << label;
    EXPECT_NEAR(box.Shape().bounds.min.x, -c.box_half_x, 1e-5f) << label;
    EXPECT_NEAR(circle.Shape().radius, c.radius, 1e-5f) << label;
  }
}

TEST(Space, OverlapQueriesTestTheRealShapesAndAnswerInJoiningOrder) {
  World w;
  auto& circle = w.Add<CircleCollider>("circle", {0, 0});
  circle.radius = 1;
  w.Add("box", {3, 0});  // 1 x 1 around (3, 0)
  auto& far = w.Add("far", {10, 10});
  far.layer = 2;
  std::vector<Ref<Collider>> found;
  struct Case {
    Box box;
    std::vector<std::string> names;
  };
  // The corner (0.8, 0.8) is 1.13 from the circle's centre, beyond its radius of 1, while (0.6,
  // 0.4) is 0.72 away. The box begins at x = 2.5, just where the third query ends.
  const Case cases[] = {
      {{{-3, -3}, {4, 4}}, {"circle", "box"}},
      {{{0.8f, 0.8f}, {2, 2}}, {}},                    // inside the circle's bounds but past its edge
      {{{0.6f, 0.4f}, {2.5f, 2}}, {"circle", "box"}},  // touching the box's edge counts
      {{{-20, -20}, {20, 20}}, {"circle", "box", "far"}},
  };
  for (const Case& c : cases) {
    found.clear();
    Space::For(w.engine).Overlap(c.box, found);
    EXPECT_EQ(w.Names(found), c.names);
  }
  found.clear();
  Space::For(w.engine).Overlap({{-20, -20}, {20, 20}}, found, 1u << 2);
  EXPECT_EQ(w.Names(found), (std::vector<std::string>{"far"})) << "the mask picks layers";
  found.clear();
  // From x = 2 the box's edge is 0.5 away and the circle's is 1 away, so a radius of 0.55 reaches
  // only the box. At exactly 1.0 the circles touch, and that counts.
  Space::For(w.engine).OverlapCircle({2, 0}, 0.55f, found);
  EXPECT_EQ(w.Names(found), (std::vector<std::string>{"box"}));
  found.clear();
  Space::For(w.engine).OverlapCircle({2, 0}, 1.0f, found);
  EXPECT_EQ(w.Names(found), (std::vector<std::string>{"circle", "box"}));

  // A node sent to a place that is not a number is reported by name and keeps its last place.
  far.GetNode().SetPosition({std::nanf(""), 0});
  testing::ExpectReports reports;
  // Sync reports the bad place instead of throwing, unlike a query with bad bounds, which throws
  // as the last check shows.
  Space::For(w.engine).Sync();
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_NE(reports.Reports()[0].find("Scene/far"), std::string::npos);
  found.clear();
  Space::For(w.engine).Overlap({{9, 9}, {11, 11}}, found);
  EXPECT_EQ(w.Names(found), (std::vector<std::string>{"far"}));
  EXPECT_THROW(Space::For(w.engine).Overlap({{0, std::nanf("")}, {1, 1}}, found), std::invalid_argument);
}

TEST(Space, AWalkThatStopsEarlyFollowsOverlapsAnswerWhateverItsVisitsDo) {
  World w;
  w.Add("a", {0, 0});
  w.Add("b", {1, 0});
  auto& c = w.Add("c", {2, 0});
  // The nearest corner of the box, (3.2, 1), is 0.7 and 0.9 away from the centre, a distance of
  // 1.14 against a radius of 1. The circle's bounds start at (2.9, 0.9) and so do overlap it.
  auto& round = w.Add<CircleCollider>("round", {3.9f, 1.9f});  // its bounds reach the box, its edge does not
  round.radius = 1;
  w.Add("far", {9, 0});
  Space& space = Space::For(w.engine);
  const Box box{{-1, -1}, {3.2f, 1}};
  std::vector<Ref<Collider>> answer;
  space.Overlap(box, answer);
  ASSERT_EQ(w.Names(answer), (std::vector<std::string>{"a", "b", "c"}));

  std::vector<std::string> walked;
  int nested = 0;
  space.OverlapUntil(box, [&](Collider& collider) {
    walked.push_back(collider.GetNode().Name());
    if (walked.size() == 1) {
      // Switched off, it leaves the space but not the answer, as a reference taken by Overlap would not.
      c.GetNode().SetActive(false);
      // With c gone the inner walk meets a and b, so it ends by itself at 2; the limit of 5 only
      // stops a walk that fails to end.
      space.OverlapUntil(box, [&](Collider&) { return ++nested < 5; });  // a walk of its own meanwhile
    }
    return true;
  });
  EXPECT_EQ(walked, w.Names(answer));
  EXPECT_EQ(nested, 2) << "the inner walk sees the space as it is now";

  walked.clear();
  space.OverlapUntil(box, [&](Collider& collider) {
    walked.push_back(collider.GetNode().Name());
    return collider.GetNode().Name() != "a";
  });
  EXPECT_EQ(walked, (std::vector<std::string>{"a"})) << "a visit that answers false ends the walk";

  c.GetNode().SetActive(true);
  walked.clear();
  std::vector<ObjectId> asked;
  // The answer is in joining order, so index 1 is b.
  const ObjectId b = answer[1]->Id();
  space.OverlapUntil(
      box,
      [&](Collider& collider) {
        walked.push_back(collider.GetNode().Name());
        return true;
      },
      ~0u,
      [&](ObjectId id) {
        asked.push_back(id);
        return id == b;
      });
  EXPECT_EQ(walked, (std::vector<std::string>{"a", "c"})) << "one passed over is not visited";
  EXPECT_EQ(asked.size(), 4u) << "asked before the shape is looked at: the round one's bounds reach the box";
}

TEST(Space, ATriggerMeetsTheLayersOfItsMaskThroughACrowdAndATriggerPairOnce) {
  World w;
  // The shot stays on layer 0 while its mask holds only layer 1, so it meets the wall and the
  // flare but neither of the crowd, though they overlap it too.
  auto& shot = w.Add<CircleCollider>("shot", {0, 0}, true);
  shot.mask = 1u << 1;  // the wall's layer alone
  w.Add("crowd", {0.1f, 0});
  w.Add("crowd", {-0.1f, 0});
  auto& wall = w.Add("wall", {0.2f, 0});
  wall.layer = 1;
  auto& flare = w.Add<CircleCollider>("flare", {0, 0.1f}, true);  // meets the shot's layer, not the wall's
  flare.layer = 1;
  flare.mask = 1u << 0;
  w.Listen(shot);
  w.Listen(flare);
  w.Step();
  // Both triggers accept each other, yet their pair is told once to each side. The two last lines
  // are two separate nodes that share the name crowd. The flare skips the wall, whose layer 1 is
  // not in its mask.
  EXPECT_EQ(w.journal, (Journal{"shot enter wall", "shot enter flare", "flare enter shot",
                                "flare enter crowd", "flare enter crowd"}));
}

TEST(Space, PicksPutTheHighestOrderFirstThenTheLatestToJoin) {
  World w;
  auto& floor = w.Add("floor", {0, 0});
  floor.size = {10, 10};
  w.Add("low", {0, 0});
  auto& high = w.Add("high", {0, 0});
  high.pick_order = 5;
  w.Add("top", {0, 0});
  Space& space = Space::For(w.engine);
  std::vector<Ref<Collider>> found;
  space.PickAll({0.2f, 0.2f}, found);
  // The pick order of 5 beats everything else; the rest share the default order and come latest
  // first, which leaves the floor at the bottom.
  EXPECT_EQ(w.Names(found), (std::vector<std::string>{"high", "top", "low", "floor"}));
  EXPECT_EQ(space.Pick({4, 4})->GetNode().Name(), "floor");
  // The floor reaches 5 from the centre, so (6, 6) hits nothing and the reference comes back
  // empty.
  EXPECT_FALSE(space.Pick({6, 6}));
  // At (1, 1) the high box covers 0.5 to 1.5 on both axes, so it no longer holds (0.2, 0.2) but
  // does hold (1.2, 1.2).
  high.GetNode().SetPosition({1, 1});  // moved in the same frame: Sync makes the query see it
  space.Sync();
  EXPECT_EQ(space.Pick({0.2f, 0.2f})->GetNode().Name(), "top");
  high.GetNode().SetActive(false);
  EXPECT_EQ(space.Pick({1.2f, 1.2f})->GetNode().Name(), "floor") << "a disabled collider leaves the space";
}

TEST(Space, TriggerContactsEnterOnceStayAndExitOnceOnBothSides) {
  World w;
  auto& trap = w.Add("trap", {0, 0}, /*trigger=*/true);
  auto& enemy = w.Add<CircleCollider>("enemy", {3, 0});
  auto& ghost = w.Add("ghost", {0, 0});  // on a layer the trap ignores
  ghost.layer = 4;
  trap.mask = ~(1u << 4);
  w.Add("wall", {0, 0});  // not a trigger, and neither is the enemy: they never touch
  w.Listen(trap);
  w.Listen(enemy);
  int events = 0;
  // A second way to hear contacts, beside the listener; it counts enters only, so stays and exits
  // do not change the number.
  trap.on_trigger_enter.Add(Lifetime::Static(), [&](Collider&) { ++events; });
  w.Step();
  EXPECT_EQ(w.journal, (Journal{"trap enter wall"})) << "a trigger meets plain colliders too";
  w.journal.clear();
  enemy.GetNode().SetPosition({0.5f, 0});
  w.Step();
  // The enemy does not move between these two steps, so the first tells an enter and the second a
  // stay. The next pair gives one exit and then silence about the enemy.
  w.Step();
  enemy.GetNode().SetPosition({5, 0});
  w.Step();
  w.Step();
  // Each step in the order the pairs joined: the trap and the enemy before the trap and the wall.
  EXPECT_EQ(w.journal, (Journal{"trap enter enemy", "enemy enter trap", "trap stay wall",  //
                                "trap stay enemy", "enemy stay trap", "trap stay wall",    //
                                "trap exit enemy", "enemy exit trap", "trap stay wall",    //
                                "trap stay wall"}));
  EXPECT_EQ(events, 2) << "the wall and the enemy, once each";
}

// Both ways of removing b happen while the trap is being told of a, which joined earlier, so the
// contact with b has been found but not yet told.
TEST(Space, ACallbackThatRemovesTheOtherColliderEndsTheContactOnce) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "switched off");
    World w;
    auto& trap = w.Add("trap", {0, 0}, true);
    auto& a = w.Add("a", {0.2f, 0});
    auto& b = w.Add("b", {0.4f, 0});
    w.Listen(trap).on_enter = [&](Collider& other) {
      if (&other != &a) return;
      if (destroy) {
        b.GetNode().Destroy();  // goes at the end of the frame
      } else {
        b.GetNode().SetActive(false);  // leaves at once
      }
    };
    w.Listen(b);
    w.Step();
    if (destroy) {
      // Destroy waits for the end of the frame, so b is still told of its enter and the trap of
      // the exit. b's own listener goes with its node and hears no exit.
      EXPECT_EQ(w.journal, (Journal{"trap enter a", "trap enter b", "b enter trap", "trap exit b"}));
    } else {
      EXPECT_EQ(w.journal, (Journal{"trap enter a"})) << "b's pending contact is dropped, not half told";
    }
    w.journal.clear();
    w.Step();
    w.Step();
    // Later steps tell of a alone, in both cases, so no trace of b's contact may be left behind.
    EXPECT_EQ(w.journal, (Journal{"trap stay a", "trap stay a"}));
    EXPECT_EQ(Space::For(w.engine).ContactCount(), 1u);
  }
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

// Templates set fields by name through TypeInfo, so a shape whose fields cannot be found here
// could not be configured from a template.
TEST(Collider, ShapesAreDescribedForTemplates) {
  const TypeInfo* box = TypeInfo::Find("BoxCollider");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->FindField("size"), nullptr);
  EXPECT_NE(box->FindField("trigger"), nullptr) << "inherited from Collider";
  EXPECT_NE(TypeInfo::Find("CircleCollider")->FindField("radius"), nullptr);
  EXPECT_EQ(TypeInfo::Find("Collider")->create, nullptr) << "the abstract base cannot be made";
}

}  // namespace
}  // namespace ember
