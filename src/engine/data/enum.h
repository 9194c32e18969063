// Enums whose members data can name. EMBER_ENUM(HeroClass, Warrior, Archer = 5, Mage) at namespace scope
// declares `enum class HeroClass : int` and its table of names and values, which templates and tables read
// by name and the save reads as numbers. A value may be any constant expression, also of earlier members.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct EnumTable {
  struct Member {
    std::string name;
    long long value;
  };
  std::string_view type_name;
  std::vector<Member> members;  // in declaration order

  std::optional<long long> ValueOf(std::string_view name) const;
  // The first member with the value, or null.
  const std::string* NameOf(long long value) const;
  // "Warrior, Archer, Mage": for messages.
  std::string Names() const;
};

template <typename E>
const EnumTable& EnumTableOf() {
  return EmberEnumTable(static_cast<E*>(nullptr));
}
template <typename E>
std::string_view EnumName(E value) {
  const std::string* name = EnumTableOf<E>().NameOf(static_cast<long long>(value));
  return name ? std::string_view(*name) : std::string_view("?");
}

namespace detail {

// One per member while a table is built: records its value in declaration order. Members written with a
// value take it; the others follow the one before, as in an enum.
class EnumSlot {
 public:
  EnumSlot();
  EnumSlot(long long value);
  operator long long() const { return value_; }

 private:
  long long value_;
};

// Splits "A, B = 5, C" into names and pairs them with the values the slots recorded.
EnumTable BuildEnumTable(std::string_view type_name, std::string_view declaration, void (*make_slots)());

}  // namespace detail
}  // namespace ember

#define EMBER_ENUM(Name, ...)                                                                         \
  enum class Name : int { __VA_ARGS__ };                                                              \
  [[maybe_unused]] inline const ::ember::EnumTable& EmberEnumTable(Name*) {                           \
    static const ::ember::EnumTable table = ::ember::detail::BuildEnumTable(#Name, #__VA_ARGS__, [] { \
      struct Slots {                                                                                  \
        ::ember::detail::EnumSlot __VA_ARGS__;                                                        \
      } slots;                                                                                        \
      (void)slots;                                                                                    \
    });                                                                                               \
    return table;                                                                                     \
  }
