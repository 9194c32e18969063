/*
 * Keeps the registry of described types by name and answers questions about a type by walking its
 * chain of bases. Register fills the registry before main, and Find and All read it. The registry
 * holds pointers, not copies, so a registered TypeInfo must stay where it is.
 */
#include "engine/core/type_info.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/ascii_case.h"
#include "engine/core/error.h"
#include "engine/core/object.h"

namespace ember {

namespace {
// A local static is built on first use, so registration from another file's static initialisers
// never meets an unbuilt map. The transparent std::less<> lets Find search by string_view without
// making a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> types;
  return types;
}

std::vector<std::string_view>& Duplicates() {
  static std::vector<std::string_view> names;
  return names;
}
}  // namespace

// Compares addresses, not names, so each type needs exactly one TypeInfo. A type counts as its own
// kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    if (type == &other) return true;
  }
  return false;
}

// The search starts at the most derived type, so a field there hides one of the same name in a
// base.
const Field* TypeInfo::FindField(std::string_view field_name) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const Field& field : type->fields) {
      if (field.name == field_name) return &field;
    }
  }
  return nullptr;
}

const Method* TypeInfo::FindMethod(std::string_view method_name) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const Method& method : type->methods) {
      if (method.name == method_name) return &method;
    }
  }
  return nullptr;
}

// Without match_case the first name equal in either way wins, even if a base has the exact
// spelling.
const Computed* TypeInfo::FindComputed(std::string_view computed_name, bool match_case) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const Computed& computed : type->computed) {
      if (computed.name == computed_name || (!match_case && SameIgnoringCase(computed.name, computed_name))) {
        return &computed;
      }
    }
  }
  return nullptr;
}

const TypeInfo* TypeInfo::Find(std::string_view type_name) {
  auto it = Registry().find(type_name);
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : Registry()) types.push_back(type);
  return types;
}

void TypeInfo::Register(const TypeInfo& type) {
  auto [it, inserted] = Registry().emplace(std::string(type.name), &type);
  // Registering the same TypeInfo again changes nothing; for a different one the first stays in
  // the registry.
  if (!inserted && it->second != &type) {
    // Two classes of one name would make templates and saves ambiguous. Registration runs before main, where
    // nothing can report yet, so the name is kept for the test that looks.
    Duplicates().push_back(type.name);
  }
}

std::vector<std::string_view> TypeInfo::DuplicateNames() { return Duplicates(); }

namespace detail {

// Splits names at commas and trims each piece, skipping blank ones: "hp, speed," gives hp and
// speed, which needs a count of 2.
void AddListedFields(TypeInfo& info, std::string_view names, const Codec& (*const* codecs)(),
                     std::size_t count, void* (*at)(void*, std::size_t)) {
  std::vector<std::string_view> listed;
  while (true) {
    std::size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    std::size_t first = name.find_first_not_of(" \t\n");
    if (first != std::string_view::npos) {
      listed.push_back(name.substr(first, name.find_last_not_of(" \t\n") - first + 1));
    }
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  if (listed.size() != count) {
    throw std::logic_error("DESCRIBE of " + std::string(info.name) + " lists " + std::to_string(count) +
                           " fields but names " + std::to_string(listed.size()));
  }
  // Name, codec and accessor index are matched by position alone, so names and codecs must be in
  // the same order.
  for (std::size_t i = 0; i < count; ++i) info.fields.push_back(Field{listed[i], codecs[i], {at, i}});
}

}  // namespace detail

template <>
const TypeInfo& TypeOf<Object>() {
  static const TypeInfo type = TypeInfo::Named("Object", nullptr);
  return type;
}

}  // namespace ember
