// The texts that table rows show come from the string tables (assets/strings/TABLE.tsv) through the
// localisation service, which installs itself here; rows ask by table and key. Until it is installed every
// text is empty, as a missing key is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace emberwall {

using TableTextLookup = std::function<std::string(std::string_view table, std::string_view key)>;

void SetTableTextLookup(TableTextLookup lookup);
// The localised text of `key` in `table`; empty when there is none.
std::string TableText(std::string_view table, std::string_view key);

}  // namespace emberwall
