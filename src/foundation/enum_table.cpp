#include "foundation/enum_table.h"

#include <stdexcept>

namespace emberwall {
namespace {

// The slots of the table being built; tables are built one at a time, on first use.
thread_local std::vector<std::int64_t>* recording = nullptr;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

std::optional<std::int64_t> EnumTable::ValueOfIgnoringCase(std::string_view name) const {
  if (auto exact = ValueOf(name)) return exact;
  for (const Member& member : members) {
    if (SameIgnoringCase(member.name, name)) return member.value;
  }
  return std::nullopt;
}

const std::string* EnumTable::NameOf(std::int64_t value) const {
  for (const Member& member : members) {
    if (member.value == value) return &member.name;
  }
  return nullptr;
}

namespace detail {

EnumSlot::EnumSlot() {
  value_ = recording->empty() ? 0 : recording->back() + 1;
  recording->push_back(value_);
}

EnumSlot::EnumSlot(std::int64_t value) : value_(value) { recording->push_back(value_); }

EnumTable BuildEnumTable(std::string_view type_name, std::string_view declaration, void (*make_slots)()) {
  std::vector<std::int64_t> values;
  recording = &values;
  make_slots();
  recording = nullptr;
  EnumTable table{type_name, {}};
  std::size_t index = 0;
  while (!declaration.empty()) {
    std::size_t comma = declaration.find(',');
    std::string_view piece = Trim(declaration.substr(0, comma));
    declaration = comma == std::string_view::npos ? std::string_view() : declaration.substr(comma + 1);
    if (piece.empty()) continue;
    std::string_view name = Trim(piece.substr(0, piece.find('=')));
    if (index >= values.size()) throw std::logic_error("enum table of " + std::string(type_name));
    table.members.push_back({std::string(name), values[index++]});
  }
  return table;
}

}  // namespace detail
}  // namespace emberwall
