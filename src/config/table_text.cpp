/*
 * Passes table and key on to the game's localization lookup.
 */
#include "config/table_text.h"

#include "foundation/localization.h"

namespace emberwall {

std::string TableText(std::string_view table, std::string_view key) {
  return ExtensionLocalization::GetString(table, key, "");
}

}  // namespace emberwall
