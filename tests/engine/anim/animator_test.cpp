/*
 * Runs an Animator inside a real Engine and checks what its states do to the nodes of a small
 * scene. Play picks a state by name, Engine::Frame moves its clock on, and the tests then read
 * rotation, scale and alpha back from the nodes, or the names collected by callbacks. The clock
 * carries over from one Frame to the next within a test, so the expected values depend on the sum
 * of the frames before them. Bad states are expected to throw from Play, not when they are
 * assigned.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/sprite_renderer.h"
#include "support/reports.h"

namespace ember::anim::testing {

// Hears the clip's events by method, as a figure's code does.
class ClipListener final : public Component {
 public:
  std::vector<std::string> heard;
  void OnOpened() { heard.push_back("OnOpened"); }
  void OnShut() { heard.push_back("OnShut"); }
  // Clip events find a method through these entries by its name, so an event's text must match the
  // method's name exactly.
  static void DescribeMore(TypeInfo& info) {
    info.methods.push_back(EMBER_METHOD(ClipListener, OnOpened));
    info.methods.push_back(EMBER_METHOD(ClipListener, OnShut));
  }
  DESCRIBE(ClipListener, Component)
};

}  // namespace ember::anim::testing

namespace ember::anim {
namespace {

// Each inner vector of keys is a time followed by one or more values. A channel without a target
// acts on the Animator's own node; otherwise the target is a path below it, such as "Lid".
AnimatorChannel Keys(std::string property, std::vector<std::vector<float>> keys, std::string target = {}) {
  AnimatorChannel channel;
  channel.property = std::move(property);
  channel.keys = std::move(keys);
  channel.target = std::move(target);
  return channel;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    chest_ = &engine_.CreateScene("Lobby").AddChild("Chest");
    lid_ = &chest_->AddChild("Lid");
    sprite_ = &lid_->AddComponent<scene::SpriteRenderer>();
    animator_ = &chest_->AddComponent<Animator>();
    // The fields of a state are name, duration in seconds, whether it loops, channels and events.
    animator_->states = {
        {"open",
         0.5f,
         false,
         {Keys("rotation", {{0, 0}, {0.5f, 40}}, "Lid"), Keys("alpha", {{0, 1}, {0.5f, 0.5f}}, "Lid")},
         {}},
        {"wobble", 0.4f, true, {Keys("scale", {{0, 1}, {0.2f, 1.2f, 0.8f}, {0.4f, 1}})}, {}},
    };
  }

  // Declared first, so it is built before the constructor body adds nodes to it. The pointers
  // below are borrowed from its scene and are not deleted here.
  Engine engine_;
  Node* chest_;
  Node* lid_;
  scene::SpriteRenderer* sprite_;
  Animator* animator_;
};

TEST_F(AnimatorTest, PlaysAStateByNameAndRaisesItsEndOncePerPass) {
  std::vector<std::string> ends;
  animator_->on_state_end.Add(Lifetime::Static(), [&](std::string name) { ends.push_back(name); });
  animator_->Play("open");
  // Half of the 0.5 s state: rotation is half of 40, and alpha is half way from 1 to 0.5.
  engine_.Frame(0.25);
  EXPECT_FLOAT_EQ(lid_->Rotation(), 20);
  EXPECT_FLOAT_EQ(sprite_->alpha, 0.75f);
  // The clock would reach 0.75 s, past the end, so the pose stays at the last key and the end is
  // raised once.
  engine_.Frame(0.5);
  EXPECT_FLOAT_EQ(lid_->Rotation(), 40);
  EXPECT_FALSE(animator_->IsPlaying());
  EXPECT_EQ(ends, (std::vector<std::string>{"open"}));

  // A looping state ends each pass, even several in one long frame; scale keys of one value mean both axes.
  ends.clear();
  animator_->Play("wobble");
  // Half way to the key at 0.2 s: x goes from 1 towards 1.2 and y from 1 towards 0.8.
  engine_.Frame(0.1);
  EXPECT_FLOAT_EQ(chest_->Scale().x, 1.1f);
  EXPECT_FLOAT_EQ(chest_->Scale().y, 0.9f);
  engine_.Frame(0.5);  // 0.6 s in: one pass done
  engine_.Frame(0.3);  // 0.9 s in: two
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_TRUE(animator_->IsPlaying());
}

TEST_F(AnimatorTest, ChangingStateCrossFadesFromWhereThePropertiesAre) {
  animator_->Play("open");
  engine_.Frame(0.5);
  ASSERT_FLOAT_EQ(lid_->Rotation(), 40);
  // A single key gives a constant pose, so movement seen after this comes from the fade alone.
  animator_->states.push_back({"close", 1, false, {Keys("rotation", {{0, 0}}, "Lid")}, {}});
  animator_->Play("close", 0.2f);
  engine_.Frame(0.1);
  EXPECT_FLOAT_EQ(lid_->Rotation(), 20);  // half way through the fade from 40 to 0
  engine_.Frame(0.1);
  EXPECT_FLOAT_EQ(lid_->Rotation(), 0);
  EXPECT_EQ(animator_->CurrentState(), "close");
}

TEST_F(AnimatorTest, EventsRaiseOnceEachInClipOrderAtAnySpeedAndCallTheNodesMethods) {
  auto& listener = chest_->AddComponent<testing::ClipListener>();
  std::vector<std::string> heard;
  animator_->on_event.Add(Lifetime::Static(), [&](std::string_view name) { heard.emplace_back(name); });
  animator_->on_state_end.Add(Lifetime::Static(), [&](std::string name) { heard.push_back("end " + name); });
  animator_->states.push_back({"pulse", 0.4f, true, {}, {{0, "OnOpened"}, {0.3f, "OnShut"}}});
  animator_->Play("pulse");
  animator_->speed = 2;
  // Speed scales the clip's clock: 0.1 s of frame at speed 2 is 0.2 s of clip, short of the event
  // at 0.3.
  engine_.Frame(0.1);  // 0.2 s of clip
  EXPECT_EQ(heard, (std::vector<std::string>{"OnOpened"})) << "an event at 0 comes with the first step";
  heard.clear();
  // 0.2 + 0.43 * 2 = 1.06. The moments crossed are 0.3, 0.4, 0.7 and 0.8; at 0.4 and 0.8 the end
  // of the pass comes before the event at 0 of the next. The next OnShut, at 1.1, is not reached.
  engine_.Frame(0.43);  // to 1.06 s of clip: the rest of pass one, all of pass two and the start of three
  EXPECT_EQ(heard,
            (std::vector<std::string>{"OnShut", "end pulse", "OnOpened", "OnShut", "end pulse", "OnOpened"}));
  EXPECT_EQ(listener.heard.size(), 5u) << "each event also calls the method of its name";

  // A listener that plays another state ends the step's notifications of the old one.
  heard.clear();
  animator_->on_event.Add(Lifetime::Static(), [&](std::string_view name) {
    if (name == "OnOpened") animator_->Play("open");
  });
  animator_->speed = 1;
  engine_.Frame(0.5);  // to 1.56 s: OnShut, an end, OnOpened, then OnShut again but for the new play
  EXPECT_EQ(heard, (std::vector<std::string>{"OnShut", "end pulse", "OnOpened"}));
  EXPECT_EQ(animator_->CurrentState(), "open");

  // Speed 0 holds the pose and raises nothing.
  heard.clear();
  // The frame below is twice as long as "open", so the state would have ended at any normal speed.
  animator_->speed = 0;
  engine_.Frame(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(animator_->IsPlaying());
}

// The messages must carry the node's path as well as the cause. The alpha case fails because the
// chest itself has no sprite; the sprite sits on its Lid.
TEST_F(AnimatorTest, BadStatesAreErrorsNamingTheNodeAndTheChannel) {
  struct Case {
    AnimatorChannel channel;
    const char* expected;
  } cases[] = {
      {Keys("rotation", {{0, 1}}, "Hinge"), "no node at 'Hinge'"},
      {Keys("size", {{0, 1}}), "a property"},
      {Keys("position", {{0, 1}}), "[time, 2 values]"},
      {Keys("rotation", {{0.5f, 1}, {0, 2}}), "keys in time order"},
      {Keys("alpha", {{0, 1}}), "a sprite or skeleton"},
  };
  for (const Case& c : cases) {
    animator_->states = {{"bad", 1, false, {c.channel}, {}}};
    try {
      animator_->Play("bad");
      ADD_FAILURE() << "no error for " << c.expected;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Lobby/Chest"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(animator_->Play("missing"), ContentError);
  // Event lists are checked by Play too: out of time order, later than the state's duration of 1,
  // or without a name.
  for (const auto& events : std::vector<std::vector<AnimatorEvent>>{
           {{0.5f, "late"}, {0.1f, "early"}}, {{2, "past the end"}}, {{0.5f, ""}}}) {
    animator_->states = {{"bad", 1, false, {}, events}};
    EXPECT_THROW(animator_->Play("bad"), ContentError);
  }
}

}  // namespace
}  // namespace ember::anim
