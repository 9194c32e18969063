#include "engine/anim/animation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/rig_data.h"

namespace ember::anim {
namespace {

constexpr const char* kRig = R"({ "name": "scout", "atlas": "rigs", "size": [128, 128],
  "parts": [
    { "name": "body", "parent": "", "x": 0, "y": 20, "sprite": "scout/body" },
    { "name": "arm", "parent": "body", "x": 10, "y": 0, "sprite": "scout/arm" },
    { "name": "club", "parent": "arm", "x": 8, "y": 0, "sprite": "scout/club", "slot": "weapon" },
    { "name": "axe", "parent": "arm", "x": 8, "y": 0, "sprite": "scout/axe", "slot": "weapon" }
  ] })";

// attack: events at its start, middle and end; swing: the arm up at 90 degrees; drop: the arm at -90.
constexpr const char* kClips = R"({ "clips": {
  "attack": { "duration": 0.6, "events": [[0, "wind"], [0.3, "hit", "slash"], [0.6, "done"]],
              "slots": { "weapon": [[0.3, "axe"]] } },
  "swing": { "duration": 1, "bones": { "arm": { "rotate": [[0, 90]] } } },
  "drop": { "duration": 1, "bones": { "arm": { "rotate": [[0, -90]] }, "body": { "translate": [[0, 4, 0]] } } },
  "idle": { "duration": 0.5, "events": [[0.25, "breath"]] } } })";

class AnimationStateTest : public testing::Test {
 protected:
  AnimationStateTest()
      : rig_(RigData::Parse(kRig, "scout.json")),
        clips_(ClipSet::Parse(kClips, "scout.anim.json")),
        state_(rig_, clips_),
        pose_(Pose::Setup(rig_)) {
    Lifetime owner = Lifetime::Static();
    state_.on_start.Add(owner, [this](TrackEntry& e) { log_.push_back("start " + e.Name()); });
    state_.on_event.Add(owner, [this](TrackEntry&, const EventData& ev) {
      log_.push_back(ev.name + (ev.text.empty() ? "" : ":" + ev.text));
    });
    state_.on_complete.Add(owner, [this](TrackEntry& e) { log_.push_back("complete " + e.Name()); });
    state_.on_interrupt.Add(owner, [this](TrackEntry& e) { log_.push_back("interrupt " + e.Name()); });
    state_.on_end.Add(owner, [this](TrackEntry& e) { log_.push_back("end " + e.Name()); });
  }

  void Run(double seconds, double frame) {
    for (double t = 0; t < seconds - 1e-9; t += frame) state_.Update(frame);
  }
  float ArmRotation() {
    pose_ = Pose::Setup(rig_);
    state_.Apply(pose_);
    return pose_.local[1].rotate;
  }

  RigData rig_;
  ClipSet clips_;
  AnimationState state_;
  Pose pose_;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;
using EntryPtr = AnimationState::EntryPtr;

TEST_F(AnimationStateTest, EveryEventFiresOnceInOrderAtAnyTimeScaleAndFrameLength) {
  struct Case {
    float time_scale;
    double frame;
  } cases[] = {{1, 1.0 / 60}, {8, 0.5}, {8, 1.0 / 60}, {1, 0.5}, {0.25, 0.5}, {3.7, 0.013}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.time_scale << ", frame " << c.frame);
    log_.clear();
    state_.SetTimeScale(c.time_scale);
    state_.SetAnimation(0, "attack", false);
    Run(3 / c.time_scale, c.frame);
    EXPECT_EQ(log_, (Log{"start attack", "wind", "hit:slash", "done", "complete attack"}));

    // Looping: each loop's events, then its completion, then the next loop's first event.
    log_.clear();
    state_.SetAnimation(0, "attack", true);
    int frames = 40;
    for (int i = 0; i < frames; ++i) state_.Update(c.frame);
    double played = frames * c.frame * c.time_scale;
    Log loops{"interrupt attack", "start attack", "end attack"};
    for (int k = 0; k * 0.6 <= played + 1e-6; ++k) {
      const std::pair<double, const char*> lines[] = {
          {0, "wind"}, {0.3, "hit:slash"}, {0.6, "done"}, {0.6, "complete attack"}};
      for (auto [at, line] : lines) {
        if (k * 0.6 + at <= played + 1e-6) loops.push_back(line);
      }
    }
    EXPECT_EQ(log_, loops);
    state_.ClearTracks();
    state_.Update(0);
  }
}

TEST_F(AnimationStateTest, AReplacedEntryNeverCompletesNorRaisesItsLaterEvents) {
  for (float mix : {0.0f, 0.4f}) {
    SCOPED_TRACE(testing::Message() << "mix " << mix);
    log_.clear();
    auto attack = state_.SetAnimation(0, "attack", false);
    int completes = 0;
    attack->on_complete.Add(Lifetime::Static(), [&](TrackEntry&) { ++completes; });
    Run(0.2, 0.1);
    state_.SetDefaultMix(mix);
    state_.SetAnimation(0, "idle", false);
    state_.SetDefaultMix(0);
    Run(2, 0.1);
    EXPECT_EQ(completes, 0);
    // The old entry ends when its fade is over: at once without a mix.
    Log cut{"start attack", "wind",   "interrupt attack", "start idle",
            "end attack",   "breath", "complete idle"};
    Log faded{"start attack", "wind",       "interrupt attack", "start idle",
              "breath",       "end attack", "complete idle"};
    EXPECT_EQ(log_, mix > 0 ? faded : cut);
    EXPECT_TRUE(attack->HasEnded());
    state_.ClearTracks();
    state_.Update(0);
  }
}

TEST_F(AnimationStateTest, AListenerMayPlayOrClearInTheMiddleOfAStep) {
  // Both frames cover the whole clip: the hit's listener acts before the rest of it would have been sent.
  {
    log_.clear();
    auto attack = state_.SetAnimation(0, "attack", false);
    attack->on_event.Add(Lifetime::Static(), [&](TrackEntry&, const EventData& e) {
      if (e.name == "hit") state_.SetAnimation(0, "idle", true);
    });
    state_.Update(1);
    EXPECT_EQ(log_, (Log{"start attack", "wind", "hit:slash", "interrupt attack", "start idle"}));
    state_.Update(0.25);  // the old entry ends once the new one has been applied for a step
    EXPECT_EQ(log_, (Log{"start attack", "wind", "hit:slash", "interrupt attack", "start idle", "end attack",
                         "breath"}));
  }
  {
    log_.clear();
    auto attack = state_.SetAnimation(0, "attack", false);
    attack->on_event.Add(Lifetime::Static(), [&](TrackEntry&, const EventData& e) {
      if (e.name == "hit") state_.ClearTrack(0);
    });
    state_.Update(1);
    EXPECT_EQ(log_, (Log{"interrupt idle", "start attack", "end idle", "wind", "hit:slash",
                         "interrupt attack", "end attack"}));
    EXPECT_EQ(state_.Current(0), nullptr);
  }
}

TEST_F(AnimationStateTest, AStateDestroyedByAnEntrysListenerStopsQuietly) {
  auto owned = std::make_unique<AnimationState>(rig_, clips_);
  int heard = 0;
  auto attack = owned->SetAnimation(0, "attack", false);
  attack->on_event.Add(Lifetime::Static(), [&](TrackEntry&, const EventData&) {
    ++heard;
    owned.reset();
  });
  owned->Update(1);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(owned, nullptr);
}

TEST_F(AnimationStateTest, AnEndedEntryIsUsedAgainOnlyOnceNobodyHoldsItAndWithoutItsListeners) {
  int heard = 0;
  auto count = [&](TrackEntry&, const EventData&) { ++heard; };
  EntryPtr kept = state_.SetAnimation(0, "attack", false);
  kept->on_event.Add(Lifetime::Static(), count);
  const TrackEntry* released = nullptr;
  {
    EntryPtr let_go = state_.AddAnimation(0, "attack", false);
    let_go->on_event.Add(Lifetime::Static(), count);
    released = let_go.get();
  }
  Run(1.5, 0.1);
  EXPECT_EQ(heard, 6);  // wind, hit and done of each

  // Later plays take ended entries, the released one among them, and neither kept listener hears them.
  bool reused = false;
  for (int i = 0; i < 8; ++i) {
    EntryPtr next = state_.SetAnimation(0, i % 2 ? "attack" : "idle", false);
    EXPECT_NE(next, kept);
    reused = reused || next.get() == released;
    Run(1, 0.1);
  }
  EXPECT_TRUE(reused);
  EXPECT_EQ(heard, 6);
  EXPECT_EQ(kept->Name(), "attack");
  EXPECT_TRUE(kept->HasEnded());

  // An entry's own end cannot hand it to the play its listener starts.
  EntryPtr ending = state_.SetAnimation(0, "attack", false);
  ending->on_end.Add(Lifetime::Static(), [&](TrackEntry& e) {
    EXPECT_NE(state_.SetAnimation(0, "idle", true).get(), &e);
    EXPECT_EQ(e.Name(), "attack");
  });
  ending.reset();
  Run(1, 0.1);
  state_.SetAnimation(0, "idle", false);
  Run(1, 0.1);
  EXPECT_TRUE(state_.Current(0)->Loop());  // the listener's play holds the track
}

TEST_F(AnimationStateTest, AMixFadesFromTheOldPoseToTheNewOverItsDuration) {
  state_.SetAnimation(0, "swing", true);
  state_.Update(0.1);
  EXPECT_FLOAT_EQ(ArmRotation(), 90);
  auto drop = state_.SetAnimation(0, "drop", true);
  drop->SetMixDuration(0.4f);
  struct Step {
    double dt;
    float weight, rotation;
  } steps[] = {{0, 0, 90}, {0.1, 0.25f, 45}, {0.2, 0.75f, -45}, {0.1, 1, -90}, {0.5, 1, -90}};
  for (const Step& s : steps) {
    state_.Update(s.dt);
    EXPECT_FLOAT_EQ(drop->MixWeight(), s.weight);
    EXPECT_NEAR(ArmRotation(), s.rotation, 1e-4);
  }
  EXPECT_EQ(log_.back(), "end swing");  // the fade is over, so the old entry ended

  // An upper track at half alpha lies over the one below; a bone it does not key keeps the lower pose.
  auto over = state_.SetAnimation(1, "swing", true);
  over->SetAlpha(0.5f);
  state_.Update(0.1);
  EXPECT_NEAR(ArmRotation(), 0, 1e-4);
  EXPECT_FLOAT_EQ(pose_.local[0].translate.x, 4);

  // The empty animation fades the track out to what lies below, then frees it.
  state_.SetEmptyAnimation(1, 0.2f);
  state_.Update(0.1);
  EXPECT_NEAR(ArmRotation(), -45, 1e-3);
  state_.Update(0.1);
  EXPECT_NEAR(ArmRotation(), -90, 1e-3);
  EXPECT_EQ(state_.Current(1), nullptr);
}

TEST_F(AnimationStateTest, QueuedEntriesStartAfterTheirDelayEvenInsideOneLongStep) {
  state_.SetAnimation(0, "attack", false);
  auto idle = state_.AddAnimation(0, "idle", true, 0.2f);
  double started_at = -1, elapsed = 0;
  idle->on_start.Add(Lifetime::Static(), [&](TrackEntry&) { started_at = elapsed; });
  for (int i = 0; i < 10; ++i) {
    elapsed += 0.1;
    state_.Update(0.1);
  }
  EXPECT_NEAR(started_at, 0.8, 1e-6);
  EXPECT_NEAR(idle->TrackTime(), 0.2, 1e-6);  // it got the rest of the step it started in

  // One 4 s step plays the whole queue, in order, with nothing lost.
  log_.clear();
  state_.SetAnimation(0, "attack", false);
  state_.AddAnimation(0, "idle", false, 0.1f);
  state_.AddAnimation(0, "attack", false, 0);
  state_.Update(4);
  EXPECT_EQ(log_,
            (Log{"interrupt idle", "start attack", "end idle", "wind", "hit:slash", "done", "complete attack",
                 "interrupt attack", "start idle", "end attack", "breath", "complete idle", "interrupt idle",
                 "start attack", "end idle", "wind", "hit:slash", "done", "complete attack"}));

  // On an empty track the delay counts from now.
  state_.ClearTracks();
  auto late = state_.AddAnimation(2, "idle", false, 0.3f);
  state_.Update(0.2);
  EXPECT_FALSE(late->IsPlaying());
  state_.Update(0.2);
  EXPECT_TRUE(late->IsPlaying());
  EXPECT_NEAR(late->TrackTime(), 0.1, 1e-6);
}

TEST_F(AnimationStateTest, ClipsSwitchSlotsAndUnknownClipsAreErrors) {
  state_.SetAnimation(0, "attack", false);
  state_.Update(0.1);
  ArmRotation();
  EXPECT_TRUE(pose_.visible[2]);
  EXPECT_FALSE(pose_.visible[3]);
  state_.Update(0.3);
  ArmRotation();
  EXPECT_FALSE(pose_.visible[2]);
  EXPECT_TRUE(pose_.visible[3]);
  EXPECT_THROW(state_.SetAnimation(0, "dance", false), ContentError);
}

}  // namespace
}  // namespace ember::anim
