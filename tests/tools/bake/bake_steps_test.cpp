/*
 * Bakes a temporary copy of the fixture assets and compares the atlases, rigs, sheets and messages
 * that come out with known values from the art. The fixture's `Bake` runs the steps over
 * `root_/assets` into `root_/out`, returns what went to stderr and leaves stdout in `log_`.
 * Repeated bakes in one test share the same output folder, which is how the incremental test sees
 * what is reused. The failure test rebuilds the folder for each bad file instead.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/rig_data.h"
#include "engine/data/json.h"
#include "image.h"
#include "sheet.h"
#include "step.h"
#include "support/temp_path.h"

namespace bake {
namespace {

using ember::Json;

// Runs the art and figure steps of the bake over a copy of the fixture assets.
class BakeSteps : public testing::Test {
 protected:
  void SetUp() override {
    // The path depends only on the process and the running test, so a second SetUp in the same
    // test gets the same folder; clearing it first drops what the previous round wrote.
    root_ = ember::testing::TempPath("bake");
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(EMBER_FIXTURES) / "assets", root_ / "assets", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Returns what the bake wrote to stderr; `failed` says whether it failed.
  std::string Bake(bool* failed = nullptr) {
    // A new context for each run, so `failed` tells of this run alone and not of an earlier bake
    // in the same test.
    Context context;
    context.assets = root_ / "assets";
    context.out = root_ / "out";
    context.jobs = 3;
    // GoogleTest allows one capture of each stream at a time, so both must be collected below
    // before `Bake` can be called again.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // Steps run in the order `Steps()` lists them; those with other names are skipped.
    for (Step* step : Steps()) {
      if (step->Name() == "atlases" || step->Name() == "rigs") step->Run(context);
    }
    log_ = testing::internal::GetCapturedStdout();
    std::string errors = testing::internal::GetCapturedStderr();
    if (failed) *failed = context.Failed();
    return errors;
  }
  // `file` is relative to the assets folder; writing to a path the fixture already has replaces
  // that file.
  void Write(const fs::path& file, const std::string& text) {
    WriteFileAtomically(root_ / "assets" / file, text);
  }
  fs::path Out(const fs::path& file) const { return root_ / "out" / file; }

  fs::path root_;
  // Stdout of the latest `Bake` only; each run overwrites it.
  std::string log_;
};

TEST_F(BakeSteps, CutsTheFigureIntoPartsThatPutItBackTogether) {
  // Starts as true so that the check below passes only if `Bake` really cleared it.
  bool failed = true;
  EXPECT_EQ(Bake(&failed), "");
  EXPECT_FALSE(failed);
  ember::anim::RigData rig = ember::anim::RigData::Load(Out("rigs/archer.json"));
  EXPECT_EQ(rig.plan, "walker");
  EXPECT_EQ(rig.size, ember::Vec2(256, 256));
  ASSERT_EQ(rig.bones.size(), 7u);
  EXPECT_EQ(rig.bones[0].name, "shadow");
  // body's pivot (128, 206) is 50 px above the bottom centre; head (128, 152) is 54 above body.
  int body = rig.Require("body"), head = rig.Require("head");
  EXPECT_EQ(rig.bones[body].setup, ember::Vec2(0, 50));
  EXPECT_EQ(rig.bones[head].setup, ember::Vec2(0, 54));
  EXPECT_EQ(rig.bones[head].parent, body);
  EXPECT_EQ(rig.bones[head].sprite, "archer/head");
  EXPECT_EQ(rig.bones[0].setup, ember::Vec2(0, 20));  // the shadow's centre, as it has no pivot

  auto atlas = ember::ParseJson(ReadFile(Out("atlases/rigs.json")), "atlases/rigs.json");
  Image page = ReadPng(Out("atlases/rigs-0.png"));
  for (const auto& bone : rig.bones) {
    ASSERT_TRUE(atlas["sprites"].Find(bone.sprite)) << bone.sprite;
  }
  // The head's sprite, placed with its pivot on the head's bone, covers the dark of the left eye at (100,
  // 105).
  Json& s = atlas["sprites"]["archer/head"];
  const Json::Array &pivot = s["pivot"].AsArray(), &size = s["size"].AsArray(), &rect = s["rect"].AsArray();
  // Finds the sprite's top left corner in the drawing, where y runs down, while pivots count up
  // from the sprite's bottom. The head's bone is 50 + 54 = 104 above the bottom edge, so 152 from
  // the top. A sprite 100 high with pivot (40, 30) would start at x = 128 - 40 = 88 and y = 152 -
  // 70 = 82.
  double left = 128 - pivot[0].AsDouble(), top = (256 - 104) - (size[1].AsDouble() - pivot[1].AsDouble());
  // The offset into the sprite is added to its page position unscaled, which holds only while
  // figures bake at one texel a pixel. With the corner at (88, 82), the eye is 12 texels right and
  // 23 down.
  int eye_x = static_cast<int>(rect[0].AsInt()) + static_cast<int>(100 - left),
      eye_y = static_cast<int>(rect[1].AsInt()) + static_cast<int>(105 - top);
  const std::uint8_t* eye = page.At(eye_x, eye_y);
  EXPECT_EQ(eye[3], 255);
  EXPECT_LT(eye[0] + eye[1] + eye[2], 3 * 64);  // the dark socket

  auto portraits = ember::ParseJson(ReadFile(Out("atlases/portraits.json")), "atlases/portraits.json");
  EXPECT_EQ(portraits["sprites"]["archer"]["size"], Json(Json::Array{256.0, 256.0}));
  // A portrait's pivot is its bottom centre: half of 256 across, 0 up.
  EXPECT_EQ(portraits["sprites"]["archer"]["pivot"], Json(Json::Array{128.0, 0.0}));
  auto ui = ember::ParseJson(ReadFile(Out("atlases/ui.json")), "atlases/ui.json");
  EXPECT_EQ(ui["sprites"]["icons/coin"]["size"], Json(Json::Array{48.0, 48.0}));
  // The rect is in texels and the size in drawing units: 96 for 48, so this icon is baked at two
  // texels a unit.
  EXPECT_EQ(ui["sprites"]["icons/coin"]["rect"].AsArray().at(2), Json(96));
  EXPECT_EQ(ui["sprites"]["button/gold"]["slice"], Json(Json::Array{24.0, 28.0, 24.0, 20.0}));
  auto fx = ember::ParseJson(ReadFile(Out("atlases/fx.json")), "atlases/fx.json");
  EXPECT_EQ(fx["sprites"]["spark"]["pivot"], Json(Json::Array{20.0, 4.0}));
  EXPECT_TRUE(fs::exists(Out("animations/archer.anim.json")));

  // The cast sheet poses the figure from its part sprites: its first cell is the archer at rest.
  Context context;
  context.out = root_ / "out";
  testing::internal::CaptureStdout();
  WriteSheets(context, root_ / "sheets");
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(context.Failed());
  Image cast = ReadPng(root_ / "sheets/cast-1.png");
  // Three columns of 300 px cells, each followed by an 8 px gap, after an 8 px margin: 932 in all.
  // The first cell therefore covers pixels 8 to 307 both ways, the range scanned below.
  EXPECT_EQ(cast.width, 8 + 3 * (300 + 8));
  int covered = 0;
  for (int y = 8; y < 308; ++y) {
    for (int x = 8; x < 308; ++x) covered += cast.At(x, y)[1] > 120;  // green hood and tunic over the panel
  }
  // At least a tenth of the cell, over 9000 of its 90000 pixels, must be green enough, so an empty
  // panel or a few stray pixels fail.
  EXPECT_GT(covered, 300 * 300 / 10);
  for (const char* sheet : {"ui_kit-1.png", "icons-1.png", "effects-1.png", "places-1.png"}) {
    EXPECT_TRUE(fs::exists(root_ / "sheets" / sheet)) << sheet;
  }
}

TEST_F(BakeSteps, RebakesOnlyWhatChanged) {
  Bake();
  auto ui_time = fs::last_write_time(Out("atlases/ui-0.png"));
  auto rigs_time = fs::last_write_time(Out("atlases/rigs-0.png"));
  EXPECT_EQ(Bake(), "");
  EXPECT_EQ(log_, "");  // nothing to do
  // An unchanged write time shows that the page was left alone, not rewritten with equal content.
  EXPECT_EQ(fs::last_write_time(Out("atlases/rigs-0.png")), rigs_time);

  // A changed icon repacks ui (rendering only that file) and leaves the figures alone.
  Write(
      "art/ui/icons/coin.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 30"><circle cx="15" cy="15" r="12" fill="#fc0"/></svg>)");
  EXPECT_EQ(Bake(), "");
  EXPECT_NE(log_.find("atlas ui: 2 sprites, 1 rendered"), std::string::npos) << log_;
  EXPECT_EQ(log_.find("rigs"), std::string::npos) << log_;
  EXPECT_NE(fs::last_write_time(Out("atlases/ui-0.png")), ui_time);
  auto ui = ember::ParseJson(ReadFile(Out("atlases/ui.json")), "atlases/ui.json");
  // The size follows the viewBox, not the ink: the circle spans only 3 to 27, which is 24 wide.
  EXPECT_EQ(ui["sprites"]["icons/coin"]["size"], Json(Json::Array{30.0, 30.0}));

  // A removed figure takes its rig with it.
  fs::copy_file(root_ / "assets/art/rigs/archer.svg", root_ / "assets/art/rigs/scout.svg");
  EXPECT_EQ(Bake(), "");
  EXPECT_NE(log_.find("rigs: 2 figures, 1 rendered"), std::string::npos) << log_;
  fs::remove(root_ / "assets/art/rigs/scout.svg");
  EXPECT_EQ(Bake(), "");
  EXPECT_FALSE(fs::exists(Out("rigs/scout.json")));
  EXPECT_TRUE(fs::exists(Out("rigs/archer.json")));
  fs::remove_all(root_ / "assets/art/fx");  // and an emptied folder its atlas
  EXPECT_EQ(Bake(), "");
  EXPECT_FALSE(fs::exists(Out("atlases/fx.json")));
  EXPECT_FALSE(fs::exists(Out("atlases/fx-0.png")));
}

TEST_F(BakeSteps, BadArtAndClipsFailTheBakeNamingFileAndPlace) {
  struct Case {
    fs::path file;
    // `expected` may match anywhere in the errors. In `/rotate/0/0` the indices are the first key
    // and its first value, the time: 2, past the clip's duration of 1.
    std::string text, expected;
  } cases[] = {
      {"animations/archer.anim.json",
       R"({ "clips": { "attack": { "duration": 1, "bones": { "tail": { "rotate": [[0, 5]] } } } } })",
       "archer.anim.json: /clips/attack/bones/tail: figure \"archer\" has no part \"tail\""},
      {"animations/walker.anim.json",
       R"({ "clips": { "idle": { "duration": 1, "bones": { "tial": { "rotate": [[0, 5]] } } } } })",
       "walker.anim.json: /clips/idle/bones/tial: no figure of this plan (archer) has a part \"tial\""},
      {"animations/walker.anim.json",
       R"({ "clips": { "idle": { "duration": 1, "bones": { "body": { "rotate": [[2, 5]] } } } } })",
       "walker.anim.json: /clips/idle/bones/body/rotate/0/0: time 2"},
      {"art/rigs/broken.svg",
       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><g id="body" data-pivot="1 1"/><g id="arm" data-parent="torso" data-pivot="1 1"/></svg>)",
       "broken.svg: part \"arm\": data-parent \"torso\" is no part"},
      {"art/rigs/planless.svg",
       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9" data-plan="flier"><g id="body" data-pivot="1 1"><rect width="4" height="4"/></g></svg>)",
       "planless.svg: data-plan \"flier\": there is no animations/flier.anim.json"},
      {"art/ui/bad.svg", "<svg", "bad.svg: byte"},
  };
  for (const Case& c : cases) {
    // Restores the untouched fixture assets and empties the output, so each bad file is the only
    // one and its error can't come from an earlier case.
    SetUp();
    Write(c.file, c.text);
    bool failed = false;
    std::string errors = Bake(&failed);
    EXPECT_TRUE(failed) << c.file;
    EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace bake
