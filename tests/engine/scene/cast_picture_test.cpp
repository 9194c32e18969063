// Draws cast figures posed mid-attack into an offscreen frame through the world's draw pass, as the game
// would, and checks that each one's parts land where the figure stands. When a check fails, the picture is
// kept for a person to look at (its folder's path is printed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/art_library.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_draw.h"
#include "engine/window/window.h"
#include "support/temp_path.h"

namespace ember::scene {
namespace {

TEST(CastPicture, FiguresMidAttackDrawWhereTheyStandInDrawingOrder) {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "rigs"))
    GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  window::WindowOptions options;
  options.width = options.height = 64;
  options.headless = true;
  options.vsync = false;
  auto opened = window::Window::Open(options);
  if (!opened.window) GTEST_SKIP() << "no GL context here: " << opened.error;
  ember::window::KeepLoadedLibraries();
  {
    render::Renderer renderer;
    render::RenderTarget target(540, 960);
    Engine engine;
    ArtLibrary::Current().SetFolder(assets);
    WorldDraw::Current().SetCollecting(true);
    Node& field = engine.CreateScene("Field");
    Node& eye = field.AddChild("Camera");
    eye.SetPosition({0, 3});
    eye.AddComponent<Camera>().zoom = 1.6f;

    Node& ground = field.AddChild("Ground");
    ground.SetPosition({0, -1});
    ground.SetScale({3, 1});
    auto& plate = ground.AddComponent<SpriteRenderer>();
    plate.SetSprite("fx", "area/fire_ring");
    plate.layer = "ground";

    const char* cast[] = {"skeleton_archer", "goblin_walker", "pyro_slime",
                          "thorn_wasp",      "tusk_boar",     "hellfist"};
    std::vector<anim::Skeleton*> figures;
    for (int i = 0; i < 6; ++i) {
      Node& node = field.AddChild(cast[i]);
      node.SetPosition({-3.6f + (i % 3) * 3.6f, i < 3 ? 5.0f : 0.5f});
      auto& figure = node.AddComponent<anim::Skeleton>();
      figure.rig = cast[i];
      figure.order = i;
      figure.SetRig(cast[i]);
      figure.Play("attack");
      figures.push_back(&figure);
    }
    figures[1]->flip_x = true;
    figures[2]->flash_amount = 0.3f;
    for (int f = 0; f < 18; ++f) engine.Frame(1.0 / 60);  // 0.3 s: the strike

    target.Bind();
    renderer.BeginFrame(target.Size(), Color::Hex(0x35506b));
    renderer.Draw(WorldDraw::Current().List(), WorldDraw::Current().View().ToClip());
    render::RenderTarget::BindWindow();
    ember::testing::TempFolder pictures("cast_mid_attack");
    pictures.KeepOnFailure();
    target.SavePng((pictures / "cast_mid_attack.png").string());

    // Every figure covers the pixel just above its feet, and leaves the sky far above it clear.
    render::Image image = target.ReadPixels();
    render::UiSpace space(target.Size());
    render::Camera view = WorldDraw::Current().View();
    for (anim::Skeleton* figure : figures) {
      auto lit = [&](Vec2 world) {
        Vec2 window = view.WorldToWindow(world, space);
        int x = static_cast<int>(window.x), y = static_cast<int>(window.y);
        const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return std::abs(p[0] - 0x35) + std::abs(p[1] - 0x50) + std::abs(p[2] - 0x6b) > 24;
      };
      Vec2 at = figure->GetNode().WorldPosition();
      EXPECT_TRUE(lit(figure->BoneWorldPosition("body"))) << figure->rig;
      EXPECT_FALSE(lit(at + Vec2(0, 4.2f))) << figure->rig;
    }
    engine.DestroyAll();
  }
}

}  // namespace
}  // namespace ember::scene
