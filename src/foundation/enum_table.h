// Names of the game's enums, for the texts that name members: string-table keys, tables written by hand, the
// parsing helpers of the extension class. GAME_ENUM(HeroTier, Common, Rare = 1, ...) at namespace scope
// declares `enum class HeroTier : int` and its table. A member without a value follows the one before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emberwall {

struct EnumTable {
  struct Member {
    std::string name;
    std::int64_t value;
  };
  std::string_view type_name;
  std::vector<Member> members;  // in declaration order

  // Exact, case-sensitive.
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
  std::optional<std::int64_t> ValueOfIgnoringCase(std::string_view name) const;
  // The first member with the value, or null.
  const std::string* NameOf(std::int64_t value) const;
};

template <typename E>
const EnumTable& EnumTableOf() {
  return GameEnumTable(static_cast<E*>(nullptr));
}
// The member's name, or its number when no member has the value.
template <typename E>
std::string EnumText(E value) {
  const std::string* name = EnumTableOf<E>().NameOf(static_cast<std::int64_t>(value));
  return name ? *name : std::to_string(static_cast<std::int64_t>(value));
}

namespace detail {

// Records each member's value in declaration order while a table is built.
class EnumSlot {
 public:
  EnumSlot();
  EnumSlot(std::int64_t value);
  operator std::int64_t() const { return value_; }

 private:
  std::int64_t value_;
};

EnumTable BuildEnumTable(std::string_view type_name, std::string_view declaration, void (*make_slots)());

}  // namespace detail
}  // namespace emberwall

#define GAME_ENUM(Name, ...)                                                   \
  enum class Name : int { __VA_ARGS__ };                                       \
  [[maybe_unused]] inline const ::emberwall::EnumTable& GameEnumTable(Name*) { \
    static const ::emberwall::EnumTable table =                                \
        ::emberwall::detail::BuildEnumTable(#Name, #__VA_ARGS__, [] {          \
          struct Slots {                                                       \
            ::emberwall::detail::EnumSlot __VA_ARGS__;                         \
          } slots;                                                             \
          (void)slots;                                                         \
        });                                                                    \
    return table;                                                              \
  }
