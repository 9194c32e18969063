// The battle's units as items of the spatial index: 1,000 enemies walking under the root, each frame's
// late updates keeping their places, and a frame in which nobody moves.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "presentation/space/game_object_quadtree.h"
#include "presentation/space/game_object_quadtree_root.h"

namespace emberwall {
namespace {

constexpr int kEnemies = 1000;

class BenchEnemy : public GameObjectQuadtree {
 public:
  ember::Box GetBounds() const override { return ember::Box::Around(WorldPosition(), {0.8f, 0.8f}); }
  DESCRIBE(BenchEnemy, GameObjectQuadtree)
};

struct Battle {
  ember::Engine engine;
  ember::Node& field = engine.CreateScene("SceneGamePlay").AddChild("Field");
  std::vector<BenchEnemy*> enemies;
  std::vector<ember::Vec2> velocity;
  std::mt19937 rng{11};

  Battle() {
    field.AddComponent<GameObjectQuadtreeRoot>();
    std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-3, 30), speed(0.5f, 1.5f);
    for (int i = 0; i < kEnemies; ++i) {
      ember::Node& node = field.AddChild("Enemy");
      node.SetPosition({x(rng), y(rng)});
      enemies.push_back(&node.AddComponent<BenchEnemy>());
      velocity.push_back({0, -speed(rng)});
    }
    engine.Frame(1.0 / 60);
  }
  void Walk() {
    for (int i = 0; i < kEnemies; ++i) {
      ember::Node& node = enemies[i]->GetNode();
      ember::Vec2 at = node.Position() + velocity[i] * (1.0f / 60);
      if (at.y < -3) at.y += 33;  // round again from the top
      node.SetPosition(at);
    }
  }
};

// A frame of the engine with every enemy walking: the late updates tell the index of each move.
void BM_SpaceItemsWalkingFrame(benchmark::State& state) {
  Battle battle;
  for (int i = 0; i < 120; ++i) {  // every cell the walk crosses exists
    battle.Walk();
    battle.engine.Frame(1.0 / 60);
  }
  const std::uint64_t before = ember::bench::AllocationCount();
  for (auto _ : state) {
    battle.Walk();
    battle.engine.Frame(1.0 / 60);
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(ember::bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpaceItemsWalkingFrame);

// The same frame with nobody moving: two comparisons an item, no call to the index.
void BM_SpaceItemsStandingFrame(benchmark::State& state) {
  Battle battle;
  const std::uint64_t before = ember::bench::AllocationCount();
  for (auto _ : state) battle.engine.Frame(1.0 / 60);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(ember::bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpaceItemsStandingFrame);

// A delivery's question: what stands within 2.5 units of a point, into a vector it keeps.
void BM_SpaceItemsFind(benchmark::State& state) {
  Battle battle;
  GameObjectQuadtreeRoot* root = QuadtreeHelper::Root();
  std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-3, 30);
  std::vector<GameObjectQuadtree*> found;
  found.reserve(kEnemies);
  for (auto _ : state) {
    found.clear();
    root->Find(ember::Box::Around({x(battle.rng), y(battle.rng)}, {5, 5}), found);
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_SpaceItemsFind);

}  // namespace
}  // namespace emberwall
