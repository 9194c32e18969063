#include "atlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/data/json.h"
#include "step.h"
#include "support/temp_path.h"
#include "svg_render.h"

namespace bake {
namespace {

using ember::Json;

bool Overlap(const Placement& a, std::array<int, 2> sa, const Placement& b, std::array<int, 2> sb, int pad) {
  return a.page == b.page && a.x - pad < b.x + sb[0] + pad && b.x - pad < a.x + sa[0] + pad &&
         a.y - pad < b.y + sb[1] + pad && b.y - pad < a.y + sa[1] + pad;
}

TEST(Pack, KeepsPaddedRectanglesApartAndInsideTheirPages) {
  std::vector<std::array<int, 2>> sizes;
  for (int i = 0; i < 120; ++i) sizes.push_back({10 + (i * 37) % 90, 8 + (i * 53) % 70});
  sizes.push_back({300, 20});  // more than half of a 512 page: its own page
  Packing packing = Pack(sizes, 512, 2);
  ASSERT_EQ(packing.placements.size(), sizes.size());
  EXPECT_GE(packing.pages.size(), 3u);  // 120 rectangles overflow one 512 page
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Placement& p = packing.placements[i];
    ASSERT_LT(p.page, static_cast<int>(packing.pages.size()));
    EXPECT_GE(p.x, 2);
    EXPECT_GE(p.y, 2);
    EXPECT_LE(p.x + sizes[i][0] + 2, packing.pages[p.page][0]) << i;
    EXPECT_LE(p.y + sizes[i][1] + 2, packing.pages[p.page][1]) << i;
    EXPECT_LE(packing.pages[p.page][0], 512);
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Overlap(packing.placements[j], sizes[j], p, sizes[i], 2)) << j << " and " << i;
    }
  }
  const Placement& big = packing.placements.back();
  for (std::size_t i = 0; i + 1 < sizes.size(); ++i) EXPECT_NE(packing.placements[i].page, big.page);
  EXPECT_THROW(Pack({{510, 10}}, 512, 2), std::runtime_error);
}

// Figures of uneven sizes, as a crowd's rigs are: each keeps to one page, the pages stay few, and an
// ungrouped rectangle or a group larger than a page still finds room.
TEST(Pack, KeepsEachGroupOnOnePage) {
  std::vector<std::array<int, 2>> sizes;
  std::vector<int> groups;
  for (int g = 0; g < 40; ++g) {
    for (int k = 0; k < 4 + g % 7; ++k) {
      sizes.push_back({12 + (g * 31 + k * 17) % 70, 10 + (g * 13 + k * 29) % 60});
      groups.push_back(g);
    }
  }
  sizes.push_back({40, 40});  // ungrouped
  groups.push_back(-1);
  for (int k = 0; k < 40; ++k) {  // a group that fills more than one page
    sizes.push_back({120, 120});
    groups.push_back(99);
  }
  Packing packing = Pack(sizes, 512, 2, groups);
  Packing loose = Pack(sizes, 512, 2);
  EXPECT_LE(packing.pages.size(), loose.pages.size() + 2);
  std::map<int, int> page_of;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Placement& p = packing.placements[i];
    EXPECT_LE(p.x + sizes[i][0] + 2, packing.pages[p.page][0]) << i;
    EXPECT_LE(p.y + sizes[i][1] + 2, packing.pages[p.page][1]) << i;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Overlap(packing.placements[j], sizes[j], p, sizes[i], 2)) << j << " and " << i;
    }
    if (groups[i] < 0 || groups[i] == 99) continue;
    auto [it, fresh] = page_of.emplace(groups[i], p.page);
    EXPECT_EQ(it->second, p.page) << "group " << groups[i];
  }
  EXPECT_EQ(page_of.size(), 40u);
}

TEST(WriteAtlas, ExtrudesEdgesAndIndexesSprites) {
  const ember::testing::TempFolder folder("atlas_test");
  const fs::path& dir = folder.Path();
  WriteFileAtomically(dir / "tiles-7.png", "old page");  // a page the atlas no longer has
  SpriteSource red{"a/red", Image(3, 2), 1, 1.5, 1, true, {1, 0, 1, 0}, ""};
  for (int i = 0; i < 6; ++i) {
    std::uint8_t* p = red.image.rgba.data() + i * 4;
    p[0] = static_cast<std::uint8_t>(40 * i), p[3] = 255;
  }
  SpriteSource blue{"b", Image(4, 4), 2, 1, 1, false, {}, ""};
  WriteAtlas("tiles", {blue, red}, dir);
  EXPECT_FALSE(fs::exists(dir / "tiles-7.png"));
  auto index = ember::ParseJson(ReadFile(dir / "tiles.json"), "tiles.json");
  EXPECT_EQ(index["pages"], Json(Json::Array{"tiles-0.png"}));
  Json& r = index["sprites"]["a/red"];
  EXPECT_EQ(r["size"], Json(Json::Array{3.0, 2.0}));
  EXPECT_EQ(r["pivot"], Json(Json::Array{1.5, 1.0}));
  EXPECT_EQ(r["slice"], Json(Json::Array{1.0, 0.0, 1.0, 0.0}));
  EXPECT_EQ(index["sprites"]["b"]["size"], Json(Json::Array{2.0, 2.0}));  // 4 texels at scale 2
  EXPECT_FALSE(index["sprites"]["b"].Find("slice"));

  Image page = ReadPng(dir / "tiles-0.png");
  int x = static_cast<int>(r["rect"].AsArray().at(0).AsInt()),
      y = static_cast<int>(r["rect"].AsArray().at(1).AsInt());
  auto red_at = [&](int px, int py) { return page.At(px, py)[0]; };
  for (int p = 1; p <= kPadding; ++p) {
    EXPECT_EQ(red_at(x - p, y), red_at(x, y));                  // left edge
    EXPECT_EQ(red_at(x + 2 + p, y + 1), red_at(x + 2, y + 1));  // right edge
    EXPECT_EQ(red_at(x + 1, y - p), red_at(x + 1, y));          // top edge
    EXPECT_EQ(red_at(x - p, y + 1 + p), red_at(x, y + 1));      // bottom-left corner
  }
}

TEST(Svg, RendersOneElementCroppedToItsInkStrokeIncluded) {
  Svg svg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <g stroke="#000" stroke-width="10"><rect id="box" x="20" y="30" width="40" height="20" fill="#f00"/></g>
    <rect id="other" x="0" y="0" width="100" height="100" fill="#0f0"/></svg>)",
          "box.svg");
  Rect bounds;
  Image image = svg.RenderElement("box", 2, &bounds);
  // The stroke adds 5 px a side; the crop keeps one more texel for the fringe.
  EXPECT_NEAR(bounds.x, 15, 0.5);
  EXPECT_NEAR(bounds.y, 25, 0.5);
  EXPECT_NEAR(bounds.width, 50, 1.01);
  EXPECT_EQ(image.width, static_cast<int>(std::lround(bounds.width * 2)));
  EXPECT_NEAR(image.width, 102, 1);  // 2 texels a pixel
  EXPECT_NEAR(image.height, 62, 1);
  const std::uint8_t* centre = image.At(image.width / 2, image.height / 2);
  EXPECT_EQ(centre[0], 255);  // the red fill, not the green rectangle drawn over it
  EXPECT_EQ(centre[1], 0);
  EXPECT_EQ(image.At(4, image.height / 2)[3], 255);  // the stroke's outer part
  EXPECT_THROW(svg.RenderElement("missing", 1, &bounds), std::runtime_error);
  EXPECT_EQ(svg.Render(0.5).width, 50);
}

}  // namespace
}  // namespace bake
