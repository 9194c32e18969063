/*
 * Plays Feedback components in a small scene and checks the effects of their steps. The steps are
 * one text, split at semicolons and line ends; Parse reads it, Play starts it and Engine::Frame
 * carries it on. By default a step begins when the earlier ones are done, "with" starts it beside
 * the step before it, and "at" gives its own start time. What the steps change can be put back by
 * Stop, by Restore, at the end of a play or when the node is switched off.
 */
#include "engine/anim/feedback.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "support/reports.h"

namespace ember::anim {
namespace {

// A counter whose Bump a feedback calls by name.
class Counter final : public Component {
 public:
  int bumps = 0;
  void Bump() { ++bumps; }
  // The "call" step looks the method up by name in this list.
  static void DescribeMore(TypeInfo& info) { info.methods.push_back(EMBER_METHOD(Counter, Bump)); }
  DESCRIBE(Counter, Component)
};

class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() {
    Node& scene = engine_.CreateScene("Battle");
    camera_ = &scene.AddChild("Camera").AddComponent<scene::Camera>();
    coin_ = &scene.AddChild("Coin");
    // Not the origin, so putting the position back can be told apart from setting it to zero.
    coin_->SetPosition({1, 2});
    // The sprite is on a child, which is why flash and fade steps below name target=Icon.
    sprite_ = &coin_->AddChild("Icon").AddComponent<scene::SpriteRenderer>();
    counter_ = &coin_->AddComponent<Counter>();
    feedback_ = &coin_->AddComponent<Feedback>();
  }

  Engine engine_;
  scene::Camera* camera_;
  Node* coin_;
  scene::SpriteRenderer* sprite_;
  Counter* counter_;
  Feedback* feedback_;
};

TEST_F(FeedbackTest, KnowsItsDurationPlaysItsStepsAndCompletes) {
  feedback_->steps =
      "punch amount=0.5 time=0.2; move by=2,0 time=0.4 with\n"
      "flash colour=#ff0000 time=0.2 target=Icon; sound id=coin_pickup; call method=Bump; wait time=0.1\n"
      "camera strength=0.3 time=0.1 at=0.05";
  // Punch and move start at 0 and the move lasts until 0.4; the flash runs to 0.6, sound and call
  // take no time, and the wait ends at 0.7. The camera step, from 0.05 to 0.15, adds nothing.
  EXPECT_DOUBLE_EQ(feedback_->Duration(), 0.7);  // the move runs with the punch; the rest follow it

  std::vector<std::string> sounds;
  Feedback::Sounds().Add(Lifetime::Static(), [&](std::string id) { sounds.push_back(id); });
  int completions = 0;
  feedback_->on_complete.Add(Lifetime::Static(), [&] { ++completions; });
  feedback_->Play();
  // The middle of the 0.2 s punch, where the scale is 1 + 0.5; the camera has been shaking since
  // 0.05.
  engine_.Frame(0.1);
  EXPECT_FLOAT_EQ(coin_->Scale().x, 1.5f);  // the punch's peak
  EXPECT_NE(camera_->ShakeOffset(), Vec2(0, 0));
  // The flash runs from 0.4 to 0.6, so 0.5 is its middle. The punch and the shake are over and
  // have left no trace, while the move keeps its result, 1 + 2 = 3.
  engine_.Frame(0.4);  // 0.5 s: the flash is at its peak
  EXPECT_FLOAT_EQ(coin_->Position().x, 3);
  EXPECT_FLOAT_EQ(coin_->Scale().x, 1);
  EXPECT_NEAR(sprite_->flash_amount, 1, 1e-5);
  EXPECT_EQ(camera_->ShakeOffset(), Vec2(0, 0));
  EXPECT_TRUE(feedback_->IsPlaying());
  engine_.Frame(0.3);
  EXPECT_FALSE(feedback_->IsPlaying());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"coin_pickup"}));
  EXPECT_EQ(counter_->bumps, 1);
  EXPECT_FLOAT_EQ(sprite_->flash_amount, 0);
}

TEST_F(FeedbackTest, RestoresWhatItChangedAndRunsInRealTime) {
  feedback_->steps = "shake strength=0.5 time=1; rotate to=90 time=1 with; fade to=0 time=1 with target=Icon";
  feedback_->Play();
  engine_.Frame(0.5);
  EXPECT_NE(coin_->Position(), Vec2(1, 2));
  EXPECT_LT(sprite_->alpha, 1);
  feedback_->Stop(/*restore=*/true);
  EXPECT_EQ(coin_->Position(), Vec2(1, 2));
  EXPECT_FLOAT_EQ(coin_->Rotation(), 0);
  EXPECT_FLOAT_EQ(sprite_->alpha, 1);

  // At a time scale of 0 only a real-time feedback moves; restore_on_end puts things back by itself.
  engine_.SetTimeScale(0);
  feedback_->steps = "rotate by=30 time=0.5";
  feedback_->Play();
  engine_.Frame(0.25);
  EXPECT_FLOAT_EQ(coin_->Rotation(), 0);
  // Set while the feedback is playing and obeyed from the next frame, without a new Play.
  feedback_->realtime = true;
  feedback_->restore_on_end = true;
  engine_.Frame(0.25);
  EXPECT_GT(coin_->Rotation(), 0);
  engine_.Frame(0.3);
  EXPECT_FALSE(feedback_->IsPlaying());
  EXPECT_FLOAT_EQ(coin_->Rotation(), 0);
}

TEST_F(FeedbackTest, AStepMaySwitchOffItsOwnNodeAndAPoolGetsItBackClean) {
  feedback_->steps = "call method=Bump; wait time=0.1; active value=false";
  feedback_->Play();
  // Goes past 0.1 s, where the node switches itself off. That change is the step's own result, so
  // it stays until Restore is called, and Restore does not run the "call" step again.
  engine_.Frame(0.2);
  EXPECT_FALSE(coin_->ActiveSelf());
  EXPECT_FALSE(feedback_->IsPlaying());
  feedback_->Restore();
  EXPECT_TRUE(coin_->ActiveSelf());
  EXPECT_EQ(counter_->bumps, 1);

  // A pool that takes the coin back mid-flash gets it back unflashed and unshaken.
  feedback_->steps = "flash time=1 target=Icon; shake strength=1 time=1 with";
  feedback_->Play();
  engine_.Frame(0.5);
  ASSERT_GT(sprite_->flash_amount, 0.5f);
  // Switching the node off from outside in the middle of a play puts back what the steps changed,
  // without a call to Stop or Restore.
  coin_->SetActive(false);
  EXPECT_FLOAT_EQ(sprite_->flash_amount, 0);
  EXPECT_EQ(coin_->Position(), Vec2(1, 2));
}

TEST_F(FeedbackTest, BadStepsAreErrorsNamingTheNodeAndTheStep) {
  struct Case {
    const char* steps;
    const char* expected;
  } cases[] = {
      {"wiggle time=1", "step 1: a step kind"},
      {"wait time=0.1; punch size=2", "step 2: one of: target at with amount time"},
      {"move to=1 time=0.2", "a point X,Y"},
      {"fade time=0.2", "fade needs"},
      {"wait time=soon", "time: a number"},
      {"flash colour=red", "#rrggbb"},
      {"active value=maybe", "true or false"},
  };
  // Parse finds these errors without playing anything. Steps are counted from 1, so the bad punch
  // after a wait is step 2.
  for (const Case& c : cases) {
    feedback_->steps = c.steps;
    try {
      feedback_->Parse();
      ADD_FAILURE() << "no error for " << c.steps;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Battle/Coin"), std::string::npos) << e.what();
    }
  }
  // A method no component has is an error when the step runs: here inside Play, so Play throws; in a
  // frame, the engine reports it.
  feedback_->steps = "call method=Explode";
  EXPECT_THROW(feedback_->Play(), ContentError);
  // The wait moves the call to 0.1 s, so Play succeeds and the error comes up inside Frame.
  feedback_->steps = "wait time=0.1; call method=Explode";
  feedback_->Play();
  // Must exist before the frame runs, so that it receives the engine's report.
  testing::ExpectReports reports;
  engine_.Frame(0.2);
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_NE(reports.Reports()[0].find("a component with a method 'Explode'"), std::string::npos);
}

}  // namespace
}  // namespace ember::anim
