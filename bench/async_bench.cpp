// Tasks under a battle's load: many waiting tasks cost the frame loop only the resumes that are due.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace ember {
namespace {

Task<> Ticker(int* ticks) {
  for (;;) {
    co_await NextFrame();
    ++*ticks;
  }
}
Task<> Sleeper(double seconds) {
  for (;;) co_await Delay(seconds);
}

// 1,000 tasks that each wake every frame, and 1,000 that sleep through it.
void BM_TasksFrame(benchmark::State& state) {
  Engine engine;
  int ticks = 0;
  for (int i = 0; i < 1000; ++i) Ticker(&ticks);
  for (int i = 0; i < 1000; ++i) Sleeper(1000.0 + i);
  engine.Frame(1.0 / 60);  // the queues reach their working size
  std::uint64_t before = bench::AllocationCount();
  int ticks_before = ticks;
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.counters["resumes"] = benchmark::Counter(ticks - ticks_before, benchmark::Counter::kAvgIterations);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TasksFrame);

class Enemy : public Component {
 public:
  Task<> Patrol() {
    for (;;) co_await Delay(0.5);
  }
};

// 1,000 enemies four levels down the scene, each with a task that sleeps: the frame checks their owners.
void BM_OwnedTasksFrame(benchmark::State& state) {
  Engine engine;
  Node& wave = engine.CreateScene("Battle").AddChild("Board").AddChild("Enemies").AddChild("Wave");
  for (int i = 0; i < 1000; ++i) wave.AddChild("Enemy").AddComponent<Enemy>().Patrol();
  for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(BM_OwnedTasksFrame);

}  // namespace
}  // namespace ember
