/*
 * Folds one ability record into another through type-erased field operations. Static registrations
 * fill a table of rules keyed by record type and field name; FoldUpgrade walks the record's
 * described fields, looks up each one's rule and calls the matching operation for its C++ type.
 * ReplaceRecord uses the same operations but ignores the rules. UpgradeRuleProblems checks the
 * table and the field types without changing a record.
 */
#include "battle/heroes/abilities/ability_record.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/level_unlock_behaviour.h"
#include "config/shared_enums.h"
#include "engine/core/codec.h"
#include "engine/core/math.h"

namespace emberwall {

namespace {

// What the rules do to a field of one C++ type: add the row's value into the record's, and copy it over.
struct FieldOps {
  // Serves as the type's identity: OpsFor compares codec addresses, so a field matches only if its
  // codec is the very object that CodecOf returns for that type.
  const ember::Codec* codec;
  void (*add)(void* into, const void* from);
  void (*assign)(void* into, const void* from);
  void (*larger)(void* into, const void* from);
};

template <typename T>
void AddInto(void* into, const void* from) {
  T& value = *static_cast<T*>(into);
  const T& row = *static_cast<const T*>(from);
  if constexpr (std::is_same_v<T, bool>) {
    // A row can set a flag but cannot clear it; clearing needs Overwrite or a replacing row.
    value = value || row;
  } else if constexpr (requires { value.insert(value.end(), row.begin(), row.end()); }) {
    // The two lists must be different objects, because a vector may not insert a range of its own
    // elements.
    value.insert(value.end(), row.begin(), row.end());
  } else {
    value = value + row;
  }
}

template <typename T>
void AssignInto(void* into, const void* from) {
  *static_cast<T*>(into) = *static_cast<const T*>(from);
}

template <typename T>
void LargerInto(void* into, const void* from) {
  T& value = *static_cast<T*>(into);
  const T& row = *static_cast<const T*>(from);
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
    value = std::max(value, row);
  } else if constexpr (std::is_same_v<T, ember::Vec2>) {
    // Each component is chosen separately: {2, 5} against {3, 1} gives {3, 5}, a vector that
    // neither side held.
    value = {std::max(value.x, row.x), std::max(value.y, row.y)};
  } else {
    AddInto<T>(into, from);
  }
}

template <typename T>
FieldOps OpsOf() {
  return {&ember::CodecOf<T>(), &AddInto<T>, &AssignInto<T>, &LargerInto<T>};
}

// The types record fields may have; a record with a field of another type is reported by
// UpgradeRuleProblems.
const FieldOps* OpsFor(const ember::Field& field) {
  // Built once and not changed afterwards, so the pointers returned below stay valid. A new field
  // type needs an entry here before records can use it.
  static const std::vector<FieldOps> ops{
      OpsOf<float>(),
      OpsOf<int>(),
      OpsOf<bool>(),
      OpsOf<ember::Vec2>(),
      OpsOf<std::vector<std::shared_ptr<EffectData>>>(),
      OpsOf<std::vector<EnemyType>>(),
      OpsOf<std::vector<std::string>>(),  // sprite lists
  };
  const ember::Codec* codec = &field.codec();
  for (const FieldOps& op : ops)
    if (op.codec == codec) return &op;
  return nullptr;
}

using RuleMap = std::map<std::pair<const ember::TypeInfo*, std::string_view>, UpgradeRule>;

// A function-local static, because registrations run during static initialisation in other source
// files and the map must exist whichever of them runs first.
RuleMap& Rules() {
  static RuleMap rules;
  return rules;
}

const FieldOps& OpsOrThrow(const ember::TypeInfo& type, const ember::Field& field) {
  const FieldOps* ops = OpsFor(field);
  if (!ops) {
    throw std::logic_error(std::string(type.name) + "." + std::string(field.name) +
                           ": an ability record field of a type that upgrades cannot fold");
  }
  return *ops;
}

// The row may be of a subclass, whose extra fields are then not read. A row of a base type is
// refused, since it lacks fields that the loop over the record's type would access.
bool SameKind(const AbilityData& record, const AbilityData& row) { return row.Type().IsA(record.Type()); }

}  // namespace

// Cuts the list at commas and trims spaces: "hasPassive, aoeScale" gives "hasPassive", then "
// aoeScale", which becomes "aoeScale". The map keeps views into this text, so it must live as long
// as the program, as the macros' string literals do.
detail::UpgradeRuleRegistration::UpgradeRuleRegistration(const ember::TypeInfo& record, UpgradeRule rule,
                                                         std::string_view fields) {
  while (!fields.empty()) {
    const std::size_t comma = fields.find(',');
    std::string_view field = fields.substr(0, comma);
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    // A field named twice for the same record keeps the rule registered last.
    if (!field.empty()) Rules()[{&record, field}] = rule;
    fields = comma == std::string_view::npos ? std::string_view() : fields.substr(comma + 1);
  }
}

// Walks from the record's own type up through its bases, so the nearest rule wins and a subclass
// can override what its base registered.
UpgradeRule UpgradeRuleOf(const ember::TypeInfo& record, std::string_view field) {
  const RuleMap& rules = Rules();
  for (const ember::TypeInfo* type = &record; type; type = type->base) {
    auto found = rules.find({type, field});
    if (found != rules.end()) return found->second;
  }
  return UpgradeRule::Add;
}

// With Add, a cooldown of 8 and a row of -1 give 7; with Overwrite the record would hold -1. An
// unsupported field type throws midway, with the fields visited earlier already changed.
bool FoldUpgrade(AbilityData& record, const AbilityData& row) {
  if (!SameKind(record, row)) return false;
  const ember::TypeInfo& type = record.Type();
  type.ForEachField([&](const ember::Field& field) {
    const UpgradeRule rule = UpgradeRuleOf(type, field.name);
    // Comes before the operation lookup, so a kept field's type does not matter here.
    if (rule == UpgradeRule::Keep) return;
    const FieldOps& ops = OpsOrThrow(type, field);
    void* into = field.access(&record);
    // The accessor takes a mutable pointer, hence the cast; the row is only read.
    const void* from = field.access(const_cast<AbilityData*>(&row));
    switch (rule) {
      case UpgradeRule::Add: ops.add(into, from); break;
      case UpgradeRule::Larger: ops.larger(into, from); break;
      default: ops.assign(into, from); break;
    }
  });
  return true;
}

bool ReplaceRecord(AbilityData& record, const AbilityData& row) {
  if (!SameKind(record, row)) return false;
  const ember::TypeInfo& type = record.Type();
  type.ForEachField([&](const ember::Field& field) {
    // Fields marked Keep are copied too, so their types need operations as well.
    OpsOrThrow(type, field).assign(field.access(&record), field.access(const_cast<AbilityData*>(&row)));
  });
  return true;
}

std::vector<std::string> UpgradeRuleProblems() {
  std::vector<std::string> problems;
  for (const auto& [key, rule] : Rules()) {
    if (!key.first->FindField(key.second))
      problems.push_back(std::string(key.first->name) + ": a rule names " + std::string(key.second) +
                         ", which it does not describe");
  }
  const ember::TypeInfo& ability_data = ember::TypeOf<AbilityData>();
  for (const ember::TypeInfo* type : ember::TypeInfo::All()) {
    if (type == &ability_data || !type->IsA(ability_data)) continue;
    type->ForEachField([&](const ember::Field& field) {
      // Checked whatever the field's rule is, because ReplaceRecord assigns even kept fields.
      if (!OpsFor(field))
        problems.push_back(std::string(type->name) + "." + std::string(field.name) +
                           ": a field of a type that upgrades cannot fold");
    });
  }
  return problems;
}

}  // namespace emberwall
