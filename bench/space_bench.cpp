// The space index under a battle's load: 1,000 enemies walking the field while heroes and deliveries ask
// for what is near them.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/space/collider.h"
#include "engine/space/space.h"
#include "engine/space/space_index.h"

namespace ember {
namespace {

constexpr int kItems = 1000;
constexpr float kHalfWidth = 8.5f;  // the battlefield, in world units
constexpr float kHeight = 30.0f;

struct Walker {
  SpaceHandle handle;
  Vec2 at, velocity;
  float radius;
};

struct Field {
  SpaceIndex index;
  std::vector<Walker> walkers;
  std::mt19937 rng{7};

  explicit Field(float cell) : index(cell) {
    std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-3, kHeight), speed(-1.5f, 1.5f),
        size(0.3f, 0.8f);
    for (int i = 0; i < kItems; ++i) {
      Walker w{{}, {x(rng), y(rng)}, {speed(rng) * 0.3f, -std::abs(speed(rng))}, size(rng)};
      w.handle = index.Insert({}, Box::Around(w.at, Vec2(w.radius * 2)));
      walkers.push_back(w);
    }
  }
  // One frame of walking at 60 a second, wrapping at the field's edges.
  void Walk() {
    for (Walker& w : walkers) {
      w.at += w.velocity * (1.0f / 60);
      if (w.at.y < -3) w.at.y += kHeight + 3;
      if (w.at.x < -kHalfWidth) w.at.x += 2 * kHalfWidth;
      if (w.at.x > kHalfWidth) w.at.x -= 2 * kHalfWidth;
      index.Move(w.handle, Box::Around(w.at, Vec2(w.radius * 2)));
    }
  }
};

// A hero's target search: a square of half-size 2.5 units somewhere on the field, among moving items.
void BM_SpaceBoxQuery(benchmark::State& state) {
  Field field(static_cast<float>(state.range(0)) / 2);
  std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-3, kHeight);
  std::vector<Vec2> centres(4096);
  for (Vec2& centre : centres) centre = {x(field.rng), y(field.rng)};
  std::vector<SpaceHandle> found;
  std::size_t total = 0;
  std::size_t queries = 0;
  const std::size_t walk_every = state.range(1) ? static_cast<std::size_t>(state.range(1)) : ~std::size_t{0};
  for (auto _ : state) {
    if (++queries % walk_every == 0) {  // the field walks on between queries
      state.PauseTiming();
      field.Walk();
      state.ResumeTiming();
    }
    found.clear();
    field.index.Query(Box::Around(centres[queries % centres.size()], Vec2(5)), found);
    total += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found"] =
      benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpaceBoxQuery)
    ->ArgsProduct({{2, 4, 8}, {64}})
    ->Args({4, 0})  // a field standing still: the query alone, with warm caches
    ->ArgNames({"cell_x2", "walk_every"});

// The same question asked of every item, for scale.
void BM_SpaceBoxQueryBruteForce(benchmark::State& state) {
  Field field(2);
  std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-3, kHeight);
  std::vector<int> found;
  for (auto _ : state) {
    found.clear();
    Box box = Box::Around({x(field.rng), y(field.rng)}, Vec2(5));
    for (int i = 0; i < kItems; ++i) {
      if (field.index.Bounds(field.walkers[i].handle).Overlaps(box)) found.push_back(i);
    }
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_SpaceBoxQueryBruteForce);

// Keeping the index up to date: every item moves one frame's walk.
void BM_SpaceMoveAllPerFrame(benchmark::State& state) {
  Field field(static_cast<float>(state.range(0)) / 2);
  field.Walk();
  std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) field.Walk();
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["per_item_ns"] =
      benchmark::Counter(static_cast<double>(kItems),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SpaceMoveAllPerFrame)->Arg(2)->Arg(4)->Arg(8)->ArgName("cell_x2");

// Colliders on nodes: a fixed step re-reads 1,000 moving colliders and works out 50 traps' contacts.
void BM_SpaceColliderStep(benchmark::State& state) {
  Engine engine;
  Node& scene = engine.CreateScene("Battle");
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-3, kHeight);
  std::vector<Node*> enemies;
  for (int i = 0; i < kItems; ++i) {
    Node& node = scene.AddChild("Enemy");
    node.SetPosition({x(rng), y(rng)});
    node.AddComponent<CircleCollider>().radius = 0.4f;
    enemies.push_back(&node);
  }
  for (int i = 0; i < 50; ++i) {
    Node& node = scene.AddChild("Trap");
    node.SetPosition({x(rng), y(rng)});
    node.AddComponent<BoxCollider>().trigger = true;
  }
  Space& space = Space::For(engine);
  space.StepContacts();
  std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    for (Node* node : enemies) node->SetPosition(node->Position() + Vec2(0, -0.02f));
    space.StepContacts();
  }
  state.counters["contacts"] = static_cast<double>(space.ContactCount());
  state.counters["allocs_per_step"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpaceColliderStep);

}  // namespace
}  // namespace ember
