/*
 * Returns the version set by the build, or "0.0.0" when none is defined.
 */
#include "shell/game_version.h"

#ifndef EMBERWALL_VERSION
#define EMBERWALL_VERSION "0.0.0"
#endif

namespace emberwall {

const char* GameVersion() { return EMBERWALL_VERSION; }

}  // namespace emberwall
