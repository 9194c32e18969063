/*
 * Sends each quit request through one process-wide function pointer, which is kept non-null by
 * falling back to raising SIGTERM.
 */
#include "presentation/screens/application_quit.h"

#include <csignal>

namespace emberwall {
namespace {

void AskLikeSigterm() { std::raise(SIGTERM); }
ApplicationQuit::Handler quit_handler = &AskLikeSigterm;

}  // namespace

void ApplicationQuit::Request() { quit_handler(); }
void ApplicationQuit::SetHandler(Handler handler) { quit_handler = handler ? handler : &AskLikeSigterm; }

}  // namespace emberwall
