/*
 * Checks the two channels through which parts of the game notify each other: EventDispatcher,
 * which sends a std::any payload to the listeners of an EventID, and GameEvents, which has a typed
 * channel for each signal tested here. In both, registering returns a handle, and that handle
 * serves to register the same listener again or to remove it. The listeners capture locals of
 * their test by reference, so one left behind would touch dead variables at a later post.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"

namespace emberwall {
namespace {

// The dispatcher lives for the process, so each test uses ids no other test touches and cleans up.
TEST(EventDispatcher, DuplicatesRunTwiceAndOneRemovalLeavesOne) {
  EventDispatcher& bus = EventDispatcher::Instance();
  int calls = 0;
  auto handle = bus.RegisterListener(EventID::BossHalfTime, [&](const std::any&) { ++calls; });
  // Registers the same listener a second time under its handle. The first post then counts 2, and
  // after one removal the next post adds 1 and makes it 3.
  bus.RegisterListener(EventID::BossHalfTime, handle);
  bus.PostEvent(EventID::BossHalfTime);
  EXPECT_EQ(calls, 2);
  bus.RemoveListener(EventID::BossHalfTime, handle);
  bus.PostEvent(EventID::BossHalfTime);
  EXPECT_EQ(calls, 3);
  bus.RemoveListener(EventID::BossHalfTime, handle);
  bus.PostEvent(EventID::BossHalfTime);
  EXPECT_EQ(calls, 3) << "after the last removal a post does nothing";
  bus.PostEvent(EventID::CampaignWaveFailed);  // nobody listens: nothing happens
}

TEST(EventDispatcher, ListenersRunInOrderOverASnapshotAndPayloadsComeBackTyped) {
  EventDispatcher& bus = EventDispatcher::Instance();
  std::vector<std::string> seen;
  // Both handles are declared ahead of the listener because it captures them by reference. self is
  // filled when RegisterListener returns, which is before the first post.
  EventDispatcher::Handle self;
  EventDispatcher::Handle late;
  self = bus.RegisterListener(EventID::MusicSettingChanged, [&](const std::any& data) {
    seen.push_back(Payload<bool>(data) ? "first:on" : "first:off");
    // The list changes while it is being walked. The running post keeps to its snapshot of first
    // and second, so late waits for the next post, by which time first is gone.
    bus.RemoveListener(EventID::MusicSettingChanged, self);
    late =
        bus.RegisterListener(EventID::MusicSettingChanged, [&](const std::any&) { seen.push_back("late"); });
  });
  auto second =
      bus.RegisterListener(EventID::MusicSettingChanged, [&](const std::any&) { seen.push_back("second"); });
  bus.PostEvent(EventID::MusicSettingChanged, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"first:on", "second"}));
  // No "first:off" appears, as the listener that reads the payload removed itself during the first
  // post.
  bus.PostEvent(EventID::MusicSettingChanged, false);
  EXPECT_EQ(seen, (std::vector<std::string>{"first:on", "second", "second", "late"}));
  bus.RemoveListener(EventID::MusicSettingChanged, second);
  bus.RemoveListener(EventID::MusicSettingChanged, late);
}

TEST(EventDispatcher, APostInsideAPostKeepsEachItsOwnSnapshot) {
  EventDispatcher& bus = EventDispatcher::Instance();
  std::vector<std::string> seen;
  EventDispatcher::Handle second;
  int depth = 0;
  auto first = bus.RegisterListener(EventID::NextFloor, [&](const std::any&) {
    seen.push_back("first");
    // The outer call finds depth 0 and posts again from inside the listener. The inner call finds
    // 1, removes second and adds late, which also ends the recursion.
    if (depth++ == 0) {
      bus.PostEvent(EventID::NextFloor);
    } else {
      bus.RemoveListener(EventID::NextFloor, second);
      bus.RegisterListener(EventID::NextFloor, [&](const std::any&) { seen.push_back("late"); });
    }
  });
  second = bus.RegisterListener(EventID::NextFloor, [&](const std::any&) { seen.push_back("second"); });
  bus.PostEvent(EventID::NextFloor);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "second", "second"}))
      << "both posts began with both listeners, so both call the removed one and neither the late one";
  // What remains is first and late.
  EXPECT_EQ(bus.ListenerCount(EventID::NextFloor), 2u);
  // Walks a copy, since each removal changes the dispatcher's own list. The list is also the one
  // way to reach late, whose handle was not kept.
  for (const EventDispatcher::Handle& handle : std::vector(bus.EventActionDict().at(EventID::NextFloor)))
    bus.RemoveListener(EventID::NextFloor, handle);
}

TEST(EventDispatcher, AThrowingListenerStopsThePostAndReachesThePoster) {
  EventDispatcher& bus = EventDispatcher::Instance();
  bool later_ran = false;
  auto thrower = bus.RegisterListener(EventID::DailyItemsRefreshed,
                                      [](const std::any&) { throw std::runtime_error("x"); });
  auto later = bus.RegisterListener(EventID::DailyItemsRefreshed, [&](const std::any&) { later_ran = true; });
  EXPECT_THROW(bus.PostEvent(EventID::DailyItemsRefreshed), std::runtime_error);
  EXPECT_FALSE(later_ran);
  bus.RemoveListener(EventID::DailyItemsRefreshed, thrower);  // the thrown post is over: a plain change
  // A second post after the exception shows that the dispatcher was not left in the middle of the
  // failed one.
  bus.PostEvent(EventID::DailyItemsRefreshed);
  EXPECT_TRUE(later_ran);
  bus.RemoveListener(EventID::DailyItemsRefreshed, later);
}

TEST(GameEvents, SignalsKeepWhatTheyWereGivenAndDuplicatesRunTwice) {
  GameEvents::Fire(HeroUnlockedSignal("nobody-listens"));
  std::vector<NotifySignal> notices;
  auto handle = GameEvents::OnNotify().Add([&](NotifySignal signal) { notices.push_back(signal); });
  // Adding the same handle again makes a second entry, so one Fire gives two notices and it takes
  // two removals to reach a count of 0.
  GameEvents::OnNotify().Add(handle);
  GameEvents::Fire(NotifySignal(ENotifyType::LuckyWheel, true));
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].type, ENotifyType::LuckyWheel);
  EXPECT_TRUE(notices[0].isNotify);
  GameEvents::OnNotify().Remove(handle);
  GameEvents::OnNotify().Remove(handle);
  EXPECT_EQ(GameEvents::OnNotify().Count(), 0u);

  BigNumber spent{1500.0, 0};  // not normal form: the signal must not normalise it
  // Starts empty, so a listener that did not run is told apart from one that received a zero
  // amount.
  std::optional<BigNumber> got;
  auto spend = GameEvents::OnResourceConsumed().Add([&](ResourceConsumedSignal s) { got = s.amount; });
  GameEvents::Fire(ResourceConsumedSignal(EResourceType::Gem, spent));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->v, 1500.0);
  EXPECT_EQ(got->m, 0);
  GameEvents::OnResourceConsumed().Remove(spend);
}

}  // namespace
}  // namespace emberwall
