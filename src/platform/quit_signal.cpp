/*
 * One handler for both signals sets a flag, which the program polls through QuitSignalled.
 */
#include "platform/quit_signal.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace ember::platform {
namespace {

volatile std::sig_atomic_t signalled = 0;

void OnSignal(int signal) {
  // Unlike exit, _exit may be called in a signal handler. SIGINT, number 2, gives status 130.
  if (signalled) _exit(128 + signal);
  signalled = 1;
}

}  // namespace

void InstallQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() { return signalled != 0; }
void ClearQuitSignal() { signalled = 0; }

}  // namespace ember::platform
