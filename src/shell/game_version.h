// The game's version, as the build names it: shown in the settings and printed by --version.
#pragma once

namespace emberwall {

const char* GameVersion();

}  // namespace emberwall
