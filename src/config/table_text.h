// The texts that table rows show, by string table and key, in the selected locale (assets/strings/TABLE.tsv).
// A missing key shows the key itself, as every lookup of the game does, so a gap is visible; the tables'
// content check holds that every key a row uses is there.
#pragma once

#include <string>
#include <string_view>

namespace emberwall {

std::string TableText(std::string_view table, std::string_view key);

}  // namespace emberwall
