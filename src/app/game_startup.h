// The game's start-up wiring: what the executable and the playtest driver call once the app is open. It
// lays the persistent start-up scene (the process-wide services on one node, and the start-up screens),
// connects every layer to the services above it (the save to the clock, the tables and the wallet; the
// presentation to the templates, the sound and the saved settings; the platform's gate to the start-up
// screens), and starts the scene handler's start-up: update gate, tables, login, the first scene.
//
// Quitting (the window closed, SIGINT or SIGTERM) goes through RunGame or QuitGame, which write the save
// before the app is torn down.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ember::app {
class App;
}

namespace emberwall {

// The baked assets: where EMBERWALL_ASSETS says, else `assets/` beside the executable (the bake leaves them
// in build/<preset>/assets). `argv0` stands in for the executable when the system cannot name it.
std::filesystem::path FindBakedAssets(const char* argv0);
// Lays the start-up scene on `app` and starts start-up. `data_folder` holds the save and the platform's
// files; the app's templates must outlive its scenes. Throws ContentError when the start-up scene's template
// or the string tables are wrong. A `language` (a locale code such as "ja-JP", or its first letters: "ja")
// becomes the player's language setting at login, as if chosen in the settings; empty keeps the saved one.
// Throws std::invalid_argument when it names none of the game's languages.
void StartGame(ember::app::App& app, const std::filesystem::path& data_folder,
               std::string_view language = {});
// Runs frames until the window closes, the app is asked to quit or `stop` says so, then QuitGame.
void RunGame(ember::app::App& app, const std::function<bool()>& stop = {});
// Writes what is pending (the save, the last-login time) the way the game does as it goes away. Call before
// the app is destroyed; harmless when start-up never ran or the save could not be read.
void QuitGame(ember::app::App& app);

}  // namespace emberwall
