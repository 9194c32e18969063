// A weighted table as rows hold it: entries of a value and its weight ("change"), drawn by a running sum
// over r uniform in [0, total). An entry of weight 0 is never drawn; an empty or all-zero table draws T{}.
// `percentage` is kept for display and never read by a draw. Tables write it as
//   {"probabilityValues": [{"objectValue": "Rare", "change": 2500}, ...]}
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

namespace detail {
// Uniform in [0, bound) from the engine's generator.
std::int64_t WeightedRandomBelow(std::int64_t bound);
}  // namespace detail

template <typename T>
struct WeightedValue {
  T objectValue{};
  int change = 0;  // the weight
  float percentage = 0;

  // Described by hand: one TypeInfo per value type, left unregistered since no "$type" names it.
  static const ember::TypeInfo& StaticType() {
    static const ember::TypeInfo type = [] {
      ember::TypeInfo info;
      info.name = "WeightedValue";
      info.create = ember::detail::CreatorOf<WeightedValue>();
      info.fields.push_back(ember::detail::MakeField<&WeightedValue::objectValue>("objectValue"));
      info.fields.push_back(ember::detail::MakeField<&WeightedValue::change>("change"));
      info.fields.push_back(ember::detail::MakeField<&WeightedValue::percentage>("percentage"));
      return info;
    }();
    return type;
  }
};

template <typename T>
struct WeightedTable {
  std::vector<WeightedValue<T>> probabilityValues;

  std::int64_t Total() const {
    std::int64_t total = 0;
    for (const auto& entry : probabilityValues) total += entry.change;
    return total;
  }
  // The entry whose running sum first passes `r`; T{} past the end.
  T GetItem(std::int64_t r) const {
    std::int64_t sum = 0;
    for (const auto& entry : probabilityValues) {
      sum += entry.change;
      if (r < sum) return entry.objectValue;
    }
    return T{};
  }
  T GetRandomItem() const {
    std::int64_t total = Total();
    return total <= 0 ? T{} : GetItem(detail::WeightedRandomBelow(total));
  }
  // One draw with `bonus_item`'s chance raised by `percent` of the table's total (rounded half to even in
  // single precision; a bonus below one weight is dropped).
  T GetRandomItemByPercent(const T& bonus_item, float percent) const {
    std::int64_t total = Total();
    float bonus_weight = percent * static_cast<float>(total) / 100.0f;
    auto bonus = static_cast<std::int64_t>(std::nearbyint(bonus_weight));
    if (bonus < 1) return GetRandomItem();
    std::int64_t r = detail::WeightedRandomBelow(total + bonus);
    std::int64_t sum = 0;
    for (const auto& entry : probabilityValues) {
      sum += entry.change + (entry.objectValue == bonus_item ? bonus : 0);
      if (r < sum) return entry.objectValue;
    }
    return bonus_item;
  }
  bool Contains(const T& value) const {
    for (const auto& entry : probabilityValues) {
      if (entry.objectValue == value && entry.change > 0) return true;
    }
    return false;
  }

  static const ember::TypeInfo& StaticType() {
    static const ember::TypeInfo type = [] {
      ember::TypeInfo info;
      info.name = "WeightedTable";
      info.create = ember::detail::CreatorOf<WeightedTable>();
      info.fields.push_back(ember::detail::MakeField<&WeightedTable::probabilityValues>("probabilityValues"));
      return info;
    }();
    return type;
  }
};

}  // namespace emberwall
