#include "engine/render/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

namespace ember::render {
namespace {

Quad At(TextureId texture, SortKey key = {}, Blend blend = Blend::Alpha, std::uint16_t stencil = 0) {
  Quad q = MakeQuad({}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, texture);
  q.key = key;
  q.blend = blend;
  q.stencil = stencil;
  return q;
}

// The draw order as the textures of the vertices, one per quad: each quad's slot in its draw's textures.
std::vector<TextureId> DrawnTextures(const Batch& batch) {
  std::vector<TextureId> out;
  for (const DrawCommand& c : batch.Commands()) {
    for (std::uint32_t i = 0; i < c.quad_count; ++i) {
      const std::uint32_t slot = (batch.Vertices()[(c.first_quad + i) * 4].extra >> 8) & 0xff;
      out.push_back(slot < c.texture_count ? c.textures[slot] : ~0u);
    }
  }
  return out;
}

// How often the drawn order changes texture, plus one: the draws it would take with one texture a draw.
std::size_t TextureRuns(const Batch& batch) {
  const std::vector<TextureId> drawn = DrawnTextures(batch);
  std::size_t runs = drawn.empty() ? 0 : 1;
  for (std::size_t i = 1; i < drawn.size(); ++i) runs += drawn[i] != drawn[i - 1] ? 1 : 0;
  return runs;
}

TEST(Batch, SortsByKeyAndKeepsSubmissionOrderAmongEqualKeys) {
  DrawList list;
  // The texture doubles as a label; greyscale marks submission order within one key.
  list.Add(At(3, {2, 0}));
  list.Add(At(1, {1, 5}));
  list.Add(At(2, {1, 0}));
  for (int i = 0; i < 40; ++i) {
    Quad q = At(4, {0, 0});
    q.greyscale = static_cast<float>(i) / 64;
    list.Add(q);
  }
  Batch batch;
  batch.Build(list);
  ASSERT_EQ(batch.Vertices().size(), list.Size() * 4);
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(batch.Vertices()[i * 4].extra, static_cast<std::uint32_t>(i * 255.0f / 64 + 0.5f));
  std::vector<TextureId> drawn = DrawnTextures(batch);
  std::vector<TextureId> tail(drawn.end() - 3, drawn.end());
  EXPECT_EQ(tail, (std::vector<TextureId>{2, 1, 3}));
}

TEST(Batch, CutsDrawCallsOnlyWhereBlendOrStencilChangeOrTheTexturesOutgrowTheSlots) {
  struct Case {
    const char* name;
    std::vector<Quad> quads;
    std::size_t calls;
  };
  const Case cases[] = {
      {"one texture", {At(1), At(1), At(1)}, 1},
      {"texture changes", {At(1), At(2), At(1)}, 1},
      {"as many textures as slots", {At(1), At(2), At(3), At(4), At(5), At(6), At(7), At(8), At(1)}, 1},
      {"one texture more", {At(1), At(2), At(3), At(4), At(5), At(6), At(7), At(8), At(9), At(1)}, 2},
      {"blend changes", {At(1), At(1, {}, Blend::Additive), At(1, {}, Blend::Additive)}, 2},
      {"stencil changes", {At(1), At(1, {}, Blend::Alpha, 1), At(1)}, 3},
      {"empty", {}, 0},
  };
  for (const Case& c : cases) {
    DrawList list;
    for (const Quad& q : c.quads) list.Add(q);
    Batch batch;
    batch.Build(list);
    EXPECT_EQ(batch.DrawCalls(), c.calls) << c.name;
    std::vector<TextureId> submitted;
    for (const Quad& q : c.quads) submitted.push_back(q.texture);
    EXPECT_EQ(DrawnTextures(batch), submitted) << c.name << ": each quad samples its own texture";
  }
}

Quad Part(TextureId texture, float x, float y = 0) {
  Quad q = MakeQuad({}, {{x, y}, {x + 1, y + 1}}, {{0, 0}, {1, 1}}, texture);
  q.key = {300, 0};
  return q;
}

// Figures side by side whose parts alternate between two atlas pages: the pages gather into a few runs (so
// that a draw needs few of its slots), and every overlapping pair keeps its order.
TEST(Batch, RunsThatOverlapNothingInBetweenJoinAnEarlierDrawOfTheirKind) {
  DrawList list;
  for (int figure = 0; figure < 50; ++figure) {
    const float x = 3.0f * static_cast<float>(figure);
    list.Add(Part(1, x));
    list.Add(Part(2, x + 0.5f));
    list.Add(Part(1, x + 0.25f));
  }
  Batch batch;
  batch.Build(list);
  EXPECT_EQ(TextureRuns(batch), 3u);
  EXPECT_EQ(batch.DrawCalls(), 1u);
  ASSERT_EQ(batch.Vertices().size(), list.Size() * 4);
  // Within each figure the three parts still draw in their order: body, arm, hand.
  for (int figure = 0; figure < 50; ++figure) {
    const float x = 3.0f * static_cast<float>(figure);
    std::vector<float> order;
    for (std::size_t v = 0; v < batch.Vertices().size(); v += 4) {
      const float left = batch.Vertices()[v].position.x;
      if (left >= x && left < x + 1) order.push_back(left - x);
    }
    EXPECT_EQ(order, (std::vector<float>{0, 0.5f, 0.25f})) << "figure " << figure;
  }

  DrawList stacked;  // one on top of the other: nothing may move
  stacked.Add(Part(1, 0));
  stacked.Add(Part(2, 0.5f));
  stacked.Add(Part(1, 0.9f));
  batch.Build(stacked);
  EXPECT_EQ(DrawnTextures(batch), (std::vector<TextureId>{1, 2, 1}));

  DrawList masked;  // a mask between two runs keeps them apart
  masked.Add(Part(1, 0));
  Quad shape = Part(3, 10);
  masked.Mask(MaskOp::Push, shape, {300, 0});
  masked.Add(Part(1, 20));
  masked.PopMask({300, 0});
  batch.Build(masked);
  EXPECT_EQ(batch.DrawCalls(), 4u) << "draw, push, draw, pop";
}

TEST(Batch, MasksBecomeStencilPassesAroundTheirContent) {
  DrawList list;
  list.Mask(MaskOp::Push, At(7), {});
  list.Add(At(1, {}, Blend::Alpha, 1));
  list.Mask(MaskOp::PushInverse, At(8), {});
  list.Add(At(1, {}, Blend::Alpha, 2));
  list.PopMask({});
  list.PopMask({});
  list.Add(At(1));
  Batch batch;
  batch.Build(list);
  using K = DrawCommand;
  struct Expect {
    K::Kind kind;
    std::uint16_t stencil;
    bool clip;
    TextureId texture;
  };
  const Expect expected[] = {
      {K::StencilIncrement, 0, false, 7},  // outer shape: 0 -> 1
      {K::Draw, 1, false, 1},
      {K::StencilIncrement, 1, true, 0},   // inverse: the whole view 1 -> 2
      {K::StencilDecrement, 2, false, 8},  // and its shape back to 1
      {K::Draw, 2, false, 1},
      {K::StencilDecrement, 2, true, 0},   // inverse pop: the whole view back
      {K::StencilDecrement, 1, false, 7},  // outer pop: its shape again
      {K::Draw, 0, false, 1},
  };
  ASSERT_EQ(batch.Commands().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const DrawCommand& c = batch.Commands()[i];
    EXPECT_EQ(c.kind, expected[i].kind) << i;
    EXPECT_EQ(c.stencil, expected[i].stencil) << i;
    EXPECT_EQ(c.clip_space, expected[i].clip) << i;
    EXPECT_EQ(c.textures[0], expected[i].texture) << i;
  }
  // A pop paints the very quad its push painted.
  EXPECT_EQ(batch.Commands()[6].first_quad, batch.Commands()[0].first_quad);
  EXPECT_EQ(batch.Commands()[5].first_quad, batch.Commands()[2].first_quad);
}

TEST(Batch, MaskOpsSortWithTheirKey) {
  DrawList list;
  list.Add(At(1, {5, 0}));  // drawn after the masked canvas below, so unclipped
  list.Mask(MaskOp::Push, At(7, {}), {1, 0});
  list.Add(At(2, {1, 0}, Blend::Alpha, 1));
  list.PopMask({1, 0});
  Batch batch;
  batch.Build(list);
  ASSERT_EQ(batch.Commands().size(), 4u);
  EXPECT_EQ(batch.Commands()[0].kind, DrawCommand::StencilIncrement);
  EXPECT_EQ(batch.Commands()[2].kind, DrawCommand::StencilDecrement);
  EXPECT_EQ(batch.Commands()[3].textures[0], 1u);
}

TEST(Batch, MasksLeftOpenCloseAtTheEndOfTheList) {
  DrawList list;
  list.Mask(MaskOp::Push, At(7), {});
  list.Mask(MaskOp::PushInverse, At(8), {});
  list.Add(At(1, {}, Blend::Alpha, 2));
  Batch batch;
  batch.Build(list);
  ASSERT_EQ(batch.Commands().size(), 6u);
  EXPECT_EQ(batch.Commands()[4].kind, DrawCommand::StencilDecrement);
  EXPECT_TRUE(batch.Commands()[4].clip_space);
  EXPECT_EQ(batch.Commands()[5].kind, DrawCommand::StencilDecrement);
  EXPECT_EQ(batch.Commands()[5].textures[0], 7u);
}

TEST(Batch, PopWithoutPushIsAnErrorThatSaysWhere) {
  DrawList list;
  list.Add(At(1));
  list.PopMask({3, 4});
  Batch batch;
  try {
    batch.Build(list);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "draw list: mask pop at layer 3 order 4: expected a mask push before it");
  }
}

TEST(Batch, VerticesCarryPremultipliedTintFlashAndGrey) {
  DrawList list;
  Quad q = At(1);
  q.tint = {1, 0.5f, 0, 0.5f};
  q.flash = {0, 1, 0, 0.25f};
  q.greyscale = 1;
  list.Add(q);
  Batch batch;
  batch.Build(list);
  const Vertex& v = batch.Vertices()[0];
  EXPECT_EQ(v.tint, 128u | (64u << 8) | (0u << 16) | (128u << 24));
  EXPECT_EQ(v.flash, 0u | (255u << 8) | (0u << 16) | (64u << 24));
  EXPECT_EQ(v.extra, 255u);
}

// A frame's worth of figures in shuffled sorting layers, each quad on a texture of its own so that nothing
// gathers: the drawn order is that of a stable sort of the quads by key, however the figures' parts run.
TEST(Batch, DrawsInTheOrderOfAStableSortOfItsQuadsByKey) {
  std::mt19937 random(2024);
  DrawList list;
  std::vector<SortKey> keys;
  for (int figure = 0; figure < 400; ++figure) {
    const SortKey key{static_cast<std::int32_t>(random() % 3), static_cast<std::int32_t>(random() % 4) - 2};
    const int parts = 1 + static_cast<int>(random() % 12);
    for (int p = 0; p < parts; ++p) {
      keys.push_back(key);
      list.Add(At(static_cast<TextureId>(keys.size()), key));
    }
  }
  std::vector<TextureId> expected(keys.size());
  std::iota(expected.begin(), expected.end(), 1u);
  std::stable_sort(expected.begin(), expected.end(),
                   [&](TextureId a, TextureId b) { return keys[a - 1] < keys[b - 1]; });
  Batch batch;
  batch.Build(list);
  EXPECT_EQ(DrawnTextures(batch), expected);
  batch.Build(list);  // a second frame of the same list, on the buffers of the first
  EXPECT_EQ(DrawnTextures(batch), expected);

  // A mask op between quads of one key keeps them apart, sorted or not.
  DrawList masked;
  masked.Add(At(9, {2, 0}));  // sorts last
  masked.Add(At(1, {1, 0}));
  masked.Mask(MaskOp::Push, At(7), {1, 0});
  masked.Add(At(2, {1, 0}, Blend::Alpha, 1));
  masked.PopMask({1, 0});
  masked.Add(At(3, {1, 0}));
  batch.Build(masked);
  ASSERT_EQ(batch.Commands().size(), 5u);  // the last two share one draw
  const DrawCommand::Kind kinds[] = {DrawCommand::Draw, DrawCommand::StencilIncrement, DrawCommand::Draw,
                                     DrawCommand::StencilDecrement, DrawCommand::Draw};
  const TextureId textures[] = {1, 7, 2, 7, 3};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(batch.Commands()[i].kind, kinds[i]) << i;
    EXPECT_EQ(batch.Commands()[i].textures[0], textures[i]) << i;
  }
  EXPECT_EQ(DrawnTextures(batch), (std::vector<TextureId>{1, 7, 2, 7, 3, 9}));
}

// A run looks back past a draw of another kind only by testing that draw's runs, and gives up after 512
// tests: a lone part whose box lies inside a long row of another page's parts, touching none of them, joins
// the earlier draw of its page behind a row of 512, and starts a draw of its own behind a row of 513.
TEST(Batch, ALookBackGivesUpAfterItsTestsRunOut) {
  const struct {
    int row;
    std::size_t runs;
  } cases[] = {{1, 2}, {512, 2}, {513, 3}};
  for (const auto& c : cases) {
    DrawList list;
    list.Add(Part(1, 0, -10));
    for (int k = 0; k < c.row; ++k) list.Add(Part(2, 2.0f * static_cast<float>(k)));
    Quad lone = MakeQuad({}, {{1.25f, 0.25f}, {1.75f, 0.75f}}, {{0, 0}, {1, 1}}, 1);
    lone.key = {300, 0};
    list.Add(lone);
    Batch batch;
    batch.Build(list);
    EXPECT_EQ(TextureRuns(batch), c.runs) << "behind a row of " << c.row;
  }
}

}  // namespace
}  // namespace ember::render
