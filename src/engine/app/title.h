// The first screen the game shows while start-up proper has nothing of its own yet: the template
// Title/Title as the scene "Title", with the window's icon from the art and the lobby music if the sound is
// there. Its start button is where start-up proper will take over; until then a press is noted in the log
// ("title: start") and nothing else happens. Everything is named by id, so the game chooses what to show.
#pragma once

#include <string>

namespace ember::app {

class App;

struct TitleSetup {
  std::string screen = "Title/Title";
  std::string icon_atlas = "places";
  std::string icon = "window_icon";
  std::string music = "lobby";
};

// The window's icon from a sprite of the baked art: a missing atlas or sprite is a warning and the window
// keeps its default icon; a damaged atlas throws ContentError naming the file and place.
void SetWindowIconFromArt(App& app, const std::string& icon_atlas, const std::string& icon);

// Throws ContentError naming the file and place when the template or its sprites are wrong. The music is
// left out, with a line in the log, when there is no sound; a missing icon is a warning.
void ShowTitle(App& app, const TitleSetup& title = {});

}  // namespace ember::app
