#include "foundation/enum_table.h"

#include <cctype>

namespace emberwall {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> EnumValueOf(const EnumTable& table, std::string_view name, bool ignore_case) {
  if (auto exact = table.ValueOf(name)) return *exact;
  if (!ignore_case) return std::nullopt;
  for (const EnumTable::Member& member : table.members) {
    if (SameIgnoringCase(member.name, name)) return member.value;
  }
  return std::nullopt;
}

}  // namespace emberwall
