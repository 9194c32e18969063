// bake: turns the editable sources under assets/ into what the game loads (atlases, rigs, sounds),
// redoing only what changed. With --sheet it also draws contact sheets of what it baked.
#include <CLI/CLI.hpp>

#include <thread>

#include "sheet.h"
#include "step.h"

int main(int argc, char** argv) {
  CLI::App app{"Bakes Emberwall's assets"};
  bake::Context context;
  std::string assets, out, sheet;
  app.add_option("--assets", assets, "source folder")->required();
  app.add_option("--out", out, "baked folder")->required();
  app.add_option("--sheet", sheet, "also write contact sheets (PNG) of the baked art into this folder");
  app.add_flag("--force", context.force, "rebake everything");
  context.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  app.add_option("-j,--jobs", context.jobs, "parallel jobs");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return e.get_exit_code() == 0 ? 0 : 2;
  }
  context.assets = assets;
  context.out = out;
  for (bake::Step* step : bake::Steps()) {
    step->Run(context);
  }
  if (!sheet.empty()) bake::WriteSheets(context, sheet);
  return context.Failed() ? 1 : 0;
}
