/*
 * Puts a figure in a scene and checks its playback, events, skins, slots and bone positions as the
 * engine runs frames. The fixture registers one small rig with its clips in the shared library and
 * gives the figure that rig, so a test can play a clip at once. Listen writes events and
 * completions to a log whose order the tests compare, and react_ lets a test act from inside an
 * event. Those subscriptions sit on the skeleton's state, so a new figure needs Listen again.
 */
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"
#include "support/reports.h"

namespace ember::anim {
namespace {

// The order of the parts matters to the tests: iron is named before gold and so becomes the
// starting skin, and sword, the first part in slot hand, is the one expected in the setup pose.
// Helmet and crown share a place, as do sword and torch, so visibility alone tells them apart.
constexpr const char* kRig = R"({ "name": "guard", "atlas": "rigs", "size": [128, 128],
  "parts": [
    { "name": "body", "parent": "", "x": 0, "y": 32, "sprite": "guard/body" },
    { "name": "arm", "parent": "body", "x": 16, "y": 0, "sprite": "guard/arm" },
    { "name": "helmet", "parent": "body", "x": 0, "y": 20, "sprite": "guard/helmet", "skin": "iron" },
    { "name": "crown", "parent": "body", "x": 0, "y": 20, "sprite": "guard/crown", "skin": "gold" },
    { "name": "sword", "parent": "arm", "x": 8, "y": 0, "sprite": "guard/sword", "slot": "hand" },
    { "name": "torch", "parent": "arm", "x": 8, "y": 0, "sprite": "guard/torch", "slot": "hand" }
  ] })";

// In attack, two events share the moment 0.3 s, which lets a test see whether a step stops between
// them, and the last one comes just before the end at 0.6 s. Idle ends on the values it starts
// with.
constexpr const char* kClips = R"({ "clips": {
  "attack": { "duration": 0.6, "events": [[0.1, "sfx", "swing"], [0.3, "attack"], [0.3, "hit"], [0.55, "recover"]],
              "bones": { "arm": { "rotate": [[0, 0], [0.6, 90]] } } },
  "idle": { "duration": 1.2, "bones": { "body": { "translate": [[0, 0, 0], [0.6, 0, 4], [1.2, 0, 0]] } } },
  "raise": { "duration": 1, "bones": { "arm": { "rotate": [[0, 0], [1, 60]] },
                                       "body": { "scale": [[0, 1, 1], [1, 1.2, 0.8]] } } },
  "swap": { "duration": 0.4, "slots": { "hand": [[0, "torch"], [0.2, "sword"]] } } } })";

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    // The rig has to be in the library before SetRig below asks for it by name. The engine is the
    // first member, so it already exists when this body runs.
    RigLibrary::Current().Add(RigData::Parse(kRig, "guard.json"), ClipSet::Parse(kClips, "guard.anim.json"));
    node_ = &engine_.CreateScene("Field").AddChild("Guard");
    node_->SetPosition({2, 1});
    skeleton_ = &node_->AddComponent<Skeleton>();
    skeleton_->SetRig("guard");
  }
  void Listen() {
    skeleton_->State().on_event.Add(Lifetime::Static(), [this](TrackEntry&, const EventData& e) {
      // The name is logged before the reaction runs, so an event whose reaction destroys the
      // figure still appears in the log.
      log_.push_back(e.name);
      if (react_) react_(e);
    });
    skeleton_->State().on_complete.Add(Lifetime::Static(),
                                       [this](TrackEntry& e) { log_.push_back("complete " + e.Name()); });
  }

  Engine engine_;
  Node* node_;
  Skeleton* skeleton_;
  std::vector<std::string> log_;
  std::function<void(const EventData&)> react_;
};

using Log = std::vector<std::string>;

TEST_F(SkeletonTest, AdvancesInTheFrameAndLosesNoEventAtTimeScale8WithHalfSecondFrames) {
  Listen();
  engine_.SetTimeScale(8);
  skeleton_->Play("attack");
  // Half a second at scale 8 is 4 s of game time against a clip of 0.6 s, so the four events and
  // the completion fall into a single step and must still come in order.
  engine_.Frame(0.5);
  EXPECT_EQ(log_, (Log{"sfx", "attack", "hit", "recover", "complete attack"}));
  engine_.Frame(0.5);
  EXPECT_EQ(log_.size(), 5u);  // the clip is over: nothing fires twice

  // Real time: a paused game's figure still moves.
  engine_.SetTimeScale(0);
  skeleton_->Play("attack");
  engine_.Frame(0.2);
  // At scale 0 the frame brings no game time, so the restarted clip stays at its beginning. With
  // realtime set, the same frame length counts in full.
  EXPECT_EQ(skeleton_->State().Current(0)->TrackTime(), 0);
  skeleton_->realtime = true;
  engine_.Frame(0.2);
  EXPECT_NEAR(skeleton_->State().Current(0)->TrackTime(), 0.2, 1e-6);
}

TEST_F(SkeletonTest, AListenerMayDestroyTheFigureOrSwapItsRigMidStep) {
  Listen();
  // Hit lies at the same 0.3 s as attack, so its absence from the log shows that the step ends
  // right after this listener and not merely at the next moment.
  react_ = [this](const EventData& e) {
    if (e.name == "attack") node_->Destroy();
  };
  skeleton_->Play("attack");
  engine_.Frame(1);                         // one step covers the whole clip
  EXPECT_EQ(log_, (Log{"sfx", "attack"}));  // nothing after the destruction
  EXPECT_EQ(engine_.FindScene("Field")->ChildCount(), 0u);

  // A listener that loads the rig again throws away the state it is called from.
  node_ = &engine_.FindScene("Field")->AddChild("Guard");
  skeleton_ = &node_->AddComponent<Skeleton>();
  skeleton_->SetRig("guard");
  log_.clear();
  // The earlier subscriptions went with the destroyed figure's state, so the new one needs its
  // own. The log is cleared first, to hold this run alone.
  Listen();
  react_ = [this](const EventData& e) {
    if (e.name == "attack") skeleton_->SetRig("guard");
  };
  skeleton_->Play("attack");
  engine_.Frame(1);
  EXPECT_EQ(log_, (Log{"sfx", "attack"}));
  // The reloaded rig begins with an empty track: the attack that was playing is not carried over.
  EXPECT_EQ(skeleton_->State().Current(0), nullptr);
}

TEST_F(SkeletonTest, SkinsSlotsAndBonesInTheWorld) {
  SkeletonInstance& figure = skeleton_->Instance();
  // Poses the figure before reading it, because no frame runs between the changes below and the
  // checks; without that, the answer could be from before the change.
  auto visible = [&](const char* part) {
    figure.Pose();
    return static_cast<bool>(figure.CurrentPose().visible[static_cast<std::size_t>(figure.FindBone(part))]);
  };
  EXPECT_EQ(figure.Skin(), "iron");  // the first skin the parts name
  EXPECT_TRUE(visible("helmet"));
  EXPECT_FALSE(visible("crown"));
  skeleton_->SetSkin("gold");
  EXPECT_FALSE(visible("helmet"));
  EXPECT_TRUE(visible("crown"));
  EXPECT_THROW(skeleton_->SetSkin("bronze"), ContentError);

  EXPECT_TRUE(visible("sword"));
  skeleton_->SetAttachment("hand", "torch");
  EXPECT_FALSE(visible("sword"));
  EXPECT_TRUE(visible("torch"));
  // Crown is a part of this rig but not in slot hand, so an existing name is not enough.
  EXPECT_THROW(skeleton_->SetAttachment("hand", "crown"), ContentError);
  skeleton_->SetToSetupPose();
  EXPECT_TRUE(visible("sword"));

  // Bones in world units: the node at (2, 1), the body's pivot 32 px up, the arm 16 px right of it.
  Vec2 arm = skeleton_->BoneWorldPosition("arm");
  // There are 64 px to a world unit: x = 2 + 16/64 = 2.25 and y = 1 + 32/64 = 1.5.
  EXPECT_FLOAT_EQ(arm.x, 2.25f);
  EXPECT_FLOAT_EQ(arm.y, 1.5f);
  EXPECT_THROW(skeleton_->BoneWorldPosition("tail"), ContentError);

  // The hook after posing may turn a bone; its children follow.
  skeleton_->on_posed.Add(Lifetime::Static(), [](Skeleton& s) {
    s.Instance().BoneLocal(s.FindBone("arm")).rotate = 90;
    // The line above changes the arm's local value; this call carries it into the world
    // transforms, from which the sword's position is read.
    s.Instance().UpdateWorld();
  });
  engine_.Frame(1.0 / 60);
  Vec2 sword = skeleton_->BoneWorldPosition("sword");
  // The sword sits 8 px along the arm. Turned by 90 degrees that offset points up, so x stays the
  // arm's 2.25 and y becomes 1.5 + 8/64 = 1.625.
  EXPECT_NEAR(sword.x, 2.25f, 1e-5);
  EXPECT_NEAR(sword.y, 1.5f + 8.0f / 64, 1e-5);
}

// Compares with exact equality, since a kept pose and one computed again from the same state
// should not differ even by rounding. Pass false for parts when code has chosen an attachment: the
// pose from scratch then differs in visibility by design.
void ExpectSamePose(const Pose& got, const Pose& want, bool parts) {
  // A mismatch returns from this helper here, before the loop could index past the shorter pose.
  ASSERT_EQ(got.local.size(), want.local.size());
  for (std::size_t i = 0; i < want.local.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "bone " << i);
    EXPECT_EQ(got.local[i].translate, want.local[i].translate);
    EXPECT_EQ(got.local[i].rotate, want.local[i].rotate);
    EXPECT_EQ(got.local[i].scale, want.local[i].scale);
    EXPECT_EQ(got.local[i].alpha, want.local[i].alpha);
    const Affine &g = got.world[i], &w = want.world[i];
    EXPECT_TRUE(g.a == w.a && g.b == w.b && g.c == w.c && g.d == w.d && g.tx == w.tx && g.ty == w.ty);
    EXPECT_EQ(got.world_alpha[i], want.world_alpha[i]);
  }
  if (parts) EXPECT_EQ(got.visible, want.visible);
}

// A figure keeps its last pose while its state shows the same moments of the same clips; at every step it
// must still show what its state gives when posed from scratch, whatever changed since the last one.
TEST_F(SkeletonTest, EveryStepShowsThePoseFromScratchThoughAnUnchangedPoseIsKept) {
  Pose fresh;
  bool turn = false;  // the hook turns the arm after the pose from scratch was taken
  int arm = skeleton_->FindBone("arm");
  skeleton_->on_posed.Add(Lifetime::Static(), [&](Skeleton& s) {
    // Built inside the hook, so it uses the state at the very moment the figure was posed. It is
    // taken before the turn below and therefore never contains it.
    fresh = Pose::Setup(s.Instance().Rig(), s.Instance().Skin());
    s.State().Apply(fresh, s.Instance().Skin());
    if (!turn) return;
    // The turn is added to whatever the arm has, so a kept pose that was reused with the turn
    // still in it would show up in the next step, where the hook leaves the arm alone.
    s.Instance().BoneLocal(arm).rotate += 30;
    s.Instance().UpdateWorld();
  });
  bool chosen = false;  // a part picked by code, which the pose from scratch does not know
  struct Step {
    const char* what;
    // May be empty, in which case the step is just another frame on top of what the earlier steps
    // set up. Steps build on each other, so their order matters.
    std::function<void(Skeleton&)> before;  // then a frame of 0.4 s
    bool turn = false;
  } steps[] = {
      {"a loop", [](Skeleton& s) { s.Play("idle", true); }},
      {"a cross-fade", [](Skeleton& s) { s.Play("raise", true)->SetMixDuration(0.6f); }},
      {"half a track over it", [](Skeleton& s) { s.Play("idle", true, 1)->SetAlpha(0.5f); }},
      {"frozen", [](Skeleton& s) { s.time_scale = 0; }},
      {"frozen, in another skin", [](Skeleton& s) { s.SetSkin("gold"); }},
      {"frozen, a hook turning a bone", {}, true},
      {"frozen, the hook done", {}},
      {"frozen, after the setup pose", [](Skeleton& s) { s.SetToSetupPose(); }},
      {"slots switched by a clip",
       [](Skeleton& s) {
         // The frozen steps left the scale at 0, and it stays until set back. Swap loops every 0.4
         // s, the length of a frame, so the next step finds this clip at the same moment one loop
         // later.
         s.time_scale = 1;
         s.Play("swap", true);
       }},
      {"the same moment of the loop again", {}},
      {"a part chosen",
       [&](Skeleton& s) {
         chosen = true;
         s.SetAttachment("hand", "torch");
       }},
      {"a clip held at its end",
       [&](Skeleton& s) {
         // Returning to the setup pose drops the chosen torch, so visibility can be compared
         // again. With track 1 cleared, attack plays alone: this frame and the next two bring it
         // to 0.4, 0.8 and 1.2 s, the last two past its end at 0.6 s.
         chosen = false;
         s.SetToSetupPose();
         s.State().ClearTrack(1);
         s.Play("attack");
       }},
      {"past its end", {}},
      {"still there", {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.before) step.before(*skeleton_);
    // Set before the frame, because the hook reads it while the frame runs.
    turn = step.turn;
    engine_.Frame(0.4);
    const Pose& shown = skeleton_->Instance().CurrentPose();
    if (turn) {
      // Fresh lacks the turn, so the shown arm must be exactly one turn ahead of it; two would
      // mean 60 degrees. The full comparison is skipped, as the arm's children move with it.
      EXPECT_FLOAT_EQ(shown.local[arm].rotate, fresh.local[arm].rotate + 30);
      continue;
    }
    ExpectSamePose(shown, fresh, !chosen);
  }
}

TEST_F(SkeletonTest, AnUnknownRigOrClipIsAnErrorNamingIt) {
  try {
    skeleton_->Play("dance");
    // Reached only if Play accepts the unknown name.
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("no clip 'dance'"), std::string::npos) << e.what();
  }
  EXPECT_THROW(skeleton_->SetRig("nobody"), std::exception);
}

}  // namespace
}  // namespace ember::anim
