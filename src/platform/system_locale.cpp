/*
 * Turns the first non-empty locale variable into a language tag.
 */
#include "platform/system_locale.h"

#include <algorithm>
#include <cstdlib>

namespace ember::platform {

std::string LocaleTag(std::string_view posix_name) {
  // language[_territory][.codeset][@modifier]
  std::string_view name = posix_name.substr(0, posix_name.find_first_of(".@"));
  // Tested after the cut, so "C.UTF-8" also gives an empty tag.
  if (name == "C" || name == "POSIX") return {};
  std::string tag(name);
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

std::string SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides: LC_ALL=C gives an empty tag even when LANG names a
    // language.
    if (value && *value) return LocaleTag(value);
  }
  return {};
}

}  // namespace ember::platform
