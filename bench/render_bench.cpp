// Drawing costs: batching a crowd of sprites, a frame on the GPU, and proof that a steady frame allocates
// nothing.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "engine/core/random.h"
#include "engine/render/batch.h"
#include "engine/render/layers.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace ember::render {
namespace {

// `count` sprites of one 2048 x 2048 atlas page, scattered over the view, each 64 px, in `objects` groups
// whose order is not the submission order (as figures sorted by height on the field are).
DrawList Crowd(int objects, int parts, TextureId page) {
  DrawList list;
  Random random(12345);
  for (int o = 0; o < objects; ++o) {
    Vec2 at{random.Range(0.0f, 1080.0f), random.Range(0.0f, 1920.0f)};
    SortKey key{kCharacters, random.Range(0, 100000)};
    for (int p = 0; p < parts; ++p) {
      float u = static_cast<float>(p % 8) / 8;
      Quad q = MakeQuad(Affine::Trs(at + Vec2(p * 3, p * 2), p * 0.1f, {1, 1}), {{-32, -32}, {32, 32}},
                        {{u, 0}, {u + 0.125f, 0.125f}}, page);
      q.key = key;
      list.Add(q);
    }
  }
  return list;
}

void ReportSteadyAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_Batch5000SpritesOneAtlas(benchmark::State& state) {
  TextureId page = CreateTexture(2048, 2048, {});
  DrawList list = Crowd(5000, 1, page);
  Batch batch;
  batch.Build(list);  // the first frame sizes the buffers
  std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    batch.Build(list);
    benchmark::DoNotOptimize(batch.Vertices().data());
  }
  ReportSteadyAllocations(state, before);
  state.counters["draw_calls"] = static_cast<double>(batch.DrawCalls());
  if (batch.DrawCalls() != 1) state.SkipWithError("5,000 sprites of one atlas took more than one draw call");
  DestroyTexture(page);
}
BENCHMARK(BM_Batch5000SpritesOneAtlas)->Unit(benchmark::kMicrosecond);

void BM_Batch200Figures12Parts(benchmark::State& state) {
  TextureId page = CreateTexture(2048, 2048, {});
  DrawList list = Crowd(200, 12, page);
  Batch batch;
  batch.Build(list);
  std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    batch.Build(list);
    benchmark::DoNotOptimize(batch.Vertices().data());
  }
  ReportSteadyAllocations(state, before);
  state.counters["draw_calls"] = static_cast<double>(batch.DrawCalls());
  state.counters["quads"] = static_cast<double>(list.Size());
  DestroyTexture(page);
}
BENCHMARK(BM_Batch200Figures12Parts)->Unit(benchmark::kMicrosecond);

// The whole frame through GL into an offscreen target: rebuilding the list as a game would, batching, upload,
// draw.
void BM_GlFrame5000Sprites(benchmark::State& state) {
  window::WindowOptions options;
  options.headless = true;
  options.vsync = false;
  auto opened = window::Window::Open(options);
  if (!opened.window) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  auto renderer = std::make_unique<Renderer>();
  RenderTarget target(540, 960);
  TextureId page = CreateTexture(2048, 2048, {});
  DrawList source = Crowd(5000, 1, page);
  DrawList list;
  auto frame = [&] {
    list.Clear();
    for (const Quad& q : source.Quads()) list.Add(q);
    target.Bind();
    renderer->BeginFrame(target.Size(), Color::Black());
    renderer->Draw(list, renderer->Space().ToClip());
    glFinish();
  };
  frame();
  std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) frame();
  ReportSteadyAllocations(state, before);
  state.counters["draw_calls"] = static_cast<double>(renderer->Stats().draw_calls);
  if (renderer->Stats().draw_calls != 1)
    state.SkipWithError("5,000 sprites of one atlas took more than one draw call");
  DestroyTexture(page);
}
BENCHMARK(BM_GlFrame5000Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember::render
