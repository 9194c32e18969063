/*
 * Checks clip files from their JSON text to the pose they give a figure. ClipSet::Parse turns text
 * into clips, whose channels are sampled by time and whose events are collected for an interval of
 * time. Merge lays one set over another, and CheckAgainst compares the names in a set with a
 * RigData, which Parse alone does not know. Pose joins the two: Setup builds it from the rig, then
 * Apply samples a clip into it and composes the world transforms.
 */
#include "engine/anim/clip_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/rig_data.h"

namespace ember::anim {
namespace {

// The parts get the indices 0 body, 1 arm, 2 bow, 3 bow-drawn and 4 hat, which the Pose test uses
// directly. The two bows share a slot, and the hat belongs to a skin, so neither bow-drawn nor hat
// shows in the plain setup.
constexpr const char* kRig = R"({ "name": "archer", "atlas": "rigs", "size": [256, 256],
  "parts": [
    { "name": "body", "parent": "", "x": 0, "y": 50, "sprite": "archer/body" },
    { "name": "arm", "parent": "body", "x": 30, "y": 0, "sprite": "archer/arm" },
    { "name": "bow", "parent": "arm", "x": 10, "y": 0, "sprite": "archer/bow", "slot": "weapon" },
    { "name": "bow-drawn", "parent": "arm", "x": 10, "y": 0, "sprite": "archer/bow-drawn", "slot": "weapon" },
    { "name": "hat", "parent": "body", "x": 0, "y": 40, "sprite": "archer/hat", "skin": "winter" }
  ] })";

// A key is its time, its values and, if given, an easing for the way to the next key. The events
// of "attack" are written out of time order on purpose for the tests below: the parsed list has
// "hit" at 0.42 before "sfx" at 0.5.
constexpr const char* kClips = R"({ "clips": {
  "attack": {
    "duration": 0.6,
    "bones": {
      "arm": { "rotate": [[0, 0], [0.3, 90, "out"], [0.6, 0]],
               "translate": [[0, 0, 0], [0.4, 4, 2, "step"], [0.6, 0, 0]],
               "scale": [[0, 2]] }
    },
    "slots": { "weapon": [[0.3, "bow-drawn"], [0.5, ""]] },
    "alpha": { "body": [[0, 1], [0.6, 0.5]] },
    "events": [[0.5, "sfx", "arrow_shot"], [0.42, "hit"]]
  },
  "idle": { "duration": 1, "events": [[0, "start"], [1, "end"]] } } })";

// The expected values fit quadratic curves: in gives 0.5 * 0.5 = 0.25, out gives 1 - 0.25 = 0.75,
// and in-out joins a half-size copy of both at the middle, so 0.25 gives 2 * 0.0625 = 0.125.
TEST(Easing, ShapesTheWayBetweenKeys) {
  struct Case {
    Easing easing;
    float t, expected;
  } cases[] = {
      {Easing::kLinear, 0.25f, 0.25f}, {Easing::kIn, 0.5f, 0.25f},      {Easing::kOut, 0.5f, 0.75f},
      {Easing::kInOut, 0.25f, 0.125f}, {Easing::kInOut, 0.75f, 0.875f}, {Easing::kStep, 0.99f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Ease(c.easing, c.t), c.expected) << static_cast<int>(c.easing) << " at " << c.t;
    EXPECT_FLOAT_EQ(Ease(c.easing, 0), 0);
    // The step curve is left out here: it holds the earlier key's value, still 0 at 0.99, instead
    // of moving towards 1.
    if (c.easing != Easing::kStep) EXPECT_FLOAT_EQ(Ease(c.easing, 1), 1);
  }
}

TEST(Channel, SamplesAtKeysBetweenThemAndBeyondThem) {
  // Copies the clip, because Find points into the parsed set, which is a temporary that is gone
  // after this statement.
  Clip attack = *ClipSet::Parse(kClips, "archer.anim.json").Find("attack");
  const BoneTrack& arm = *attack.FindBone("arm");
  struct Case {
    float time, rotate;
    Vec2 translate;
  } cases[] = {
      // 0 to 0.3 is linear; "out" on the key at 0.3 eases 0.3 to 0.6; "step" at 0.4 holds until 0.6.
      {-1, 0, {0, 0}},        {0, 0, {0, 0}},        {0.15f, 45, {1.5f, 0.75f}}, {0.3f, 90, {3, 1.5f}},
      {0.45f, 22.5f, {4, 2}}, {0.59f, 0.1f, {4, 2}}, {0.6f, 0, {0, 0}},          {5, 0, {0, 0}},
  };
  // Rotation at 0.45 is half way from 0.3 to 0.6; easing out makes that 0.75 of the way from 90 to
  // 0, hence 22.5. Translation at 0.15 is linear: 0.15 / 0.4 of (4, 2) is (1.5, 0.75). Times
  // before the first key or after the last take that key's value.
  for (const Case& c : cases) {
    EXPECT_NEAR(arm.rotate.Sample(c.time).x, c.rotate, 1e-3) << "rotate at " << c.time;
    EXPECT_NEAR(arm.translate.Sample(c.time).x, c.translate.x, 1e-3) << "translate at " << c.time;
    EXPECT_NEAR(arm.translate.Sample(c.time).y, c.translate.y, 1e-3) << "translate at " << c.time;
  }
  EXPECT_EQ(arm.scale.Sample(0.2f), Vec2(2, 2));  // one value scales both axes
}

TEST(ClipSet, BadFilesNameTheFileAndThePlace) {
  // Puts the body into an otherwise valid clip of duration 1, so the fault under test is the one
  // in the body. That duration is also why a key at 1.5 is refused.
  auto clip = [](const std::string& body) {
    return R"({ "clips": { "attack": { "duration": 1, )" + body + "} } }";
  };
  struct Case {
    std::string json, expected;
  } cases[] = {
      {"[", "a.anim.json: 1:2: expected a value, found the end of the file"},
      {R"({ "clip": {} })", "a.anim.json: /clip: unknown field"},
      {R"({ "clips": { "attack": { } } })", "/clips/attack: missing field \"duration\""},
      {clip(R"("bones": { "arm": { "rotate": [[0, 1, "bouncy"]] } })"),
       "/clips/attack/bones/arm/rotate/0/2: unknown easing \"bouncy\""},
      {clip(R"("bones": { "arm": { "rotate": [[0.5, 1], [0.2, 0]] } })"),
       "/clips/attack/bones/arm/rotate/1/0: keys go back in time"},
      {clip(R"("bones": { "arm": { "rotate": [[1.5, 1]] } })"),
       "/clips/attack/bones/arm/rotate/0/0: time 1.5"},
      {clip(R"("bones": { "arm": { "translate": [[0, 1]] } })"),
       "/clips/attack/bones/arm/translate/0: expected 2 value(s)"},
      {clip(R"("bones": { "arm": { "spin": [[0, 1]] } })"), "/clips/attack/bones/arm/spin: unknown channel"},
      {clip(R"("events": [[0.5]])"), "/clips/attack/events/0: expected [time, name]"},
      {clip(R"("slots": { "weapon": [[0, 3]] })"), "/clips/attack/slots/weapon/0/1: expected a string"},
      {clip(R"("loop": true)"), "/clips/attack/loop: unknown field"},
  };
  // Broken JSON is placed by line and column, while a wrong field is placed by its path with
  // indices from 0: rotate/0/2 is the third element of the first key. The texts are searched for
  // as parts of the message, so it may say more.
  for (const Case& c : cases) {
    try {
      ClipSet::Parse(c.json, "a.anim.json");
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// Collects the names of the events after t0 and up to and including t1, in the order in which they
// fire.
std::vector<std::string> Names(const Clip& clip, double t0, double t1, bool loop) {
  std::vector<const EventData*> events;
  clip.EventsBetween(t0, t1, loop, events);
  std::vector<std::string> names;
  for (const EventData* e : events) names.push_back(e->name);
  return names;
}

TEST(ClipEvents, IntervalsAreOpenAtTheStartAndClosedAtTheEnd) {
  ClipSet set = ClipSet::Parse(kClips, "archer.anim.json");
  const Clip& attack = *set.Find("attack");
  using V = std::vector<std::string>;
  // An event on the shared edge belongs to the earlier interval: "hit" at 0.42 is found here and
  // not again by the next call, which starts at 0.42. Steps laid end to end therefore neither lose
  // nor repeat an event.
  EXPECT_EQ(Names(attack, 0, 0.42, false), V({"hit"}));
  EXPECT_EQ(Names(attack, 0.42, 0.5, false), V({"sfx"}));
  EXPECT_EQ(Names(attack, 0.5, 5, false), V());
  EXPECT_EQ(Names(attack, 0.3, 0.3, false), V());
  EXPECT_EQ(attack.events[1].text, "arrow_shot");
  // Across a loop boundary, and with one step spanning several loops, in order.
  EXPECT_EQ(Names(attack, 0.45, 1.1, true), V({"sfx", "hit"}));
  // With a loop of 0.6 s the events fall at 0.5, 1.02, 1.1, 1.62 and 1.7. Without the loop, only
  // the one at 0.5 remains.
  EXPECT_EQ(Names(attack, 0.45, 1.9, true), V({"sfx", "hit", "sfx", "hit", "sfx"}));
  EXPECT_EQ(Names(attack, 0.45, 1.9, false), V({"sfx"}));
}

TEST(ClipEvents, EventsAtTheEdgesOfALoopFireOnceEach) {
  ClipSet set = ClipSet::Parse(kClips, "archer.anim.json");
  const Clip& idle = *set.Find("idle");
  using V = std::vector<std::string>;
  // The start of the interval is open, so a new play has to begin slightly before 0 to catch an
  // event at 0.
  EXPECT_EQ(Names(idle, -1e-9, 0.5, true), V({"start"}));     // a play that has just begun
  EXPECT_EQ(Names(idle, 0, 0.5, true), V());                  // the start has fired already
  EXPECT_EQ(Names(idle, 0.5, 1, true), V({"end", "start"}));  // the end of one loop is the start of the next
  EXPECT_EQ(Names(idle, 1, 2.5, true), V({"end", "start"}));
}

TEST(ClipEvents, SmallStepsFireTheSameEventsAsOneLargeStep) {
  ClipSet set = ClipSet::Parse(kClips, "archer.anim.json");
  for (const Clip& clip : set.clips) {
    for (double dt : {1.0 / 60, 0.1, 0.3, 0.6, 0.77, 2.9}) {
      std::vector<std::string> stepped;
      double t = -1e-9;
      while (t < 10) {
        // The last step is cut to end at exactly 10, so the steps together cover the same interval
        // as the single call they are compared with.
        double next = std::min(10.0, t + dt);
        for (const std::string& n : Names(clip, t, next, true)) stepped.push_back(n);
        t = next;
      }
      EXPECT_EQ(stepped, Names(clip, -1e-9, 10, true)) << clip.name << " dt " << dt;
      // For "idle", "start" fires at 0 to 10 and "end" at 1 to 10: 11 + 10 = 21. For "attack",
      // both events fit 16 times: the last "hit" is at 0.42 + 15 * 0.6 = 9.42 and the last "sfx"
      // at 9.5.
      EXPECT_EQ(stepped.size(), clip.name == "idle" ? 21u : 32u) << clip.name << " dt " << dt;
    }
  }
}

TEST(ClipSet, AFiguresClipsReplaceAndAddToItsPlans) {
  ClipSet plan = ClipSet::Parse(
      R"({ "clips": { "idle": { "duration": 1 }, "attack": { "duration": 0.5 } } })", "walker.anim.json");
  ClipSet figure = ClipSet::Parse(R"({ "clips": { "attack": { "duration": 0.8, "events": [[0.4, "hit"]] },
                                                   "skill": { "duration": 2 } } })",
                                  "archer.anim.json");
  // The second set wins where both have a name. "attack" is taken whole from the figure, "idle"
  // stays from the plan and "skill" is added, which makes three.
  ClipSet merged = ClipSet::Merge(plan, figure);
  ASSERT_EQ(merged.clips.size(), 3u);
  EXPECT_FLOAT_EQ(merged.Find("idle")->duration, 1);
  EXPECT_FLOAT_EQ(merged.Find("attack")->duration, 0.8f);
  EXPECT_EQ(merged.Find("attack")->events.size(), 1u);
  EXPECT_FLOAT_EQ(merged.Find("skill")->duration, 2);
  EXPECT_EQ(merged.Find("walk"), nullptr);
}

TEST(ClipSet, ChecksTheBonesAndSlotsItNamesAgainstAFigure) {
  RigData rig = RigData::Parse(kRig, "archer.json");
  EXPECT_NO_THROW(ClipSet::Parse(kClips, "a.anim.json").CheckAgainst(rig, "a.anim.json"));
  // An unknown part under "alpha" is reported below "bones", since both kinds of track are looked
  // up as bones. "hat" is a real part but not one of the weapon slot, so naming it there is still
  // an error.
  struct Case {
    std::string clip, expected;
  } cases[] = {
      {R"("bones": { "leg": { "rotate": [[0, 1]] } })",
       "a.anim.json: /clips/c/bones/leg: figure \"archer\" has no part"},
      {R"("alpha": { "tail": [[0, 1]] })", "/clips/c/bones/tail: figure \"archer\" has no part \"tail\""},
      {R"("slots": { "shield": [[0, ""]] })", "/clips/c/slots/shield: figure \"archer\" has no slot"},
      {R"("slots": { "weapon": [[0, "hat"]] })", "/clips/c/slots/weapon/0/1: \"hat\" is not a part of slot"},
  };
  for (const Case& c : cases) {
    // Parsed outside the try block: these clips are well formed, and an error here would be a
    // failure of a different kind.
    ClipSet set = ClipSet::Parse(R"({ "clips": { "c": { "duration": 1, )" + c.clip + "} } }", "a.anim.json");
    try {
      set.CheckAgainst(rig, "a.anim.json");
      ADD_FAILURE() << "accepted " << c.clip;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

void ExpectNear(Vec2 actual, Vec2 expected) {
  // The tolerance takes up the float error of a rotation, where the cosine of 90 degrees does not
  // come out as exactly 0.
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(Pose, ComposesWorldTransformsThroughTheParents) {
  RigData rig = RigData::Parse(kRig, "archer.json");
  ClipSet set = ClipSet::Parse(kClips, "archer.anim.json");
  Pose pose = Pose::Setup(rig);
  ExpectNear(pose.world[2].Translation(), {40, 50});  // body + arm + bow offsets
  EXPECT_EQ(pose.visible, std::vector<bool>({true, true, true, false, false}));
  EXPECT_EQ(Pose::Setup(rig, "winter").visible[4], true);

  // At 0.3 the arm has turned 90 degrees counter-clockwise and doubled: the bow, 10 px along it, is above.
  pose.Apply(rig, *set.Find("attack"), 0.3f, false);
  ExpectNear(pose.world[1].Translation(), {33, 51.5f});
  ExpectNear(pose.world[2].Translation(), {33, 71.5f});
  ExpectNear(pose.world[2].ApplyVector({1, 0}), {0, 2});
  EXPECT_NEAR(pose.world_alpha[2], 0.75f, 1e-4);  // the body's alpha reaches its children
  EXPECT_EQ(pose.visible, std::vector<bool>({true, true, false, true, false}));
  pose.Apply(rig, *set.Find("attack"), 0.55f, false);
  EXPECT_EQ(pose.visible, std::vector<bool>({true, true, false, false, false}));  // switched to nothing

  // Looping wraps the time; holding clamps it. Bones the clip leaves alone keep their setup.
  pose.Apply(rig, *set.Find("attack"), 0.9f, true);
  EXPECT_NEAR(pose.local[1].rotate, 90, 1e-3);
  pose.Apply(rig, *set.Find("attack"), 0.9f, false);
  EXPECT_NEAR(pose.local[1].rotate, 0, 1e-3);
  ExpectNear(pose.world[0].Translation(), {0, 50});
}

}  // namespace
}  // namespace ember::anim
