// What the game adds to the engine's named enums (EMBER_ENUM): a member's text that falls back to its number,
// and lookups by name that ignore letter case, as hand-written tables and old texts spell members.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/enum.h"

namespace emberwall {

using ember::EnumTable;
using ember::EnumTableOf;

// The member's name, or its number when no member has the value.
template <typename E>
std::string EnumText(E value) {
  const std::string* name = EnumTableOf<E>().NameOf(static_cast<long long>(value));
  return name ? *name : std::to_string(static_cast<long long>(value));
}

// An exact match first, then one that ignores ASCII letter case.
std::optional<std::int64_t> EnumValueOf(const EnumTable& table, std::string_view name, bool ignore_case);

}  // namespace emberwall
