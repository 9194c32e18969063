// Feedbacks as screens play them, the built-in pop, and the camera events a virtual camera answers.
#include "presentation/feedback/utility_feedback.h"

#include <gtest/gtest.h>

#include "engine/anim/feedback.h"
#include "engine/core/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/camera/camera_events.h"
#include "presentation/camera/camera_resolution_scaler.h"
#include "presentation/camera/k_virtual_camera.h"
#include "presentation/feedback/kf_camera_feedbacks.h"
#include "presentation/feedback/kf_sprite_renderer_group.h"
#include "presentation/feedback/utility_scale_sequence.h"
#include "presentation/feedback/utility_sequence_player.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Steps an engine by hand to check feedback throttling and retargeting, the scale pop, the sprite
// group and the virtual camera's events. Screens reach a feedback through UtilityFeedback, which
// limits repeated plays or rewrites the step text. Cameras are reached through static events
// instead, and a channel number decides which of them answers. Frame lengths and durations are
// picked so that the expected scale, yaw or lens can be worked out by hand.
TEST(UtilityFeedback, ThrottledPlaysPlayOncePerDelayAndAPauseHoldsTheThrottle) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("WallFlash");
  auto& feedback = node.AddComponent<ember::anim::Feedback>();
  feedback.steps = "punch amount=0.2 time=0.1";
  auto& utility = node.AddComponent<UtilityFeedback>();
  utility.feedback = feedback;
  utility.timeDelay = 0.5f;
  engine.Frame(0.02);
  int completions = 0;
  feedback.on_complete.Add(ember::Lifetime::Static(), [&] { ++completions; });

  utility.PlayFeedbacksDelay();
  utility.PlayFeedbacksDelay();  // within the delay: nothing
  // Ten frames make 0.2 s: long enough for the 0.1 s punch to complete, too short for the 0.5 s
  // delay.
  for (int i = 0; i < 10; ++i) engine.Frame(0.02);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(utility.CanPlayFeedbacks());
  engine.SetTimeScale(0);
  // Two seconds of frames, four times the delay, but at time scale zero none of it counts.
  for (int i = 0; i < 40; ++i) engine.Frame(0.05);
  EXPECT_FALSE(utility.CanPlayFeedbacks()) << "paused, the throttle does not run out";
  engine.SetTimeScale(1);
  // Adds 0.4 s to the 0.2 s run before the pause; at 0.6 s the 0.5 s delay is over and the next
  // play is let through.
  for (int i = 0; i < 20; ++i) engine.Frame(0.02);
  utility.PlayFeedbacksDelay();
  for (int i = 0; i < 10; ++i) engine.Frame(0.02);
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(utility.GetDuration(), 0.1f);

  utility.PlayFeedbacksInstant();
  utility.PlayFeedbacksInstant();  // restarts, from where it started
  for (int i = 0; i < 10; ++i) engine.Frame(0.02);
  // Had the restart taken the half-punched scale as its base, the node would not end at exactly 1.
  EXPECT_EQ(node.Scale(), (ember::Vec2{1, 1}));
}

TEST(UtilityFeedback, RetargetsAStepOnlyWithATargetOfItsKind) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("Cell");
  ember::Node& icon = node.AddChild("Icon");
  // The sprite sits two levels below the feedback's node, which is why its target is later written
  // as the path Icon/Art.
  auto& sprite = icon.AddChild("Art").AddComponent<ember::scene::SpriteRenderer>();
  auto& feedback = node.AddComponent<ember::anim::Feedback>();
  feedback.steps = "punch amount=0.3 time=0.1; flash colour=#ffffff time=0.1 with; wait time=0.1";
  auto& utility = node.AddComponent<UtilityFeedback>();
  utility.feedback = feedback;
  engine.Frame(0.02);

  utility.ChangeFeedBackTarget(0, sprite);  // a sprite for a scale step: nothing
  EXPECT_EQ(feedback.steps, "punch amount=0.3 time=0.1; flash colour=#ffffff time=0.1 with; wait time=0.1");
  utility.ChangeFeedBackTarget(2, icon);  // a wait takes no target
  // Index 7 lies past the three steps; the call leaves the text as it is.
  utility.ChangeFeedBackTarget(7, icon);
  EXPECT_EQ(feedback.steps, "punch amount=0.3 time=0.1; flash colour=#ffffff time=0.1 with; wait time=0.1");
  utility.ChangeFeedBackTarget(0, icon);
  utility.ChangeFeedBackTarget(1, sprite);
  // Retargeting edits the step text itself: the path from the feedback's node is appended, and
  // options already there, such as "with", stay.
  EXPECT_EQ(feedback.steps,
            "punch amount=0.3 time=0.1 target=Icon; flash colour=#ffffff time=0.1 with target=Icon/Art; "
            "wait time=0.1");
  utility.PlayFeedbacksInstant();
  // Stops in the middle of the 0.1 s punch, while the scale is still away from 1.
  engine.Frame(0.05);
  EXPECT_GT(icon.Scale().x, 1.0f) << "the punch now lands on the icon";
  EXPECT_EQ(node.Scale().x, 1.0f);
}

TEST(UtilitySequence, APopSpringsToATimesTwelveTenthsAndBackAndAnUnknownKindIsAnError) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("Lobby").AddChild("Badge");
  // A start other than 1 tells a multiplied pop from an absolute one: the peak is 2 * 1.2 = 2.4,
  // not 1.2.
  node.SetScale({2, 2});
  auto& player = node.AddComponent<UtilitySequencePlayer>();
  player.tfTarget = &node;
  player.sequenceType = EUtilitySequenceType::Scale;
  player.PlaySequence();  // before its first frame: nothing built yet
  engine.Frame(0.02);
  ASSERT_NE(player.Sequence(), nullptr);
  player.PlaySequence();
  float largest = 0;
  // The pop is over within these 0.24 s. The peak is sampled once a frame and may fall between two
  // frames, so the check below asks for 2.3 and not 2.4.
  for (int i = 0; i < 12; ++i) {
    engine.Frame(0.02);
    largest = std::max(largest, node.Scale().x);
  }
  EXPECT_GT(largest, 2.3f);
  EXPECT_NEAR(node.Scale().x, 2.0f, 1e-4);

  ember::testing::ExpectReports reports;
  auto& bad = engine.CreateScene("Other").AddChild("Bad").AddComponent<UtilitySequencePlayer>();
  // The cast makes a value outside the known kinds; the error is reported when the player gets its
  // first frame, and it names the node.
  bad.sequenceType = static_cast<EUtilitySequenceType>(4);
  engine.Frame(0.02);
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_NE(reports.Reports()[0].find("Bad"), std::string::npos) << reports.Reports()[0];
}

TEST(KVirtualCamera, TurnsAlongTheEventsCurveByTheFramesOfItsOwnChannelOnly) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("Camera");
  auto& camera = node.AddComponent<KVirtualCamera>();
  camera.Channel = 2;
  camera.SetYaw(30);
  engine.Frame(0.02);
  // A straight line from 0 to 1, so the progress of a turn equals the share of its time that has
  // passed.
  KeyCurve linear{{{0, 0}, {1, 1}}};
  KChannelData mine{KChannelData::Mode::Channel, 2, ""};
  KChannelData other{KChannelData::Mode::Channel, 3, ""};

  KCameraRotationEvent::Trigger(KCameraModes::Additive, 0, 20, 0.3f, linear, 0.1f, other);
  EXPECT_FALSE(camera.Rotating()) << "another channel's event";
  KCameraRotationEvent::Trigger(KCameraModes::Additive, 0, 20, 0.3f, linear, 0.1f, mine);
  engine.Frame(0.5);  // a long frame still steps by the captured 0.1
  // One captured step is 0.1 of 0.3 s, a third of the 20 degrees added to the starting 30.
  EXPECT_NEAR(camera.Yaw(), 30 + 20.0f / 3, 1e-3);
  engine.Frame(0.01);
  engine.Frame(0.01);
  EXPECT_NEAR(camera.Yaw(), 50, 1e-3) << "three frames of 0.1 make the 0.3 s turn";
  EXPECT_FALSE(camera.Rotating());

  KCameraRotationEvent::Trigger(KCameraModes::ToDestination, 0, 90, 1, linear, 0.1f, mine);
  engine.Frame(0.02);
  KCameraRotationStopEvent::Trigger(mine);
  engine.Frame(0.02);
  // The turn runs from 50 to 90 over 1 s, so one captured step of 0.1 covers 4 degrees; the frame
  // after the stop adds nothing.
  EXPECT_NEAR(camera.Yaw(), 54, 1e-3) << "a stop keeps the yaw it reached";

  KCameraCullingMaskEvent::Trigger(0x5u, mine);
  EXPECT_EQ(camera.CullingMask(), 0x5u);
  KCameraCullingMaskResetEvent::Trigger(mine);
  EXPECT_EQ(camera.CullingMask(), ~0u);
  // The listener count is shared by all cameras, so zero shows that this one has unregistered.
  node.SetActive(false);
  EXPECT_EQ(KCameraRotationEvent::Count(), 0u) << "a switched-off camera listens no more";
}

TEST(KVirtualCamera, ALensEventSizesTheCameraOnItsNodeFromWhereItStood) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("Camera");
  auto& view = node.AddComponent<ember::scene::Camera>();
  auto& camera = node.AddComponent<KVirtualCamera>();
  engine.Frame(0.02);
  EXPECT_NEAR(camera.Lens(), 15, 1e-4) << "the 1920 px view at zoom 1";
  KeyCurve linear{{{0, 0}, {1, 1}}};
  KChannelData mine{KChannelData::Mode::Channel, 0, ""};

  KCameraFOVEvent::Trigger(KCameraModes::Additive, 0, 5, 0.2f, linear, 0.1f, mine);
  engine.Frame(0.5);
  // The lens goes from 15 to 15 + 5 = 20 over 0.2 s, and one step of 0.1 s brings it to 17.5.
  EXPECT_NEAR(OrthographicSize(view), 17.5f, 1e-3) << "half way after one captured step";
  engine.Frame(0.01);
  EXPECT_NEAR(OrthographicSize(view), 20, 1e-3);
  EXPECT_FALSE(camera.ChangingLens());

  KCameraFOVEvent::Trigger(KCameraModes::ToDestination, 0, 10, 1, linear, 0.1f, mine);
  engine.Frame(0.02);
  KCameraFOVStopEvent::Trigger(mine);
  engine.Frame(0.02);
  // From 20 towards 10 over 1 s, a single 0.1 step gives 19.
  EXPECT_NEAR(OrthographicSize(view), 19, 1e-3) << "a stop keeps the lens it reached";
}

TEST(KFeedbackKinds, ASpriteGroupSnapsBackAndACameraTurnReachesItsChannelsCamera) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("Hit");
  auto& sprite = node.AddComponent<ember::scene::SpriteRenderer>();
  sprite.tint = {0.2f, 0.4f, 0.6f, 1};
  auto& group = node.AddComponent<KF_SpriteRendererGroup>();
  group.BoundSpriteRenderers = {sprite, {}};  // a missing entry is skipped
  group.Mode = KFSpriteColourMode::ToDestinationColorAndBack;
  group.FlipX = true;
  group.PlayFeedback();
  // The flip is applied inside PlayFeedback, before any frame has run.
  EXPECT_TRUE(sprite.flip_x);
  for (int i = 0; i < 5; ++i) engine.Frame(0.02);
  EXPECT_GT(sprite.tint.r, 0.5f) << "on its way to red";
  EXPECT_LT(sprite.tint.g, 0.9f);
  for (int i = 0; i < 10; ++i) engine.Frame(0.02);
  // Compared exactly: the starting colour is put back as it was, not approached by blending.
  EXPECT_EQ(sprite.tint.g, 0.4f) << "back to where it started at once";
  group.Active = false;
  group.PlayFeedback();
  EXPECT_TRUE(sprite.flip_x) << "an inactive feedback does nothing";

  // One that starts off hides its sprites as it comes to life, before any play.
  ember::Node& hidden = engine.CreateScene("Hidden").AddChild("Glow");
  auto& glow = hidden.AddComponent<ember::scene::SpriteRenderer>();
  auto& dark = hidden.AddComponent<KF_SpriteRendererGroup>();
  dark.BoundSpriteRenderers = {glow};
  dark.StartsOff = true;
  engine.Frame(0.02);
  EXPECT_FALSE(glow.Enabled()) << "off from the start";

  // The camera lives in another scene than the feedback that turns it; only channel 1 links the
  // two.
  auto& camera = engine.CreateScene("Cameras").AddChild("Camera").AddComponent<KVirtualCamera>();
  camera.Channel = 1;
  auto& turn = node.AddComponent<KF_CameraRotation>();
  turn.Channel = 1;
  turn.Mode = KCameraModes::Absolute;
  engine.Frame(0.02);
  turn.PlayFeedback();
  // The event is delivered within the call, so the camera is already turning with no frame in
  // between, and the stop below works the same way.
  EXPECT_TRUE(camera.Rotating());
  turn.StopFeedback();
  EXPECT_FALSE(camera.Rotating());
}

}  // namespace
}  // namespace emberwall
