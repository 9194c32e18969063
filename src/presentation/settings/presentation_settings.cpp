/*
 * Holds the settings in a function-local static, built on the first call.
 */
#include "presentation/settings/presentation_settings.h"

namespace emberwall {

PresentationSettings& PresentationSettings::Current() {
  static PresentationSettings settings;
  return settings;
}

}  // namespace emberwall
