/*
 * Binds a chest to a tiny rig parsed from inline JSON, steps the engine by hand and counts how
 * often the bound callback runs while the idle clip loops and the openings play. The fixture binds
 * once up front, and the count carries on through the whole test.
 */
#include "lobby/gacha/gacha_chest.h"

#include <gtest/gtest.h>

#include "engine/anim/rig_library.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/skeleton_graphic.h"

namespace emberwall {
namespace {

constexpr const char* kRig = R"({ "name": "test_chest", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "lid", "parent": "", "x": 0, "y": 0, "sprite": "chest/lid" } ] })";
// close_idle lasts 0.5 s and so wraps several times in Step(2), while a 0.6 s opening ends within
// Step(1). The three timed events in open_1 must not add to the count.
constexpr const char* kClips = R"({ "clips": {
  "close_idle": { "duration": 0.5, "bones": { "lid": { "rotate": [[0, 0], [0.5, 2]] } } },
  "open_1": { "duration": 0.6, "events": [[0.1, "0"], [0.2, "1"], [0.3, "shake"]],
              "bones": { "lid": { "rotate": [[0, 0], [0.6, 40]] } } },
  "open_2": { "duration": 0.6, "bones": { "lid": { "rotate": [[0, 0], [0.6, 40]] } } } } })";

struct GachaChestTest : ::testing::Test {
  GachaChestTest() {
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kRig, "test_chest.json"),
                                           ember::anim::ClipSet::Parse(kClips, "test_chest.anim.json"));
    rig = &engine.CreateScene("SceneLobby").AddChild("Chest").AddComponent<ember::ui::SkeletonGraphic>();
    rig->animation.clear();
    rig->SetRig("test_chest");
    chest.Bind(rig, {"close_idle", {"open_1", "open_2", "open_3"}}, "", [this] { ++opened; });
  }
  void Step(double seconds) {
    // The 1e-9 absorbs rounding in the summed 0.05 steps, so Step(1) runs 20 frames and not 21.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Frame(0.05);
  }

  ember::Engine engine;
  ember::ui::SkeletonGraphic* rig = nullptr;
  GachaChest chest;
  int opened = 0;
};

TEST_F(GachaChestTest, EachOpeningReportsItsEndOnceAndTheIdleNever) {
  chest.Idle();
  Step(2);
  EXPECT_EQ(opened, 0) << "the closed chest loops without reporting";
  chest.Open("open_1");
  Step(1);
  EXPECT_EQ(opened, 1);
  chest.Open("open_2");
  Step(1);
  EXPECT_EQ(opened, 2) << "every tier's opening reports";
  // This callback would add 10, so a total of 3 shows that the first one still runs.
  chest.Bind(rig, {"close_idle", {"open_1", "open_2", "open_3"}}, "", [this] { opened += 10; });
  chest.Open("open_1");
  Step(1);
  EXPECT_EQ(opened, 3) << "a second binding changes nothing";
}

}  // namespace
}  // namespace emberwall
