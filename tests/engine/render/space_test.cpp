/*
 * Checks the conversions between window pixels (y down), reference UI pixels and world units (both
 * y up), and the numbering of the named layers. Expected values are worked out by hand. The
 * mappings are then also run backwards or compared with the clip transform, so that separate paths
 * have to agree with each other. The tests share only ExpectNear, which allows a thousandth of a
 * unit for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/screen_space.h"

namespace ember::render {
namespace {

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST(UiSpace, FitsTheReferenceRectangleWithBarsWhereTheShapeDiffers) {
  struct Case {
    const char* name;
    Vec2 window;
    Vec2 ui;   // reference pixels
    Box rect;  // in the window, y down
  };
  // In the wide case the height sets the scale, 1080 / 1920 = 0.5625, so the picture is 607.5 wide
  // and (1920 - 607.5) / 2 = 656.25 is left on either side.
  const Case cases[] = {
      {"exact", {1080, 1920}, {1080, 1920}, {{0, 0}, {1080, 1920}}},
      {"half size", {540, 960}, {1080, 1920}, {{0, 0}, {540, 960}}},
      {"taller stretches", {1080, 2160}, {1080, 2160}, {{0, 0}, {1080, 2160}}},
      {"tallest stretches", {540, 1200}, {1080, 2400}, {{0, 0}, {540, 1200}}},
      {"taller still: letterbox", {1080, 3000}, {1080, 2400}, {{0, 300}, {1080, 2700}}},
      {"wide: pillarbox", {1920, 1080}, {1080, 1920}, {{656.25f, 0}, {1263.75f, 1080}}},
      {"square: pillarbox", {960, 960}, {1080, 1920}, {{210, 0}, {750, 960}}},
  };
  for (const Case& c : cases) {
    UiSpace space(c.window);
    ExpectNear(space.Size(), c.ui, c.name);
    ExpectNear(space.RectInWindow().min, c.rect.min, c.name);
    ExpectNear(space.RectInWindow().max, c.rect.max, c.name);
    // The rectangle is centred, so its top-left corner leaves (0, 0) only when there are bars.
    EXPECT_EQ(space.HasBars(), c.rect.min != Vec2(0, 0)) << c.name;
    // The rectangle's corners map to the UI's corners, y up from the bottom-left.
    ExpectNear(space.WindowToUi({c.rect.min.x, c.rect.max.y}), {0, 0}, c.name);
    ExpectNear(space.WindowToUi({c.rect.max.x, c.rect.min.y}), c.ui, c.name);
    Vec2 p{123, 456};
    // In the wide case x = 123 lies in the left bar, so neither mapping may clamp to the
    // rectangle.
    ExpectNear(space.UiToWindow(space.WindowToUi(p)), p, c.name);
    Affine clip = space.ToClip();
    ExpectNear(clip.Apply({0, 0}), {-1, -1}, c.name);
    ExpectNear(clip.Apply(c.ui), {1, 1}, c.name);
  }
}

TEST(Camera, ConvertsBetweenWorldViewAndWindow) {
  Camera camera;
  camera.SetViewSize({1080, 1920});
  // 1080 / 64 = 16.875 units across and 1920 / 64 = 30 up.
  ExpectNear(camera.WorldSize(), {16.875f, 30}, "zoom 1: one reference pixel a world pixel");
  ExpectNear(camera.WorldToView({0, 0}), {540, 960}, "x = 0 in the middle");
  ExpectNear(camera.WorldToView({1, 0}), {604, 960}, "64 pixels a unit");
  camera.position = {2, -3};
  camera.zoom = 2;
  UiSpace ui({540, 960});
  for (Vec2 world : {Vec2(0, 0), Vec2(2, -3), Vec2(-5.5f, 7.25f)}) {
    ExpectNear(camera.ViewToWorld(camera.WorldToView(world)), world, "view round trip");
    ExpectNear(camera.WindowToWorld(camera.WorldToWindow(world, ui), ui), world, "window round trip");
    Vec2 clip = camera.ToClip().Apply(world);
    Vec2 view = camera.WorldToView(world);
    // View pixels run from 0 to the view size, and clip space from -1 to 1 over the same span.
    ExpectNear(clip, view / camera.ViewSize() * 2.0f - 1.0f, "clip agrees with view");
  }
  ExpectNear(camera.WorldToWindow({2, -3}, ui), {270, 480}, "the position is the window's centre");
  camera.FitWidth(10);
  ExpectNear(camera.WorldSize(), {10, 10 * 1920.0f / 1080}, "fit width");
}

TEST(Layers, DefaultsDrawWorldBackToFrontThenUi) {
  const char* names[] = {"background", "ground", "shadows", "characters", "effects", "overlay", "ui"};
  // Starting at -1 lets the first layer be 0 but not negative.
  std::int32_t last = -1;
  for (const char* name : names) {
    std::int32_t layer = 0;
    ASSERT_TRUE(LayerByName(name, layer)) << name;
    EXPECT_GT(layer, last) << name;
    last = layer;
  }
  std::int32_t unused = 0;
  EXPECT_FALSE(LayerByName("foreground", unused));
}

}  // namespace
}  // namespace ember::render
