/*
 * Looks up an enum value by name, first by exact spelling, then, if asked, by the first member
 * that differs only in case.
 */
#include "foundation/enum_table.h"

#include "engine/core/ascii_case.h"

namespace emberwall {

std::optional<std::int64_t> EnumValueOf(const EnumTable& table, std::string_view name, bool ignore_case) {
  if (auto exact = table.ValueOf(name)) return *exact;
  if (!ignore_case) return std::nullopt;
  for (const EnumTable::Member& member : table.members) {
    if (ember::SameIgnoringCase(member.name, name)) return member.value;
  }
  return std::nullopt;
}

}  // namespace emberwall
