// SIGINT and SIGTERM ask the game to quit the way closing its window does: the frame loop ends and everything
// is torn down in order, so what must be flushed is. A second signal while the first is pending ends the
// process at once, for a game that has stopped answering.
#pragma once

namespace ember::platform {

void InstallQuitSignals();
bool QuitSignalled();
// For tests and a restarted game.
void ClearQuitSignal();

}  // namespace ember::platform
