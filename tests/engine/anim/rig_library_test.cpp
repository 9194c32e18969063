/*
 * Loads a small figure written as JSON into a temporary folder, then, where baked assets are
 * present, poses the baked figures by two routes and compares the results. Both tests take their
 * content problems from RunContentChecks, cut down to rigs and animations by RigProblems. The
 * first test rewrites the figure's clip file between checks, so each check judges the folder as
 * the latest Write left it. The second needs an assets folder from the environment and skips
 * itself without one.
 */
#include "engine/anim/rig_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/anim/animation_state.h"
#include "engine/core/content_check.h"
#include "engine/core/engine.h"
#include "engine/scene/art_library.h"
#include "support/temp_path.h"

namespace ember::anim {
namespace {

void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Matches on the problem's text: one that mentions neither folder is dropped, so other content
// missing from a test folder cannot fail these tests.
std::vector<std::string> RigProblems(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  ContentReport report = RunContentChecks(folder.string());
  for (const std::string& problem : report.Problems()) {
    if (problem.find("rigs/") != std::string::npos || problem.find("animations/") != std::string::npos)
      found.push_back(problem);
  }
  return found;
}

TEST(RigLibrary, LoadsAFigureWithItsPlansClipsUnderItsOwn) {
  const ember::testing::TempFolder folder("rig_library_assets");
  Write(folder / "rigs" / "imp.json", R"({ "name": "imp", "atlas": "rigs", "plan": "flier", "size": [64, 64],
    "parts": [{ "name": "body", "parent": "", "x": 0, "y": 10, "sprite": "imp/body" }] })");
  // Attack lasts 0.6 s in the plan's file and 0.9 s in the figure's own, so the duration read back
  // tells which one won. Idle is in the plan's file alone, so finding it proves that the two sets
  // were merged.
  Write(folder / "animations" / "flier.anim.json",
        R"({ "clips": { "idle": { "duration": 1 }, "attack": { "duration": 0.6 } } })");
  Write(folder / "animations" / "imp.anim.json", R"({ "clips": { "attack": { "duration": 0.9 } } })");
  Write(folder / "atlases" / "rigs.json", R"({ "pages": [], "sprites": {} })");

  Engine engine;
  // Get takes just a name, so the folder has to be set before the first call.
  scene::ArtLibrary::Current().SetFolder(folder.Path());
  auto imp = RigLibrary::Current().Get("imp");
  EXPECT_EQ(imp, RigLibrary::Current().Get("imp"));  // loaded once, shared
  ASSERT_NE(imp->clips.Find("idle"), nullptr);
  EXPECT_FLOAT_EQ(imp->clips.Find("attack")->duration, 0.9f);
  EXPECT_THROW(RigLibrary::Current().Get("ghost"), ContentError);

  // The content check names the sprite the atlas lacks, and a figure's clip that drives a part it lacks.
  Write(folder / "animations" / "imp.anim.json",
        R"({ "clips": { "attack": { "duration": 0.9, "bones": { "tail": { "rotate": [[0, 5]] } } } } })");
  // The atlas lacks the sprite during this check too, yet the tail problem is expected alone; the
  // sprite is reported once the clip file no longer names a missing part.
  std::vector<std::string> problems = RigProblems(folder.Path());
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("tail"), std::string::npos) << problems[0];
  Write(folder / "animations" / "imp.anim.json", R"({ "clips": {} })");
  problems = RigProblems(folder.Path());
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("sprite 'imp/body' is not in atlas rigs"), std::string::npos) << problems[0];
}

TEST(RigLibrary, EveryBakedFigureLoadsWithItsSprites) {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "rigs"))
    GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  EXPECT_EQ(RigProblems(assets), std::vector<std::string>{});

  // The runtime poses every figure as the clip data says, at any moment of any clip.
  for (const auto& item : std::filesystem::directory_iterator(std::filesystem::path(assets) / "rigs")) {
    std::shared_ptr<RigAsset> figure = RigLibrary::Load(assets, item.path().stem().string());
    for (const Clip& clip : figure->clips.clips) {
      AnimationState state(figure->rig, figure->clips);
      state.SetAnimation(0, clip.name, true);
      for (double t : {0.0, 0.17, 0.3, 0.61}) {
        // At a loop's very end the runtime's and the data's clocks may round to opposite sides of the wrap.
        const double wrapped = clip.duration > 0 ? std::fmod(t, clip.duration) : 0;
        // With a duration of 0.3 s, t = 0.3 sits on the wrap and is skipped, while 0.17 is
        // compared. A duration of 0 gives wrapped = 0, which leaves t = 0 as the one moment
        // compared.
        if (t > 0 && (wrapped < 1e-3 || clip.duration - wrapped < 1e-3)) continue;
        // One state is carried through the rising moments, so Update gets the difference: 0.13 to
        // go from 0.17 to 0.3. A skipped moment is made up by the next difference.
        state.Update(t - (state.Current(0)->TrackTime()));
        Pose runtime = Pose::Setup(figure->rig, figure->rig.DefaultSkin());
        state.Apply(runtime, figure->rig.DefaultSkin());
        Pose data = Pose::Setup(figure->rig, figure->rig.DefaultSkin());
        // This side keeps no clock: it samples the clip directly at t, starting from the same
        // setup pose and skin as the runtime's.
        data.Apply(figure->rig, clip, static_cast<float>(t), true);
        for (std::size_t b = 0; b < figure->rig.bones.size(); ++b) {
          SCOPED_TRACE(figure->rig.name + " " + clip.name + " " + figure->rig.bones[b].name);
          EXPECT_NEAR(runtime.world[b].tx, data.world[b].tx, 1e-3);
          EXPECT_NEAR(runtime.world[b].ty, data.world[b].ty, 1e-3);
          EXPECT_NEAR(runtime.world[b].a, data.world[b].a, 1e-4);
          EXPECT_NEAR(runtime.world_alpha[b], data.world_alpha[b], 1e-4);
          EXPECT_EQ(runtime.visible[b], data.visible[b]);
        }
      }
    }
  }
}

}  // namespace
}  // namespace ember::anim
