// Test support for tests that open a GL window.
#pragma once

namespace ember::render::testing_support {

// Keeps every library loaded now (the GL driver among them) mapped until the program ends. The driver is
// unloaded with its window, and the leak checker then no longer sees the driver's own globals that still
// point at its memory; pinned, they stay visible and the driver's caches are not reported as our leaks.
void PinLoadedLibraries();

}  // namespace ember::render::testing_support
