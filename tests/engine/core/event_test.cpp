#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/property.h"
#include "support/reports.h"

namespace ember {
namespace {

class Listener : public Component {
 public:
  std::vector<int> seen;
  Event<int>* event = nullptr;
  bool remove_self = false;
  bool destroy_self = false;

  void OnValue(int value) {
    seen.push_back(value);
    if (remove_self) event->Remove(*this, &Listener::OnValue);
    if (destroy_self) GetNode().Destroy();
  }
};

struct EventFixture : ::testing::Test {
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Listener& Make(const char* name) { return scene.AddChild(name).AddComponent<Listener>(); }
};

TEST_F(EventFixture, ListenersRunInOrderOverASnapshot) {
  Event<int> event;
  std::vector<std::string> order;
  Listener& a = Make("A");
  event.Add(Lifetime(a), [&](int) {
    order.push_back("a");
    event.Add(Lifetime::Static(), [&](int) { order.push_back("late"); });  // waits for the next call
  });
  event.Add(Lifetime::Static(), [&](int) { order.push_back("b"); });
  event.Invoke(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  order.clear();
  event.Invoke(2);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "late"})) << "the second late one waits again";
}

TEST_F(EventFixture, AListenerThatRemovesItselfMidEventIsNotCalledAgain) {
  Event<int> event;
  Listener& a = Make("A");
  Listener& b = Make("B");
  a.event = &event;
  a.remove_self = true;
  event.Add(a, &Listener::OnValue);
  event.Add(b, &Listener::OnValue);
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(a.seen, (std::vector<int>{1}));
  EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));
}

TEST_F(EventFixture, AListenerThatDestroysItsOwnerMidEventDropsOnceTheOwnerIsGone) {
  Event<int> event;
  Listener& a = Make("A");
  Listener& b = Make("B");
  a.destroy_self = true;
  Ref<Listener> a_ref = &a;
  event.Add(a, &Listener::OnValue);
  event.Add(b, &Listener::OnValue);
  event.Invoke(1);
  EXPECT_EQ(b.seen, (std::vector<int>{1})) << "the others still run";
  engine.Frame(0.016);
  EXPECT_FALSE(a_ref);
  event.Invoke(2);  // a's listener is dropped, not called on a dead object
  EXPECT_EQ(event.Count(), 1u);
  EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));
}

// The running callable is not copied, so its captures must outlive whatever it does to the list: grow it
// past its storage, remove itself, clear it, raise the event again.
TEST_F(EventFixture, ARunningListenerKeepsItsCapturesWhileItChangesTheList) {
  Event<int> event;
  std::vector<std::string> seen;
  ListenerId self;
  const std::string name(64, 'x');  // too long to sit inside the callable: its copy lives on the heap
  self = event.Add(Lifetime::Static(), [&event, &seen, &self, name](int depth) {
    for (int i = 0; i < 40; ++i) event.Add(Lifetime::Static(), [&seen](int) { seen.push_back("added"); });
    event.Remove(self);
    if (depth == 0) event.Invoke(1);  // the nested call grows the list again
    event.Clear();
    seen.push_back(name);
  });
  event.Invoke(0);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), name);
  EXPECT_EQ(event.Count(), 0u);
  event.Add(Lifetime::Static(), [&seen](int) { seen.push_back("after"); });
  event.Invoke(2);
  EXPECT_EQ(seen.back(), "after");
}

TEST_F(EventFixture, RemovalTakesTheLastEqualPairAndDuplicatesAreAllowed) {
  Event<int> event;
  Listener& a = Make("A");
  event.Add(a, &Listener::OnValue);
  event.Add(a, &Listener::OnValue);
  EXPECT_TRUE(event.Remove(a, &Listener::OnValue));
  event.Invoke(7);
  EXPECT_EQ(a.seen, (std::vector<int>{7}));
  EXPECT_TRUE(event.Remove(a, &Listener::OnValue));
  EXPECT_FALSE(event.Remove(a, &Listener::OnValue));
}

TEST_F(EventFixture, ListenersOfASharedRecordDropWhenTheRecordGoes) {
  Event<int> event;
  auto record = std::make_shared<int>(0);
  int calls = 0;
  event.Add(Lifetime(record), [&](int) { ++calls; });
  event.Invoke(1);
  record.reset();
  event.Invoke(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(EventFixture, PropertyGivesItsValueOnSubscriptionAndThenOnEachChange) {
  Property<int> gold(10);
  std::vector<int> seen;
  Listener& a = Make("A");
  gold.Subscribe(Lifetime(a), [&](const int& value) { seen.push_back(value); });
  gold.Set(10);  // unchanged: nothing
  gold.Set(25);
  EXPECT_EQ(seen, (std::vector<int>{10, 25}));
  Property<int> copy = gold;
  copy.Set(99);
  EXPECT_EQ(seen, (std::vector<int>{10, 25})) << "a copy has none of the subscribers";
}

// A throwing listener must not leave the event mid-call: a removal made meanwhile and storage outgrown during
// the call are let go when it ends, and the listeners after it still run.
TEST_F(EventFixture, AThrowingListenerIsReportedAndTheCallStillFinishes) {
  Event<int> event;
  auto removed_capture = std::make_shared<int>(0);
  auto grown_capture = std::make_shared<int>(0);
  ListenerId doomed = event.Add(Lifetime::Static(), [removed_capture](int) {});
  std::vector<std::string> seen;
  event.Add(Lifetime::Static(), [&](int) {
    event.Remove(doomed);
    for (int i = 0; i < 40; ++i) event.Add(Lifetime::Static(), [grown_capture](int) {});
    throw std::runtime_error("listener broke");
  });
  event.Add(Lifetime::Static(), [&](int value) { seen.push_back("after " + std::to_string(value)); });
  {
    testing::ExpectReports reports;
    event.Invoke(1);
    ASSERT_EQ(reports.Count(), 1u);
    EXPECT_NE(reports.Reports()[0].find("listener broke"), std::string::npos) << reports.Reports()[0];
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"after 1"}));
  EXPECT_EQ(removed_capture.use_count(), 1) << "the removed listener is cleaned out when the call ends";
  EXPECT_EQ(grown_capture.use_count(), 41) << "the outgrown storage is freed: only the live copies remain";
}

}  // namespace
}  // namespace ember
