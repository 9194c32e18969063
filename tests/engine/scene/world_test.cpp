/*
 * Runs scene components through real engine frames and checks what reaches the camera view, the
 * draw list and the animation state. Sprites, particles and trails are read back through
 * WorldDraw's Collect, which gathers the quads of the scene. ArtLibrary, RigLibrary and WorldDraw
 * are reached through Current(), so the tests set them up there rather than pass them in. The
 * sprite test needs the baked art on disk and skips itself without it; the others bring their own
 * data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/anim/feedback.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/render/layers.h"
#include "engine/render/screen_space.h"
#include "engine/scene/art_library.h"
#include "engine/scene/camera.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/trail_renderer.h"
#include "engine/scene/world_draw.h"
#include "support/reports.h"

namespace ember::scene {
namespace {

class WorldTest : public ::testing::Test {
 protected:
  // The scene belongs to engine_, so engine_ must stay declared before field_: members are built
  // in that order.
  WorldTest() : field_(engine_.CreateScene("Field")) {}
  bool UseBakedArt() {
    const char* assets = std::getenv("EMBERWALL_ASSETS");
    // Looks for the one atlas the sprite test draws from, so that an unset variable or a folder
    // not yet baked leads to a skip and not to a failure.
    if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "atlases" / "fx.json"))
      return false;
    ArtLibrary::Current().SetFolder(assets);
    return true;
  }

  Engine engine_;
  Node& field_;
};

TEST_F(WorldTest, TheMainCameraMapsTheWindowToTheFieldAt64PixelsAUnit) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Node& side = field_.AddChild("Side");
  // The only camera so far, but not marked as main; the next check would find this one if Main()
  // simply took the first.
  side.AddComponent<Camera>().main = false;
  Node& eye = field_.AddChild("Eye");
  eye.SetPosition({0, 4});
  auto& camera = eye.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &camera);

  render::UiSpace ui({540, 960});  // half the reference size: two reference pixels a window pixel
  EXPECT_EQ(camera.WindowToWorld({270, 480}, ui), Vec2(0, 4));  // the window's middle is the camera's
  Vec2 right = camera.WindowToWorld({270 + 32, 480}, ui);
  EXPECT_FLOAT_EQ(right.x, 1);  // 32 window pixels are 64 reference pixels: one unit
  Vec2 back = camera.WorldToWindow({-2.5f, 1}, ui);
  EXPECT_EQ(camera.WindowToWorld(back, ui), Vec2(-2.5f, 1));

  // The shake is added to the node's place for drawing: (0, 4) + (0.5, 0) = (0.5, 4).
  camera.SetShakeOffset({0.5f, 0});
  EXPECT_EQ(WorldDraw::Current().View().position, Vec2(0.5f, 4));
  eye.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(WorldTest, SpritesDrawOnTheirLayerWithTheirOwnTintFlashAndFlips) {
  if (!UseBakedArt()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  Node& a = field_.AddChild("Spark");
  a.SetPosition({1, 2});
  auto& spark = a.AddComponent<SpriteRenderer>();
  spark.SetSprite("fx", "burst/sparkle");
  spark.layer = "effects";
  spark.order = 3;
  spark.flash_amount = 0.5f;
  spark.alpha = 0.5f;
  spark.flip_x = true;
  auto& pool = field_.AddChild("Pool").AddComponent<SpriteRenderer>();
  pool.SetSprite("fx", "area/poison_puddle");
  // A layer can be given as a number in text as well as by name.
  pool.layer = "150";

  render::DrawList list;
  WorldDraw::Current().Collect(list);
  ASSERT_EQ(list.Size(), 2u);
  // Quads come in the order they were collected, not sorted by key: the spark is first because its
  // component was added first.
  const render::Quad& q = list.Quads()[0];
  EXPECT_EQ(q.key, (render::SortKey{render::kEffects, 3}));
  EXPECT_EQ(list.Quads()[1].key.layer, 150);
  EXPECT_FLOAT_EQ(q.tint.a, 0.5f);
  EXPECT_FLOAT_EQ(q.flash.a, 0.5f);
  // Flipped: the first corner (the sprite's left) lies right of the node, 64 pixels to the unit.
  const render::Sprite& art = spark.Resolve();
  // Unflipped, this corner would be at 1 - pivot.x / 64; flipping negates only the horizontal
  // offset, so y still subtracts the pivot.
  EXPECT_FLOAT_EQ(q.corner[0].x, 1 + art.pivot.x / 64);
  EXPECT_FLOAT_EQ(q.corner[0].y, 2 - art.pivot.y / 64);

  // Unknown layers and sprites are reported with the node, and the rest still draws.
  pool.layer = "underground";
  spark.sprite = "burst/nothing";
  // Must exist before Collect runs, so that it catches the reports made there.
  testing::ExpectReports reports;
  WorldDraw::Current().Collect(list);
  ASSERT_EQ(reports.Count(), 2u);
  EXPECT_NE(reports.Reports()[0].find("Field/Spark"), std::string::npos) << reports.Reports()[0];
  EXPECT_NE(reports.Reports()[1].find("underground"), std::string::npos) << reports.Reports()[1];
}

TEST_F(WorldTest, ParticlesAndTrailsStartAfreshWhenAPoolSwitchesThemBackOn) {
  Node& shot = field_.AddChild("Shot");
  auto& sparks = shot.AddComponent<ParticleSystem>();
  sparks.rate = 100;
  auto& trail = shot.AddComponent<TrailRenderer>();
  trail.min_distance = 0.01f;
  // A local ribbon on a child that rides along: it never moves in its parent's space.
  auto& riding = shot.AddChild("Blade").AddComponent<TrailRenderer>();
  riding.min_distance = 0.01f;
  riding.world_space = false;
  sparks.Play();  // fields changed after it switched on: play again with them
  for (int i = 0; i < 10; ++i) {
    shot.SetPosition({i * 0.2f, 0});
    engine_.Frame(1.0 / 60);
  }
  // 10 frames of 1/60 s at 100 a second make about 16 particles; the looser bound leaves room for
  // rounding and for the way the first ones are timed.
  EXPECT_GT(sparks.ParticleCount(), 5u);
  // Each frame moves the node 0.2, well over min_distance, so nearly every frame adds a point.
  EXPECT_GT(trail.PointCount(), 5u);
  EXPECT_EQ(riding.PointCount(), 1u);
  render::DrawList list;
  WorldDraw::Current().Collect(list);
  EXPECT_GT(list.Size(), 10u);

  // Switching off clears both at once, with no frame in between. The node is then moved while it
  // is off, so a point kept from the old place would draw a streak across the field.
  shot.SetActive(false);
  EXPECT_EQ(sparks.ParticleCount(), 0u);
  EXPECT_EQ(trail.PointCount(), 0u);
  shot.SetPosition({-5, 0});
  shot.SetActive(true);
  EXPECT_TRUE(sparks.IsPlaying());
  EXPECT_EQ(trail.PointCount(), 1u);  // only where it is now

  // Stop ends the emission but lets the living particles run out; 90 frames give them 1.5 s.
  sparks.Stop();
  for (int i = 0; i < 90; ++i) engine_.Frame(1.0 / 60);
  EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(WorldTest, TemplatesSetTheAnimationComponents) {
  constexpr const char* kRig = R"({ "name": "imp", "atlas": "rigs", "size": [64, 64],
    "parts": [{ "name": "body", "parent": "", "x": 0, "y": 10, "sprite": "imp/body" }] })";
  constexpr const char* kClips = R"({ "clips": { "idle": { "duration": 1 } } })";
  // Registered before the template is instantiated, since the Skeleton names its rig and must have
  // it by the time HasRig is asked.
  anim::RigLibrary::Current().Add(anim::RigData::Parse(kRig, "imp.json"),
                                  anim::ClipSet::Parse(kClips, "imp"));
  Templates templates("");
  templates.AddSource("Imp", R"(<Node id="root">
    <Skeleton id="figure" rig="imp" animation="idle" layer="effects" order="2" time_scale="1.5"/>
    <Feedback id="hurt" steps="flash colour=#ffffff time=0.1 target=../figure; punch amount=0.2"/>
    <Animator id="bob" default_state="up"
      states='[{"name": "up", "duration": 1, "channels": [{"property": "position", "keys": [[0, 0, 0], [1, 0, 1]]}]}]'/>
    <ParticleSystem id="embers" rate="5" additive="true" colour_end="#ff000000" world_space="false"/>
  </Node>)");
  Node& imp = templates.Instantiate("Imp", field_);
  auto* figure = imp.Find("figure")->GetComponent<anim::Skeleton>();
  ASSERT_TRUE(figure->HasRig());
  EXPECT_EQ(figure->State().Current(0)->Name(), "idle");
  EXPECT_EQ(figure->Key(), (render::SortKey{render::kEffects, 2}));
  auto* hurt = imp.Find("hurt")->GetComponent<anim::Feedback>();
  // The flash takes 0.1 and the punch gives no time, so the total also depends on the punch's
  // default.
  EXPECT_DOUBLE_EQ(hurt->Duration(), 0.3);
  EXPECT_EQ(imp.Find("bob")->GetComponent<anim::Animator>()->CurrentState(), "up");
  EXPECT_TRUE(imp.Find("embers")->GetComponent<ParticleSystem>()->additive);
  // Half a second puts the animator midway between y = 0 at time 0 and y = 1 at time 1. The
  // skeleton runs at 1.5 times the speed, so its track stands at 0.5 * 1.5 = 0.75.
  engine_.Frame(0.5);
  EXPECT_FLOAT_EQ(imp.Find("bob")->Position().y, 0.5f);
  EXPECT_NEAR(figure->State().Current(0)->TrackTime(), 0.75, 1e-9);
}

}  // namespace
}  // namespace ember::scene
