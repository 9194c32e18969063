#include "engine/render/gl_support.h"

#include <dlfcn.h>
#include <link.h>

namespace ember::render::testing_support {

void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // A no-load open only raises the flags of a library already loaded; it is never closed on purpose.
        if (info->dlpi_name && info->dlpi_name[0])
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace ember::render::testing_support
