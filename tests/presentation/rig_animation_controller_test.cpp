/*
 * Plays clips on a small rig built from inline JSON and checks how the animation controller, the
 * look changer and the buff glow act on one shared skeleton. The rig is added to the library
 * first, because the skeleton finds it by name. Tests then set an animation, advance the engine in
 * fixed frames and compare the log filled by the end-of-loop callbacks. A separate test checks the
 * screen-fit scale on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "presentation/anim/player_buff_animation.h"
#include "presentation/anim/rig_material_custom.h"
#include "presentation/anim/rig_skeleton_animation_controller.h"
#include "presentation/anim/rig_ui_fit_with_scale.h"

namespace emberwall {
namespace {

constexpr const char* kRig = R"({ "name": "knight", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "knight/body" } ] })";
// The clip lengths decide the callback counts in the tests: walk loops every 0.5 s and attack
// every 0.4 s.
constexpr const char* kClips = R"({ "clips": {
  "walk": { "duration": 0.5 }, "attack": { "duration": 0.4, "events": [[0.2, "hit"]] } } })";

class RigAnimationControllerTest : public ::testing::Test {
 protected:
  RigAnimationControllerTest() {
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kRig, "knight.json"),
                                           ember::anim::ClipSet::Parse(kClips, "knight.anim.json"));
    ember::Node& node = engine.CreateScene("Field").AddChild("Knight");
    skeleton = &node.AddComponent<ember::anim::Skeleton>();
    skeleton->SetRig("knight");
    controller = &node.AddComponent<RigSkeletonAnimationController>();
    controller->skeletonAnimation = skeleton;
    // The controller was added to an active node before its skeleton was assigned, so its enable
    // hook had nothing to listen to. Switching the node off and on runs that hook again with the
    // skeleton in place.
    node.SetActive(false);
    node.SetActive(true);  // hears the figure from being switched on
  }
  void Step(double seconds) {
    // The small slack absorbs rounding in the repeated sum: if six steps of 0.05 come out just
    // under 0.3, no seventh frame is run.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Frame(0.05);
  }

  ember::Engine engine;
  ember::anim::Skeleton* skeleton;
  RigSkeletonAnimationController* controller;
  std::vector<std::string> log;
};

TEST_F(RigAnimationControllerTest, TheSameAnimationIsNotRestartedUnlessForcedAndItsCallbackRunsEachLoop) {
  controller->SetAnimation("walk", true, false, 1, [this] { log.push_back("walk"); });
  Step(0.3);
  // The same clip without force is left alone, callback included, so "second" must never reach the
  // log.
  controller->SetAnimation("walk", true, false, 1, [this] { log.push_back("second"); });
  EXPECT_GT(skeleton->State().Current(0)->TrackTime(), 0.25) << "not restarted";
  // Together with the earlier 0.3 s the clip has run 1.1 s, passing its end at 0.5 and 1.0, hence
  // two entries.
  Step(0.8);
  EXPECT_EQ(log, (std::vector<std::string>{"walk", "walk"})) << "once per loop, the first callback kept";

  log.clear();
  controller->SetAnimation("walk", true, true, 2, [this] { log.push_back("forced"); });
  EXPECT_LT(skeleton->State().Current(0)->TrackTime(), 0.01);
  EXPECT_EQ(skeleton->State().Current(0)->TimeScale(), 2);
  // At double speed 0.3 s of frames advance the track by 0.6, which crosses the end at 0.5 once.
  Step(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"forced"}));

  // Forcing does not help an empty or unknown name: both calls leave the walk playing and the
  // current name as it was.
  controller->SetAnimation("", false, true, 1, nullptr);
  controller->SetAnimation("fly", false, true, 1, nullptr);  // the figure has none: nothing changes
  EXPECT_EQ(controller->CurrentAnimName, "walk");
  EXPECT_TRUE(controller->IsNextAnimSameCurrentAnim("walk"));
}

TEST_F(RigAnimationControllerTest, ASwitchedOffControllerHearsNoEndUntilItIsOnAgain) {
  controller->SetAnimation("attack", true, false, 1, [this] { log.push_back("attack"); });
  // Just the controller goes off, so the skeleton keeps looping. The ends at 0.4 and 0.8 pass
  // unheard and are not saved up for later.
  controller->SetEnabled(false);
  Step(0.9);
  EXPECT_TRUE(log.empty());
  controller->SetEnabled(true);
  // The track goes from 0.9 to 1.35 s and crosses one end, at 1.2.
  Step(0.45);
  EXPECT_EQ(log.size(), 1u);
}

TEST(RigUIFitWithScale, ScalesEachAxisByTheWindowOverItsDrawnSize) {
  ember::Engine engine;
  auto& fit = engine.CreateScene("Lobby").AddChild("Figure").AddComponent<RigUIFitWithScale>();
  EXPECT_EQ(fit.ScaleFor({1080, 1920}), (ember::Vec2{1, 1}));
  fit.standardScale = {2, 1};
  // Each axis is the window over the reference size, times the standard scale: 540 / 1080 times 2
  // is 1, and 3840 / 1920 times 1 is 2.
  EXPECT_EQ(fit.ScaleFor({540, 3840}), (ember::Vec2{1, 2}));
}

TEST_F(RigAnimationControllerTest, AChangedLookIsUndoneToTheFigureOwnLookReadBeforeTheFirstChange) {
  // Set before the first change, so this tint is what the reset must bring back.
  skeleton->tint = ember::Color{1, 0.5f, 0.5f, 1};
  auto& look = skeleton->GetNode().AddComponent<RigMaterialCustom>();
  look.ChangeMaterial(
      {.tint = ember::Color::White(), .flash = ember::Color{1, 1, 1, 1}, .flash_amount = 0.8f});
  EXPECT_EQ(skeleton->flash_amount, 0.8f);
  // The second change comes while the first is showing. If it saved the look again, the reset
  // would return to the white tint and the flash.
  look.ChangeMaterial({.greyscale = 1});
  look.ResetToOriginMaterial();
  EXPECT_EQ(skeleton->tint, (ember::Color{1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(skeleton->flash_amount, 0);
  EXPECT_EQ(skeleton->greyscale, 0);
}

TEST_F(RigAnimationControllerTest, ABuffGlowWearsTheSkinOfItsKindAndNoneShowsNothing) {
  // A glow with one part for each skin.
  std::string parts;
  // One part for each skin the glow can wear, joined by commas, so that every skin name exists in
  // the rig.
  for (const char* skin : {"Effect Attack", "Effect Cooldown", "Effect Crit", "Effect HP", "Effect Speed"})
    parts += std::string(parts.empty() ? "" : ",") + R"({ "name": ")" + skin +
             R"(", "parent": "", "x": 0, "y": 0,
      "sprite": "glow", "skin": ")" +
             skin + R"(" })";
  ember::anim::RigLibrary::Current().Add(
      ember::anim::RigData::Parse(
          R"({ "name": "glow", "atlas": "rigs", "size": [64, 64], "parts": [)" + parts + "] }", "glow.json"),
      ember::anim::ClipSet::Parse(R"({ "clips": {} })", "glow.anim.json"));
  skeleton->SetRig("glow");
  auto& glow = skeleton->GetNode().AddComponent<PlayerBuffAnimation>();
  glow.skeletonAnimator = skeleton;
  // With no buff kind the skin name is empty.
  glow.PlayAnimEffect(PassiveEffectType::None);
  EXPECT_EQ(skeleton->skin, "");
  // Skin names do not follow the enum names: Health wears "Effect HP" and CountDown wears "Effect
  // Cooldown". The kinds are played one after another with no reset, so each must replace the
  // last.
  const std::pair<PassiveEffectType, const char*> kinds[] = {
      {PassiveEffectType::Crit, "Effect Crit"},
      {PassiveEffectType::Health, "Effect HP"},
      {PassiveEffectType::Speed, "Effect Speed"},
      {PassiveEffectType::CountDown, "Effect Cooldown"},
      {PassiveEffectType::Attack, "Effect Attack"}};
  for (const auto& [kind, skin] : kinds) {
    glow.PlayAnimEffect(kind);
    EXPECT_EQ(skeleton->skin, skin);
  }
}

}  // namespace
}  // namespace emberwall
