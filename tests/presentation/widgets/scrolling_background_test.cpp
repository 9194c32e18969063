#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/atlas.h"
#include "engine/ui/ui_fixture.h"
#include "presentation/widgets/ui_scrolling_background.h"

namespace emberwall {
namespace {

std::string BakedAssets() {
  const char* baked = std::getenv("EMBERWALL_ASSETS");
  return baked ? baked : "build/release/assets";
}

// The least and the greatest of four points on one axis.
ember::Vec2 Span(const ember::Vec2 (&points)[4], int axis) {
  float lo = points[0][axis], hi = points[0][axis];
  for (const ember::Vec2& point : points) {
    lo = std::min(lo, point[axis]);
    hi = std::max(hi, point[axis]);
  }
  return {lo, hi};
}

// A 400 x 200 image of one icon, over a canvas, drawn once a frame.
struct ScrollingBackgroundTest : ember::ui::testing::UiFixture {
  void SetUp() override {
    if (!std::filesystem::exists(BakedAssets() + "/atlases/ui.json")) GTEST_SKIP() << "no baked atlases";
    atlas = std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(BakedAssets(), "ui"));
    ui.AddAtlas(atlas);
    image = &AddPanel(canvas_node, "Background", {400, 200});
    image->sprite = kSprite;
    image->sliced = false;
  }
  // The quads that the image drew in the last frame, in the order drawn.
  std::vector<ember::render::Quad> Drawn() {
    Frame();
    ui.Draw();
    const auto& quads = ui.DrawList().Quads();
    return {quads.begin(), quads.end()};
  }
  static constexpr const char* kSprite = "icon/ability/blaze_blade_attack";
  std::shared_ptr<ember::render::Atlas> atlas;
  ember::ui::Image* image = nullptr;
};

TEST_F(ScrollingBackgroundTest, TheShownPartRepeatsTheSpriteAndDriftsWithTheSpeeds) {
  ASSERT_EQ(Drawn().size(), 1u) << "the whole sprite once";
  const ember::Box uv = atlas->Find(kSprite).uv;
  // Half a sprite in from the left and two sprites wide: a half, a whole and a half.
  image->uv_offset = {0.5f, 0};
  image->uv_size = {2, 1};
  std::vector<ember::render::Quad> quads = Drawn();
  ASSERT_EQ(quads.size(), 3u);
  float width = 0;
  for (const auto& quad : quads) width += Span(quad.corner, 0).y - Span(quad.corner, 0).x;
  EXPECT_NEAR(width, 400, 0.01f) << "the pieces fill the image exactly";
  EXPECT_NEAR(Span(quads[0].uv, 0).x, uv.min.x + 0.5f * (uv.max.x - uv.min.x), 1e-5f)
      << "the first piece starts mid-sprite";

  auto& background = image->GetNode().AddComponent<UIScrollingBackground>();
  background.rawImage = ember::Ref<ember::ui::Image>(*image);
  background.rawImageRect = ember::Ref<ember::ui::Rect>(image->GetRect());
  background.speedX = 0.25f;
  Frames(2);
  EXPECT_NEAR(image->uv_offset.x, 1.0f, 0.02f) << "a quarter sprite a second";
  EXPECT_EQ(image->uv_size, ember::Vec2(2, 1));

  background.AdjustUVRectHeight(0.5f);
  EXPECT_EQ(image->GetRect().size, ember::Vec2(600, 300));
  EXPECT_EQ(image->uv_size, ember::Vec2(3, 1.5f)) << "the pattern keeps its scale";
}

}  // namespace
}  // namespace emberwall
