// Start-up cost of the configuration tables: every shipped table read strictly from its JSON file, as the
// loader's Init and the first uses of the lazy tables do together. The budget is 100 ms for all of them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "config/global_data_config_loader.h"
#include "engine/core/content_check.h"
#include "engine/core/engine.h"

namespace {

using namespace emberwall;

std::string TableFolder() {
  if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
    if (std::filesystem::exists(std::filesystem::path(baked) / "tables")) {
      return (std::filesystem::path(baked) / "tables").string();
    }
  }
  for (auto dir = std::filesystem::current_path(); dir != dir.parent_path(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "assets/tables")) return (dir / "assets/tables").string();
  }
  return "assets/tables";
}

// The loader's Init, then one read of every lazy property: all tables, start-up and on first use.
void BM_LoadAllTables(benchmark::State& state) {
  std::string folder = TableFolder();
  std::size_t loaded = 0;
  for (auto _ : state) {
    ember::Engine engine;
    engine.CreateScene("SceneLoading");
    GlobalDataConfigLoader& loader = GlobalDataConfigLoader::Ins();
    loader.SetFolder(folder);
    loader.Init();
    loaded = 0;
    for (const TableRegistration* table : RegisteredTables())
      loaded += loader.FindTable(table->asset_name) != nullptr;
    benchmark::DoNotOptimize(loaded);
  }
  state.counters["tables"] = static_cast<double>(loaded);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// Every content check, the tables' rules between them included, on the shipped assets; a problem fails the
// case.
void BM_CheckAllTables(benchmark::State& state) {
  std::string assets = std::filesystem::path(TableFolder()).parent_path().string();
  for (auto _ : state) {
    ember::ContentReport report = ember::RunContentChecks(assets);
    if (!report.Problems().empty()) {
      state.SkipWithError(report.Problems().front().c_str());
      break;
    }
  }
}
BENCHMARK(BM_CheckAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
