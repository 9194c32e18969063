// Whether the app has input focus, as the window last told the start-up's watcher. Pop-ups that celebrate
// something wait for a player who is looking.
#pragma once

namespace emberwall {

struct AppFocus {
  static bool& Focused() {
    static bool focused = true;
    return focused;
  }
  static bool HasFocus() { return Focused(); }
};

}  // namespace emberwall
