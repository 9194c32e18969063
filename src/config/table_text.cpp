#include "config/table_text.h"

namespace emberwall {
namespace {
TableTextLookup& Lookup() {
  static TableTextLookup lookup;
  return lookup;
}
}  // namespace

void SetTableTextLookup(TableTextLookup lookup) { Lookup() = std::move(lookup); }

std::string TableText(std::string_view table, std::string_view key) {
  const TableTextLookup& lookup = Lookup();
  return lookup ? lookup(table, key) : std::string();
}

}  // namespace emberwall
