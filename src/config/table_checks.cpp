/*
 * Builds the text that locates a table entry and reports a wrong number of entries, leaving the
 * report untouched when the count fits.
 */
#include "config/table_checks.h"

namespace emberwall {

// The index is printed as given, counted from 0, so [2] is the third row; an empty member adds no
// dot.
std::string Place(std::string_view list, std::size_t index, std::string_view member) {
  std::string place = std::string(list) + "[" + std::to_string(index) + "]";
  if (!member.empty()) place.append(".").append(member);
  return place;
}

void CheckCount(ember::ContentReport& report, std::string_view file, std::string_view place,
                std::size_t count, std::size_t expected, std::string_view what) {
  if (count == expected) return;
  report.Problem(file, place,
                 "expected " + std::to_string(expected) + " entries (" + std::string(what) + "), found " +
                     std::to_string(count));
}

}  // namespace emberwall
