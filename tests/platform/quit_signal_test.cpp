/*
 * Raises SIGINT and SIGTERM in the test process, checks the flag each one sets, and puts the
 * default handling back at the end.
 */
#include "platform/quit_signal.h"

#include <gtest/gtest.h>

#include <csignal>

namespace ember::platform {
namespace {

TEST(QuitSignal, SigintAndSigtermAskToQuitInsteadOfKilling) {
  InstallQuitSignals();
  for (int signal : {SIGINT, SIGTERM}) {
    ClearQuitSignal();
    EXPECT_FALSE(QuitSignalled());
    std::raise(signal);  // the process lives on
    EXPECT_TRUE(QuitSignalled());
  }
  ClearQuitSignal();
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

}  // namespace
}  // namespace ember::platform
