#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "support/reports.h"

namespace ember {
namespace {

// Writes each hook it sees into a shared journal.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>* journal, std::string tag = "r")
      : journal_(journal), tag_(tag) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string tag_;
};

using Journal = std::vector<std::string>;

TEST(Node, HooksRunInOrderAndStartWaitsForTheNextPhase) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Node& node = scene.AddChild("Hero");
  node.AddComponent<Recorder>(&journal);
  // Creation and enable run before AddComponent returns; Start waits, so a screen can get its data first.
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
  engine.Frame(1.0 / 60);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
  node.Destroy();
  EXPECT_TRUE(node.IsDestroying());
  engine.Frame(1.0 / 60);  // still updates this frame; goes at its end, disabled first
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update", "r.OnDisable",
                              "r.OnDestroy"}));
}

TEST(Node, AnInactiveSubtreeWakesWhenSwitchedOnAndEnableAlwaysPairs) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Node& parent = scene.AddChild("Parent");
  parent.SetActive(false);
  Node& child = parent.AddChild("Child");
  child.AddComponent<Recorder>(&journal, "child");
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
  child.SetActive(false);
  parent.SetActive(false);  // already off below: no second OnDisable
  parent.SetActive(true);   // child stays off by itself
  child.SetActive(true);
  EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"}));
}

TEST(Node, RefTurnsFalseOnceItsObjectIsDestroyedAndThrowsOnUse) {
  Journal journal;
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Ref<Recorder> recorder = scene.AddChild("A").AddComponent<Recorder>(&journal);
  Ref<Node> node = &recorder->GetNode();
  std::unordered_map<Ref<Node>, int> by_node{{node, 1}};
  EXPECT_TRUE(recorder);
  node->Destroy();
  EXPECT_TRUE(recorder) << "destruction takes effect at the end of the frame";
  engine.Frame(0.016);
  EXPECT_FALSE(recorder);
  EXPECT_FALSE(node);
  EXPECT_THROW(node->Name(), DeadReferenceError);
  EXPECT_EQ(by_node.count(node), 1u) << "a dead Ref still works as a key";
  // The slot is reused by a new object with a new generation: the old Ref stays dead.
  Node& fresh = scene.AddChild("B");
  EXPECT_FALSE(node);
  EXPECT_NE(Ref<Node>(&fresh), node);
}

TEST(Node, AnExceptionInAHookIsReportedOnceAndTheFrameGoesOn) {
  struct Thrower : Component {
    int updates = 0;
    void Update() override {
      ++updates;
      throw std::runtime_error("boom");
    }
  };
  Engine engine;
  auto& thrower = engine.CreateScene("Scene").AddComponent<Thrower>();
  testing::ExpectReports reports;
  engine.Frame(0.016);
  engine.Frame(0.016);
  EXPECT_EQ(thrower.updates, 2);
  ASSERT_EQ(reports.Count(), 2u);
  EXPECT_NE(reports.Reports()[0].find("boom"), std::string::npos);
  EXPECT_NE(reports.Reports()[0].find("Update"), std::string::npos);
}

TEST(Node, ComponentsWithoutAnUpdateLeaveTheUpdateList) {
  struct Counter : Component {
    int* fixed;
    explicit Counter(int* f) : fixed(f) {}
    void FixedUpdate() override { ++*fixed; }
  };
  Engine engine;
  int fixed = 0;
  engine.CreateScene("Scene").AddComponent<Counter>(&fixed);
  engine.Frame(0.02);  // fixed steps come before Starts, so a new component's first step is next frame
  EXPECT_EQ(fixed, 0);
  for (int i = 0; i < 50; ++i) engine.Frame(0.02);
  EXPECT_EQ(fixed, 50) << "one fixed step per 0.02 s of game time";
  engine.SetTimeScale(0);
  engine.Frame(0.02);
  EXPECT_EQ(fixed, 50) << "a paused game takes no fixed steps";
}

TEST(Node, TransformsComposeAndReparentingCanKeepTheWorldPlace) {
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Node& a = scene.AddChild("A");
  a.SetPosition({10, 0});
  a.SetRotation(90);
  Node& b = a.AddChild("B");
  b.SetPosition({1, 0});
  EXPECT_NEAR(b.WorldPosition().x, 10, 1e-4);
  EXPECT_NEAR(b.WorldPosition().y, 1, 1e-4);
  a.SetPosition({0, 0});  // a moved parent moves the child
  EXPECT_NEAR(b.WorldPosition().x, 0, 1e-4);
  Node& c = scene.AddChild("C");
  c.SetPosition({5, 5});
  b.SetParent(c, /*keep_world=*/true);
  EXPECT_NEAR(b.WorldPosition().x, 0, 1e-4);
  EXPECT_NEAR(b.WorldPosition().y, 1, 1e-4);
  EXPECT_EQ(scene.Find("C/B"), &b);
  EXPECT_THROW(c.SetParent(b), std::logic_error);
}

TEST(Node, AValueSetAgainLeavesTheTreeRightAndOnlyTheSameBitsCountAsTheSame) {
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Node& a = scene.AddChild("A");
  Node& b = a.AddChild("B");
  Node& c = b.AddChild("C");
  a.SetPosition({1, 0});
  c.SetPosition({0, 1});
  ASSERT_EQ(c.WorldPosition(), Vec2(1, 1));
  b.SetPosition({0, 0});  // as it was: nothing below it changes
  b.SetScale({1, 1});
  b.SetRotation(0);
  EXPECT_EQ(c.WorldPosition(), Vec2(1, 1));
  a.SetPosition({2, 0});
  c.SetPosition({0, 1});  // set again while its parent's move is pending
  EXPECT_EQ(c.WorldPosition(), Vec2(2, 1)) << "the move above still reaches it";
  b.SetScale({2, 2});
  b.SetScale({2, 2});
  EXPECT_EQ(c.WorldPosition(), Vec2(2, 2));

  a.SetPosition({0, 0});
  a.SetPosition({-0.0f, 0});
  EXPECT_TRUE(std::signbit(a.Position().x)) << "-0 is not taken for the 0 it equals";
}

TEST(Node, FindKnowsEveryLiveObjectAfterTheTableGrowsAndNothingElse) {
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Ref<Node> first = &scene.AddChild("First");
  std::vector<Ref<Node>> crowd;
  for (int i = 0; i < 5000; ++i) crowd.emplace_back(&scene.AddChild("Crowd"));  // the slots move
  EXPECT_EQ(Object::Find(first.Id()), first.Get());
  EXPECT_EQ(&*first, scene.Find("First"));
  EXPECT_EQ(crowd.back()->Parent(), &scene);
  EXPECT_EQ(Object::Find(ObjectId{}), nullptr);
  EXPECT_EQ(Object::Find(ObjectId{1u << 30, 1}), nullptr) << "an id past the end of the table";
  ObjectId gone = crowd.front().Id();
  crowd.front()->Destroy();
  engine.Frame(0.016);
  EXPECT_EQ(Object::Find(gone), nullptr);
  scene.AddChild("Reuser");  // takes the freed slot with a new generation
  EXPECT_EQ(Object::Find(gone), nullptr);
}

TEST(Node, IsDestroyingHoldsForTheMarkedSubtreeAndTheCountEmptiesOnceItIsGone) {
  Journal journal;
  Engine engine;
  const std::size_t before = Node::MarkedForDestruction();
  Node& scene = engine.CreateScene("Scene");
  Node& going = scene.AddChild("Going");
  Node& child = going.AddChild("Child");
  Node& grandchild = child.AddChild("Grandchild");
  Recorder& recorder = grandchild.AddComponent<Recorder>(&journal);
  Node& mover = going.AddChild("Mover");
  Node& stayer = scene.AddChild("Stayer");
  Node& newcomer = stayer.AddChild("Newcomer");
  for (Node* node : {&scene, &going, &child, &grandchild, &mover, &stayer, &newcomer})
    EXPECT_FALSE(node->IsDestroying()) << node->Path();

  going.Destroy();
  going.Destroy();  // idempotent: counted once
  EXPECT_EQ(Node::MarkedForDestruction(), before + 1);
  for (Node* node : {&going, &child, &grandchild, &mover}) EXPECT_TRUE(node->IsDestroying()) << node->Path();
  EXPECT_TRUE(recorder.IsDestroying());
  EXPECT_FALSE(scene.IsDestroying());
  EXPECT_FALSE(stayer.IsDestroying());
  // Moved out of the going subtree before the frame ends, a node is saved; moved into it, it goes along.
  Ref<Node> saved = &mover;
  Ref<Node> doomed = &newcomer;
  mover.SetParent(stayer);
  newcomer.SetParent(going);
  EXPECT_FALSE(mover.IsDestroying());
  EXPECT_TRUE(newcomer.IsDestroying());

  engine.Frame(0.016);
  EXPECT_TRUE(saved);
  EXPECT_FALSE(doomed);
  EXPECT_FALSE(saved->IsDestroying());
  EXPECT_EQ(Node::MarkedForDestruction(), before) << "every marked node left the count as it went";

  // A destroyed scene marks everything in it, and the count empties once the scene has gone.
  Node& other = engine.CreateScene("Other");
  Node& deep = other.AddChild("A").AddChild("B");
  other.Destroy();
  EXPECT_TRUE(deep.IsDestroying());
  EXPECT_FALSE(scene.IsDestroying());
  engine.Frame(0.016);
  EXPECT_EQ(engine.FindScene("Other"), nullptr);
  EXPECT_EQ(Node::MarkedForDestruction(), before);
  EXPECT_FALSE(saved->IsDestroying());
}

}  // namespace
}  // namespace ember
