// ApplicationQuit ends the game from a screen (the no-internet notice's leave button, the update notice). By
// default it asks the way SIGTERM does, so the frame loop ends and the save is flushed; tests put in their
// own.
#pragma once

namespace emberwall {

class ApplicationQuit {
 public:
  using Handler = void (*)();
  static void Request();
  // Null puts back the default.
  static void SetHandler(Handler handler);
};

}  // namespace emberwall
