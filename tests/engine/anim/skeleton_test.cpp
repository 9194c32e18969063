#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"
#include "support/reports.h"

namespace ember::anim {
namespace {

constexpr const char* kRig = R"({ "name": "guard", "atlas": "rigs", "size": [128, 128],
  "parts": [
    { "name": "body", "parent": "", "x": 0, "y": 32, "sprite": "guard/body" },
    { "name": "arm", "parent": "body", "x": 16, "y": 0, "sprite": "guard/arm" },
    { "name": "helmet", "parent": "body", "x": 0, "y": 20, "sprite": "guard/helmet", "skin": "iron" },
    { "name": "crown", "parent": "body", "x": 0, "y": 20, "sprite": "guard/crown", "skin": "gold" },
    { "name": "sword", "parent": "arm", "x": 8, "y": 0, "sprite": "guard/sword", "slot": "hand" },
    { "name": "torch", "parent": "arm", "x": 8, "y": 0, "sprite": "guard/torch", "slot": "hand" }
  ] })";

constexpr const char* kClips = R"({ "clips": {
  "attack": { "duration": 0.6, "events": [[0.1, "sfx", "swing"], [0.3, "attack"], [0.3, "hit"], [0.55, "recover"]],
              "bones": { "arm": { "rotate": [[0, 0], [0.6, 90]] } } },
  "idle": { "duration": 1.2, "bones": { "body": { "translate": [[0, 0, 0], [0.6, 0, 4], [1.2, 0, 0]] } } } } })";

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    RigLibrary::Current().Add(RigData::Parse(kRig, "guard.json"), ClipSet::Parse(kClips, "guard.anim.json"));
    node_ = &engine_.CreateScene("Field").AddChild("Guard");
    node_->SetPosition({2, 1});
    skeleton_ = &node_->AddComponent<Skeleton>();
    skeleton_->SetRig("guard");
  }
  void Listen() {
    skeleton_->State().on_event.Add(Lifetime::Static(), [this](TrackEntry&, const EventData& e) {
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
  engine_.Frame(0.5);
  EXPECT_EQ(log_, (Log{"sfx", "attack", "hit", "recover", "complete attack"}));
  engine_.Frame(0.5);
  EXPECT_EQ(log_.size(), 5u);  // the clip is over: nothing fires twice

  // Real time: a paused game's figure still moves.
  engine_.SetTimeScale(0);
  skeleton_->Play("attack");
  engine_.Frame(0.2);
  EXPECT_EQ(skeleton_->State().Current(0)->TrackTime(), 0);
  skeleton_->realtime = true;
  engine_.Frame(0.2);
  EXPECT_NEAR(skeleton_->State().Current(0)->TrackTime(), 0.2, 1e-6);
}

TEST_F(SkeletonTest, AListenerMayDestroyTheFigureOrSwapItsRigMidStep) {
  Listen();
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
  Listen();
  react_ = [this](const EventData& e) {
    if (e.name == "attack") skeleton_->SetRig("guard");
  };
  skeleton_->Play("attack");
  engine_.Frame(1);
  EXPECT_EQ(log_, (Log{"sfx", "attack"}));
  EXPECT_EQ(skeleton_->State().Current(0), nullptr);
}

TEST_F(SkeletonTest, SkinsSlotsAndBonesInTheWorld) {
  SkeletonInstance& figure = skeleton_->Instance();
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
  EXPECT_THROW(skeleton_->SetAttachment("hand", "crown"), ContentError);
  skeleton_->SetToSetupPose();
  EXPECT_TRUE(visible("sword"));

  // Bones in world units: the node at (2, 1), the body's pivot 32 px up, the arm 16 px right of it.
  Vec2 arm = skeleton_->BoneWorldPosition("arm");
  EXPECT_FLOAT_EQ(arm.x, 2.25f);
  EXPECT_FLOAT_EQ(arm.y, 1.5f);
  EXPECT_THROW(skeleton_->BoneWorldPosition("tail"), ContentError);

  // The hook after posing may turn a bone; its children follow.
  skeleton_->on_posed.Add(Lifetime::Static(), [](Skeleton& s) {
    s.Instance().BoneLocal(s.FindBone("arm")).rotate = 90;
    s.Instance().UpdateWorld();
  });
  engine_.Frame(1.0 / 60);
  Vec2 sword = skeleton_->BoneWorldPosition("sword");
  EXPECT_NEAR(sword.x, 2.25f, 1e-5);
  EXPECT_NEAR(sword.y, 1.5f + 8.0f / 64, 1e-5);
}

TEST_F(SkeletonTest, AnUnknownRigOrClipIsAnErrorNamingIt) {
  try {
    skeleton_->Play("dance");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("no clip 'dance'"), std::string::npos) << e.what();
  }
  EXPECT_THROW(skeleton_->SetRig("nobody"), std::exception);
}

}  // namespace
}  // namespace ember::anim
