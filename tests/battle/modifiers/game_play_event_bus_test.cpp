/*
 * Pins down how the event bus treats its listeners: the order they run in, what unsubscribing
 * removes, and what happens when one changes the list or throws during an emit. Listeners append
 * their names to one string, which then shows who ran and in what order. The bus is static and
 * outlives each test, while the listeners are locals bound by address, so every test takes off
 * whatever it put on.
 */
#include "battle/modifiers/game_play_event_bus.h"

#include <gtest/gtest.h>

#include <string>

namespace emberwall {
namespace {

// A rule that writes what it saw into a shared log.
struct Rule {
  // Also picks the behaviour in OnWall: "zero" and "ten" change the damage, other names only log.
  std::string name;
  std::string* log;
  void OnWall(PreWallDamageEvent& e) {
    *log += name;
    // The two changes give different results in different orders: from 50, zero then ten ends at
    // 10, ten then zero at 0.
    if (name == "zero") e.damage = BigNumber();
    if (name == "ten") e.damage = e.damage + BigNumber(10);
  }
  void OnPost(const PostDamageEvent& e) { *log += name; }
};

class GamePlayEventBusTest : public ::testing::Test {
 protected:
  // Runs after the test body, when its listeners are already destroyed; one left subscribed would
  // be a dangling pointer for the next emit.
  void TearDown() override { EXPECT_EQ(GamePlayEventBus::ListenerCount(), 0u); }
  std::string log;
};

TEST_F(GamePlayEventBusTest, ByReferenceListenersRunInSubscriptionOrderOnTheCallersRecord) {
  Rule zero{"zero", &log}, ten{"ten", &log};
  auto& wall_event = GamePlayEventBus::OnPreWallDamageDealt;
  wall_event.Subscribe<&Rule::OnWall>(&zero);
  wall_event.Subscribe<&Rule::OnWall>(&ten);
  PreWallDamageEvent hit{{}, {}, BigNumber(50)};
  GamePlayEventBus::EmitPreWallDamage(hit);
  EXPECT_EQ(hit.damage, BigNumber(10));
  // Coming off and on again moves zero to the end of the list, behind ten.
  wall_event.Unsubscribe<&Rule::OnWall>(&zero);
  wall_event.Subscribe<&Rule::OnWall>(&zero);
  hit.damage = BigNumber(50);
  GamePlayEventBus::EmitPreWallDamage(hit);
  EXPECT_EQ(hit.damage, BigNumber()) << "subscribed the other way round";
  EXPECT_EQ(log, "zerotentenzero");
  wall_event.Unsubscribe<&Rule::OnWall>(&zero);
  wall_event.Unsubscribe<&Rule::OnWall>(&ten);
}

TEST_F(GamePlayEventBusTest, UnsubscribingTakesOneOfTwinsAndIgnoresStrangers) {
  Rule a{"a", &log}, b{"b", &log};
  auto& post = GamePlayEventBus::OnPostDamageDealt;
  post.Unsubscribe<&Rule::OnPost>(&a);  // on an empty list
  post.Subscribe<&Rule::OnPost>(&a);
  post.Subscribe<&Rule::OnPost>(&a);
  // Same method but another object, so neither of a's entries may go: the next emit logs "aa", and
  // the one after a single removal adds the third "a".
  post.Unsubscribe<&Rule::OnPost>(&b);  // never subscribed
  GamePlayEventBus::EmitPostDamage({});
  post.Unsubscribe<&Rule::OnPost>(&a);
  GamePlayEventBus::EmitPostDamage({});
  EXPECT_EQ(log, "aaa");
  post.Unsubscribe<&Rule::OnPost>(&a);
  EXPECT_EQ(post.Count(), 0u);
}

// Takes itself off while it runs, and puts a newcomer on.
struct Leaver {
  std::string* log;
  Rule* newcomer;
  void OnPost(const PostDamageEvent&) {
    *log += "leaver";
    GamePlayEventBus::OnPostDamageDealt.Unsubscribe<&Leaver::OnPost>(this);
    // The newcomer joins behind "after", which gives the second emit its order.
    GamePlayEventBus::OnPostDamageDealt.Subscribe<&Rule::OnPost>(newcomer);
  }
};

TEST_F(GamePlayEventBusTest, ChangesDuringAnEmitTakeEffectAtTheNextOne) {
  Rule after{"after", &log}, newcomer{"new", &log};
  Leaver leaver{&log, &newcomer};
  GamePlayEventBus::OnPostDamageDealt.Subscribe<&Leaver::OnPost>(&leaver);
  GamePlayEventBus::OnPostDamageDealt.Subscribe<&Rule::OnPost>(&after);
  GamePlayEventBus::EmitPostDamage({});
  EXPECT_EQ(log, "leaverafter") << "the rest of this emit still runs, and the newcomer waits";
  log.clear();
  GamePlayEventBus::EmitPostDamage({});
  EXPECT_EQ(log, "afternew");
  GamePlayEventBus::OnPostDamageDealt.Unsubscribe<&Rule::OnPost>(&after);
  GamePlayEventBus::OnPostDamageDealt.Unsubscribe<&Rule::OnPost>(&newcomer);
}

TEST_F(GamePlayEventBusTest, AListenerThatThrowsStopsTheEmitAndTheErrorReachesTheRaiser) {
  struct Thrower {
    void OnHeal(PreHealingEvent&) { throw std::runtime_error("rule failed"); }
  } thrower;
  struct Doubler {
    int calls = 0;
    // Changes nothing in the event; a count still at zero shows that the emit never got past the
    // thrower.
    void OnHeal(PreHealingEvent& e) { ++calls; }
  } doubler;
  GamePlayEventBus::OnPreHealing.Subscribe<&Thrower::OnHeal>(&thrower);
  GamePlayEventBus::OnPreHealing.Subscribe<&Doubler::OnHeal>(&doubler);
  PreHealingEvent heal{{}, nullptr, BigNumber(5)};
  EXPECT_THROW(GamePlayEventBus::EmitPreHealing(heal), std::runtime_error);
  EXPECT_EQ(doubler.calls, 0);
  // Unsubscribing must still work after an emit was cut short by an exception.
  GamePlayEventBus::OnPreHealing.Unsubscribe<&Thrower::OnHeal>(&thrower);
  GamePlayEventBus::OnPreHealing.Unsubscribe<&Doubler::OnHeal>(&doubler);
}

}  // namespace
}  // namespace emberwall
