// Emberwall: the game's executable. Opens the data folder (locked against a second copy), the window and the
// baked assets, starts the game through its start-up (update gate, tables, login, lobby), and runs until the
// window closes or SIGINT or SIGTERM asks it to stop; either way the save is written before it goes.
#include <iostream>

#include "app/game_startup.h"
#include "engine/app/app.h"
#include "engine/app/app_options.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "platform/data_folder.h"
#include "platform/quit_signal.h"
#include "shell/game_version.h"
#include "shell/platform_screens.h"

namespace {

int Run(int argc, char** argv) {
  using namespace ember;
  app::ParsedGameOptions parsed =
      app::ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc), emberwall::GameVersion());
  std::cout << parsed.out;
  std::cerr << parsed.err;
  if (parsed.exit_code) return *parsed.exit_code;

  std::string error;
  std::unique_ptr<platform::DataFolder> data;
  try {
    data = platform::DataFolder::Open(parsed.options.data_dir.value_or(platform::DefaultDataFolder()), error);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  if (!data) {
    std::cerr << "emberwall: " << error << "\n";
    return 1;
  }
  platform::InstallQuitSignals();

  app::AppSetup setup;
  setup.width = parsed.options.width;
  setup.height = parsed.options.height;
  setup.seed = static_cast<std::uint64_t>(SystemUtcClock().NowTicks());
  setup.assets = emberwall::FindBakedAssets(argv[0]);
  setup.data = data->Path();
  std::unique_ptr<app::App> app = app::App::Open(setup, error);
  if (!app) {
    std::cerr << "emberwall: " << error << "\n";
    return 1;
  }
  emberwall::InstallDesktopPlatform(app->GetEngine(), app->GetTemplates(), data->Path());
  try {
    emberwall::StartGame(*app, data->Path());
  } catch (const std::exception& failure) {
    std::cerr << "emberwall: " << failure.what() << " (are the assets baked? ./run --build bakes them)\n";
    return 1;
  }
  LogInfo("emberwall: started, data in " + data->Path().string());
  emberwall::RunGame(*app, platform::QuitSignalled);
  app.reset();  // everything torn down, and flushed, before the lock goes
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }
