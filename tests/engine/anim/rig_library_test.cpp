#include "engine/anim/rig_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/content_check.h"
#include "engine/core/engine.h"
#include "engine/scene/art_library.h"

namespace ember::anim {
namespace {

void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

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
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "rig_library_assets";
  std::filesystem::remove_all(folder);
  Write(folder / "rigs" / "imp.json", R"({ "name": "imp", "atlas": "rigs", "plan": "flier", "size": [64, 64],
    "parts": [{ "name": "body", "parent": "", "x": 0, "y": 10, "sprite": "imp/body" }] })");
  Write(folder / "animations" / "flier.anim.json",
        R"({ "clips": { "idle": { "duration": 1 }, "attack": { "duration": 0.6 } } })");
  Write(folder / "animations" / "imp.anim.json", R"({ "clips": { "attack": { "duration": 0.9 } } })");
  Write(folder / "atlases" / "rigs.json", R"({ "pages": [], "sprites": {} })");

  Engine engine;
  scene::ArtLibrary::Current().SetFolder(folder);
  auto imp = RigLibrary::Current().Get("imp");
  EXPECT_EQ(imp, RigLibrary::Current().Get("imp"));  // loaded once, shared
  ASSERT_NE(imp->clips.Find("idle"), nullptr);
  EXPECT_FLOAT_EQ(imp->clips.Find("attack")->duration, 0.9f);
  EXPECT_THROW(RigLibrary::Current().Get("ghost"), DataError);

  // The content check names the sprite the atlas lacks, and a figure's clip that drives a part it lacks.
  Write(folder / "animations" / "imp.anim.json",
        R"({ "clips": { "attack": { "duration": 0.9, "bones": { "tail": { "rotate": [[0, 5]] } } } } })");
  std::vector<std::string> problems = RigProblems(folder);
  ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("tail"), std::string::npos) << problems[0];
  Write(folder / "animations" / "imp.anim.json", R"({ "clips": {} })");
  problems = RigProblems(folder);
  ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("sprite 'imp/body' is not in atlas rigs"), std::string::npos) << problems[0];
}

TEST(RigLibrary, EveryBakedFigureLoadsWithItsSprites) {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "rigs"))
    GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  EXPECT_EQ(RigProblems(assets), std::vector<std::string>{});
}

}  // namespace
}  // namespace ember::anim
