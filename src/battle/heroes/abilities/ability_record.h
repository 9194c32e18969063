// How a level or star unlock changes an ability's record, field by field. An upgrade row (AddData) folds
// into the record by each described field's rule:
//   Add        numbers and vectors add, a flag once set stays set, a list gains the row's entries after its
//              own;
//   Overwrite  the row's value replaces the record's (a later row must repeat it);
//   Keep       the row's value is ignored;
//   Larger     a number keeps the larger of the two (a vector, each component's); flags and lists add.
// Every field adds unless its record names it in UPGRADE_OVERWRITES, UPGRADE_KEEPS or UPGRADE_TAKES_LARGER,
// written after the record's DESCRIBE:
//   DESCRIBE(IceFieldsData, AbilityData, cooldown, lifeTime, hasPassive, aoeScale)
//   UPGRADE_OVERWRITES(hasPassive, aoeScale)
// A replacing row (ModifyData) takes every field. So a new record is its fields and those lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

class AbilityData;

enum class UpgradeRule { Add, Keep, Overwrite, Larger };

// The rule of `field` in records of `record`'s type (a base's rules hold for its subclasses).
UpgradeRule UpgradeRuleOf(const ember::TypeInfo& record, std::string_view field);

// Folds `row` into `record` by the record's rules; false, changing nothing, when `row` is not a record of
// `record`'s type.
bool FoldUpgrade(AbilityData& record, const AbilityData& row);
// Every described field of `record` takes `row`'s value; false, changing nothing, when `row` is not a
// record of `record`'s type.
bool ReplaceRecord(AbilityData& record, const AbilityData& row);

// What is wrong with the rules of the registered ability records: a named field that the record does not
// describe, or a field of a type the rules cannot add or copy. Empty when all is well.
std::vector<std::string> UpgradeRuleProblems();

namespace detail {
struct UpgradeRuleRegistration {
  // `fields`: the names, separated by commas.
  UpgradeRuleRegistration(const ember::TypeInfo& record, UpgradeRule rule, std::string_view fields);
};
// Only named in unevaluated operands: that its arguments are members of the record is checked when it
// compiles.
template <typename... Fields>
int UpgradeFields(const Fields&...);
}  // namespace detail

}  // namespace emberwall

#define UPGRADE_RULE_(rule, member, ...)                                      \
  static_assert(sizeof(::emberwall::detail::UpgradeFields(__VA_ARGS__)) > 0); \
  static inline const ::emberwall::detail::UpgradeRuleRegistration member{StaticType(), rule, #__VA_ARGS__};
#define UPGRADE_OVERWRITES(...) \
  UPGRADE_RULE_(::emberwall::UpgradeRule::Overwrite, upgrade_overwrites_, __VA_ARGS__)
#define UPGRADE_KEEPS(...) UPGRADE_RULE_(::emberwall::UpgradeRule::Keep, upgrade_keeps_, __VA_ARGS__)
#define UPGRADE_TAKES_LARGER(...) \
  UPGRADE_RULE_(::emberwall::UpgradeRule::Larger, upgrade_takes_larger_, __VA_ARGS__)
