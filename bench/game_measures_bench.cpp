// The game as a player meets it, measured on the real application with its shipped content: the start to
// the first frame, the first opening of every screen, the resident memory of a battle over twenty runs, and
// what a minimised game costs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "battle_run.h"
#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/window/input_event.h"
#include "engine/window/window.h"
#include "presentation/screens/ui_manager.h"

namespace ember::bench {
namespace {

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Of the whole process (the GL driver's threads too), or of the game's own thread.
double ProcessorSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Startup(benchmark::State& state) {
  double first = 0, lobby = 0;
  for (auto _ : state) {
    BattleRun run;
    if (!run.Ok()) return state.SkipWithError(run.Error().c_str());
    state.SetIterationTime(run.FirstFrameSeconds());
    first = std::max(first, run.FirstFrameSeconds());
    lobby = std::max(lobby, run.LobbySeconds());
  }
  state.counters["first_frame_ms"] = first * 1000;
  state.counters["to_lobby_ms"] = lobby * 1000;
}
BENCHMARK(Startup)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each screen template made under its layer the first time, and one frame with it: in the lobby every
// screen but the run's, in a run the run's own (Canvas/InGame/).
struct Opening {
  std::string name;
  double seconds = 0;
};

void OpenEach(BattleRun& run, bool in_run, std::vector<Opening>& out) {
  emberwall::UIManager* screens = emberwall::UIManager::Find();
  ember::Node* parent = screens ? screens->tfMainCanvasParent.Get() : nullptr;
  if (!parent) return;
  for (const std::string& name : run.App().GetTemplates().Names()) {
    if (name.rfind("Canvas/", 0) != 0) continue;
    if ((name.rfind("Canvas/InGame/", 0) == 0) != in_run) continue;
    const auto start = std::chrono::steady_clock::now();
    ember::Node& screen = run.App().GetTemplates().Instantiate(name, *parent);
    run.Frame();
    out.push_back({name, Since(start)});
    screen.Destroy();
    run.Frames(1);
  }
}

void ScreensFirstOpen(benchmark::State& state) {
  std::vector<Opening> openings;
  for (auto _ : state) {
    BattleRun run;
    if (!run.Ok()) return state.SkipWithError(run.Error().c_str());
    run.Frames(60);
    OpenEach(run, false, openings);
    if (!run.EnterRun()) return state.SkipWithError("the run did not start");
    OpenEach(run, true, openings);
    double total = 0;
    for (const Opening& opening : openings) total += opening.seconds;
    state.SetIterationTime(openings.empty() ? 0 : total / static_cast<double>(openings.size()));
    run.TakeReports();  // screens made without their callers' data may complain: only their time counts
  }
  if (openings.empty()) return state.SkipWithError("no screen templates");
  std::sort(openings.begin(), openings.end(),
            [](const Opening& a, const Opening& b) { return a.seconds < b.seconds; });
  state.counters["screens"] = static_cast<double>(openings.size());
  state.counters["max_ms"] = openings.back().seconds * 1000;
  state.counters["p90_ms"] = openings[openings.size() * 9 / 10].seconds * 1000;
  state.counters["over_16ms"] = static_cast<double>(
      std::count_if(openings.begin(), openings.end(), [](const Opening& o) { return o.seconds > 0.016; }));
  // The three slowest, slowest first, with their milliseconds.
  std::string slowest;
  for (std::size_t i = openings.size(); i-- > 0 && i + 3 >= openings.size();)
    slowest +=
        fmt::format("{}{} {:.1f}", slowest.empty() ? "" : ", ", openings[i].name, openings[i].seconds * 1000);
  state.SetLabel("slowest " + slowest);
}
BENCHMARK(ScreensFirstOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Twenty runs in one process, each a full board against 200 enemies for ten seconds of frames, and after
// each two seconds of the lobby: the resident memory at the end of each run and of each stay in the lobby.
void BattleMemory(benchmark::State& state) {
  std::vector<double> rss, lobby;
  const auto megabytes = [] { return static_cast<double>(ResidentBytes()) / (1024.0 * 1024.0); };
  for (auto _ : state) {
    BattleRun run;
    if (!run.Ok()) return state.SkipWithError(run.Error().c_str());
    for (int i = 0; i < 20; ++i) {
      if (!run.EnterRun()) return state.SkipWithError("a run did not start");
      run.FillBoard();
      run.HoldTheWall();
      run.SetSpeed(2);
      for (int frame = 0; frame < 600; ++frame) {
        run.KeepEnemiesAlive(200);
        run.Frame();
      }
      rss.push_back(megabytes());
      if (!run.LeaveRun()) return state.SkipWithError("the lobby did not come back");
      run.Frames(120);
      lobby.push_back(megabytes());
    }
    state.SetIterationTime(1);
  }
  state.counters["rss_max_mb"] = *std::max_element(rss.begin(), rss.end());
  state.counters["rss_run2_mb"] = rss[1];
  state.counters["rss_run20_mb"] = rss.back();
  state.counters["growth_2_to_20_pct"] = (rss.back() - rss[1]) / rss[1] * 100;
  state.counters["lobby_rss_max_mb"] = *std::max_element(lobby.begin(), lobby.end());
  state.counters["lobby_growth_2_to_20_pct"] = (lobby.back() - lobby[1]) / lobby[1] * 100;
}
BENCHMARK(BattleMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A battle on the real clock, minimised for two seconds: frames drawn, and processor time a second.
void Minimised(benchmark::State& state) {
  for (auto _ : state) {
    BattleRun run(true);
    if (!run.Ok()) return state.SkipWithError(run.Error().c_str());
    if (!run.EnterRun()) return state.SkipWithError("the run did not start");
    run.FillBoard();
    run.KeepEnemiesAlive(200);
    run.Frames(30);
    int drawn = 0;
    run.App().AddDrawer([&drawn](app::FrameLists&) { ++drawn; });
    double game_thread = 0;
    auto measure = [&run, &game_thread](double seconds) {
      const double cpu = ProcessorSeconds();
      const double own = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
      const auto start = std::chrono::steady_clock::now();
      while (Since(start) < seconds) run.App().Step();
      game_thread = (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - own) / Since(start);
      return (ProcessorSeconds() - cpu) / Since(start);
    };
    const double shown = measure(1);
    const double shown_thread = game_thread;
    const int drawn_shown = drawn;
    window::InputEvent minimise;
    minimise.type = window::InputType::Minimised;
    run.App().GetWindow().Inject(minimise);
    run.App().Step();
    drawn = 0;
    const double hidden = measure(2);
    state.SetIterationTime(2);
    state.counters["cpu_shown_pct"] = shown * 100;
    state.counters["cpu_minimised_pct"] = hidden * 100;
    state.counters["game_thread_shown_pct"] = shown_thread * 100;
    state.counters["game_thread_minimised_pct"] = game_thread * 100;
    state.counters["frames_drawn_shown_1s"] = drawn_shown;
    state.counters["frames_drawn_minimised_2s"] = drawn;
    window::InputEvent restore;
    restore.type = window::InputType::Restored;
    run.App().GetWindow().Inject(restore);
    run.App().Step();
  }
}
BENCHMARK(Minimised)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember::bench
