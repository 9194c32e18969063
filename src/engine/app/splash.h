// The first screen the app shows while start-up proper has nothing of its own yet: a full-height picture,
// with a logo over it if asked, drawn from a baked atlas, and a music track if the sound is there. It also
// gives the window its icon from the same atlas. It is the scene "Title" while it shows. Everything is named
// by id, so the game chooses what to show.
#pragma once

#include <string>

namespace ember::app {

class App;

inline constexpr const char* kSplashScene = "Title";

struct Splash {
  std::string atlas = "places";
  std::string picture = "title";
  std::string logo;  // drawn over the picture when it has none of its own (the title's is painted in)
  std::string icon = "window_icon";
  std::string music = "lobby";
};

// Throws std::runtime_error naming the file when the atlas or a sprite in it is missing. The music is left
// out, with a line in the log, when there is no sound.
void ShowSplash(App& app, const Splash& splash);

}  // namespace ember::app
