// The faces of the desktop's outside services: the house ad card and the store's purchase sheet are built
// from their templates (Platform/AdCard, Platform/StoreSheet) in the player's language, above every
// screen, whenever an ad is shown or a purchase asked for.
#pragma once

#include <filesystem>

namespace ember {
class Engine;
class Templates;
}  // namespace ember

namespace emberwall {

// Called once at start-up, after the string tables are read. `templates` must outlive the engine's scenes.
void InstallPlatformScreens(ember::Engine& engine, ember::Templates& templates);

// The desktop forms of every outside service over the data folder, and their screens: what the game and the
// playtest driver call once the app is open.
void InstallDesktopPlatform(ember::Engine& engine, ember::Templates& templates,
                            const std::filesystem::path& data_folder);

}  // namespace emberwall
