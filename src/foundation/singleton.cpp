/*
 * Builds the error that Singleton::Ins() throws, so the template's header needs neither
 * <stdexcept> nor <string>.
 */
#include "foundation/singleton.h"

#include <stdexcept>
#include <string>

namespace emberwall {

void ThrowMissingManager(std::string_view type) {
  throw std::logic_error(
      std::string(type) +
      ": no such manager in the loaded scenes (the scene or start-up that owns it must place it)");
}

}  // namespace emberwall
