/*
 * Checks how callbacks registered under an animation's name are called as a skeleton starts, fires
 * events, completes, is skipped or is cleared. The base fixture loads a small rig and its clips,
 * attaches a controller to a skeleton and collects the callbacks as strings. Comparing the whole
 * log catches a missing, extra or misplaced call alike. A second fixture inherits the engine, the
 * rig and the log but drives a UI skeleton through its own controller. A controller is initialised
 * first, then given its names, then told to play.
 */
#include "presentation/anim/skeleton_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"
#include "presentation/anim/skeleton_controller_graphic.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// The cap belongs to the skin "iron" alone, which gives SetSkin one name the rig knows; "gold" is
// in no part.
constexpr const char* kRig = R"({ "name": "bomb", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "bomb/body" },
             { "name": "cap", "parent": "body", "x": 0, "y": 8, "sprite": "bomb/cap", "skin": "iron" } ] })";
// The expected logs rest on these times: skill lasts 0.5 s with "hit" at 0.2 s, and idle lasts 1 s
// with no event.
constexpr const char* kClips = R"({ "clips": {
  "skill": { "duration": 0.5, "events": [[0.2, "hit"]], "bones": { "body": { "rotate": [[0, 0], [0.5, 30]] } } },
  "idle": { "duration": 1.0, "bones": { "body": { "rotate": [[0, 0], [1.0, 5]] } } } } })";

using Log = std::vector<std::string>;

class SkeletonControllerTest : public ::testing::Test {
 protected:
  SkeletonControllerTest() {
    // The rig has to be in the library before SetRig asks for it by name below.
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kRig, "bomb.json"),
                                           ember::anim::ClipSet::Parse(kClips, "bomb.anim.json"));
    skeleton = &engine.CreateScene("Field").AddChild("Bomb").AddComponent<ember::anim::Skeleton>();
    skeleton->SetRig("bomb");
    controller.skeletonAnimation = skeleton;
  }
  // Writes "start skill", "skill hit" and "complete skill" for the name skill. The name is
  // captured by value because the callbacks outlive the argument.
  void Register(const std::string& name) {
    controller.RegisterAnimation(
        name, [this, name] { log.push_back("start " + name); },
        [this, name] { log.push_back("complete " + name); },
        [this, name](const std::string& event) { log.push_back(name + " " + event); });
  }
  void Step(double seconds) {
    // The small margin keeps rounding in the summed steps from adding a frame: 0.6 s is twelve
    // frames of 0.05 s.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Frame(0.05);
  }

  // Declared first and so destroyed last, after the controller that points at one of its
  // skeletons.
  ember::Engine engine;
  ember::anim::Skeleton* skeleton;
  SkeletonController controller;
  Log log;
};

TEST_F(SkeletonControllerTest, CallsBackOnlyForTheLastPlayOnceHoweverOftenItIsInitialised) {
  controller.Init();
  controller.Init();  // a pooled owner's second set-up
  Register("skill");
  // The first registration of a name wins. Had this one replaced it, the log would begin with
  // "second registration".
  controller.RegisterAnimation("skill", [this] { log.push_back("second registration"); }, {}, {});
  Register("idle");
  controller.PlayAnimation("skill", /*loop=*/true);
  Step(1.0);
  // One second holds two rounds of skill: hit at 0.2, complete at 0.5, hit at 0.7, complete at
  // 1.0. Start is told once per play, not once per round.
  EXPECT_EQ(log, (Log{"start skill", "skill hit", "complete skill", "skill hit", "complete skill"}));

  log.clear();
  controller.PlayAnimation("idle");
  Step(1.1);
  EXPECT_EQ(log, (Log{"start idle", "complete idle"})) << "the looping skill no longer reports";

  log.clear();
  controller.PlayAnimation("skill", true);
  // Nothing new is played, so skill keeps its track, but its hit at 0.2 s and its completion at
  // 0.5 s go unheard.
  controller.PlayAnimation("unregistered");
  Step(0.6);
  EXPECT_TRUE(log.empty()) << "an unregistered name silences the play that goes on";
  EXPECT_EQ(skeleton->State().Current(0)->Name(), "skill");
}

TEST_F(SkeletonControllerTest, ACallbackMayClearTheControllerAndClearDropsEverything) {
  controller.Init();
  controller.RegisterAnimation("skill", {},
                               [this] {
                                 // The callback clears the controller that is calling it, then
                                 // still uses its captured pointer. That works only while the
                                 // controller keeps the running callback alive.
                                 controller.Clear();
                                 log.push_back("cleared");
                               },
                               {});
  controller.PlayAnimation("skill");
  Step(0.6);
  EXPECT_EQ(log, (Log{"cleared"}));
  EXPECT_EQ(controller.CurrentAnimation(), nullptr);
  EXPECT_EQ(skeleton->State().Current(0), nullptr) << "Clear stops the tracks";
  controller.PlayAnimation("skill");
  EXPECT_EQ(skeleton->State().Current(0), nullptr) << "nothing is registered any more";
}

TEST_F(SkeletonControllerTest, StopSkinAndOrder) {
  controller.Init();
  Register("idle");
  controller.PlayAnimation("idle", true, 0);
  controller.PlayAnimation("idle", true, 1);
  // Minus one stands for every track, so both 0 and 1 end up empty.
  controller.StopAnimation(-1);
  EXPECT_EQ(skeleton->State().Current(0), nullptr);
  EXPECT_EQ(skeleton->State().Current(1), nullptr);

  controller.SetSkin("iron", true);
  EXPECT_EQ(skeleton->Instance().Skin(), "iron");
  {
    ember::testing::ExpectReports reports;  // a warning is no report; the skin simply stays
    controller.SetSkin("gold");
  }
  EXPECT_EQ(skeleton->Instance().Skin(), "iron");

  controller.SetOrderLayer(5);
  EXPECT_EQ(skeleton->order, 5);
  // Changed behind the controller's back. The next call compares with the layer the controller
  // last set, not with the skeleton, and so leaves 2 in place.
  skeleton->order = 2;
  controller.SetOrderLayer(5);
  EXPECT_EQ(skeleton->order, 2) << "the same layer twice changes nothing";
}

class SkeletonControllerGraphicTest : public SkeletonControllerTest {
 protected:
  SkeletonControllerGraphicTest() {
    graphic = &engine.CreateScene("Screen").AddChild("Reveal").AddComponent<ember::ui::SkeletonGraphic>();
    graphic->animation.clear();
    graphic->SetRig("bomb");
    reveal.skeletonAnimation = graphic;
    reveal.Init();
    reveal.RegisterAnimation("skill", {}, [this] { log.push_back("complete"); }, {});
  }
  ember::ui::SkeletonGraphic* graphic;
  SkeletonControllerGraphic reveal;
};

TEST_F(SkeletonControllerGraphicTest, SkipCompletesOnceOnlyForTheRightNameAndTrack) {
  reveal.PlayAnimation("skill");
  reveal.SkipAnimation("idle", 0);
  reveal.SkipAnimation("skill", 1);
  EXPECT_TRUE(log.empty());
  // Only now do name and track both match: the completion is told inside the call and the track is
  // emptied, so a further second of frames brings no second one.
  reveal.SkipAnimation("skill", 0);
  EXPECT_EQ(log, (Log{"complete"}));
  EXPECT_EQ(graphic->Instance().State().Current(0), nullptr);
  Step(1.0);
  EXPECT_EQ(log, (Log{"complete"}));

  // Matched by name: an entry of the same animation that the controller did not start still reports.
  log.clear();
  reveal.PlayAnimation("skill");
  // Started directly on the state, on another track. Both entries end at 0.5 s, and the one
  // registration answers for each.
  graphic->Instance().State().SetAnimation(1, "skill", false);
  Step(0.6);
  EXPECT_EQ(log, (Log{"complete", "complete"}));
}

TEST_F(SkeletonControllerGraphicTest, RestartBeginsAtTheFirstFrameWithNoFade) {
  reveal.PlayAnimation("skill");
  Step(0.3);
  // Called 0.3 s into a 0.5 s clip, so a track time of 0 can only come from the restart.
  reveal.RestartAnimation("skill");
  ASSERT_TRUE(reveal.CurrentTrackEntry());
  EXPECT_EQ(reveal.CurrentTrackEntry()->TrackTime(), 0);
  EXPECT_EQ(reveal.CurrentTrackEntry()->MixDuration(), 0);
  reveal.RestartAnimation("unknown");
  EXPECT_EQ(reveal.CurrentAnimation(), nullptr);
}

}  // namespace
}  // namespace emberwall
