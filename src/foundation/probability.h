// Probability<T> is a weighted table for the game's random draws: a spin's hero tier, the run resource of a
// spin, revive blessings, artifact tiers of the chest, the shop's daily items and discounts. A draw takes r
// uniform in [0, total) and returns the first entry whose running sum of weights passes r, so an entry of
// weight 0 is never drawn and a boundary belongs to the later entry. Bonus weight can be added to chosen
// values for one draw, as weights or as percents of the table's own total (never compounding).
//
// Entries keep their order; an empty or all-zero table draws the none value, T{}.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "foundation/big_number.h"
#include "foundation/random_draw.h"

namespace emberwall {

template <typename T>
struct ProbabilityValue {
  T objectValue{};
  int change = 0;        // the weight
  float percentage = 0;  // weight x 100 / total, for display; draws never read it

  void AddChance(int chance) { change += chance; }
};

template <typename T>
class Probability {
 public:
  std::vector<ProbabilityValue<T>> probabilityValues;

  Probability() = default;
  // One entry of weight 1 per value, in order.
  explicit Probability(const std::vector<T>& values) {
    for (const T& value : values) probabilityValues.push_back({value, 1, 0});
  }
  Probability(std::initializer_list<std::pair<T, int>> entries) {
    for (const auto& [value, weight] : entries) probabilityValues.push_back({value, weight, 0});
  }

  // Throws std::overflow_error past the 32-bit range.
  int Total() const {
    std::int64_t sum = 0;
    for (const auto& entry : probabilityValues) sum += entry.change;
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min())
      throw std::overflow_error("the weights of a probability table pass the 32-bit range");
    return static_cast<int>(sum);
  }

  T GetItem(int num) const {
    std::int64_t sum = 0;
    for (const auto& entry : probabilityValues) {
      sum += entry.change;
      if (num < sum) return entry.objectValue;
    }
    return T{};
  }

  T GetRandomItem() const { return GetItem(RandomInt(0, Total())); }
  T GetRandomItem(const T& bonus_object, int bonus_chance) const {
    if (bonus_chance < 1) return GetRandomItem();
    return GetRandomItemWithBonusMap({{bonus_object, bonus_chance}});
  }
  // Every occurrence adds the bonus again: a value listed twice gets it twice.
  T GetRandomItem(const std::vector<T>& bonus_objects, int bonus_chance_each) const {
    if (bonus_chance_each < 1) return GetRandomItem();
    std::map<T, int> bonus;
    for (const T& value : bonus_objects) bonus[value] += bonus_chance_each;
    return GetRandomItemWithBonusMap(bonus);
  }
  T GetRandomItem(const std::map<T, int>& bonus_chance_map) const {
    if (bonus_chance_map.empty()) return GetRandomItem();
    return GetRandomItemWithBonusMap(bonus_chance_map);
  }
  T GetRandomItemByPercent(const T& bonus_object, float bonus_percent) const {
    if (bonus_percent <= 0) return GetRandomItem();
    return GetRandomItemByPercentMap({{bonus_object, bonus_percent}});
  }
  T GetRandomItemByPercent(const std::vector<T>& bonus_objects, float bonus_percent_each) const {
    if (bonus_percent_each <= 0) return GetRandomItem();
    std::map<T, float> bonus;
    for (const T& value : bonus_objects) bonus[value] += bonus_percent_each;
    return GetRandomItemByPercentMap(bonus);
  }
  T GetRandomItemByPercent(const std::map<T, float>& bonus_percent_map) const {
    if (bonus_percent_map.empty()) return GetRandomItem();
    return GetRandomItemByPercentMap(bonus_percent_map);
  }

  // A value in two entries gets its bonus in both; keys that match no entry are ignored.
  T GetRandomItemWithBonusMap(const std::map<T, int>& bonus_chance_map) const {
    auto bonus_of = [&](const T& value) -> std::int64_t {
      auto found = bonus_chance_map.find(value);
      return found != bonus_chance_map.end() && found->second > 0 ? found->second : 0;
    };
    std::int64_t bonus_total = 0;
    for (const auto& entry : probabilityValues) bonus_total += bonus_of(entry.objectValue);
    std::int64_t total = Total() + bonus_total;
    if (total <= 0) return T{};
    if (total > std::numeric_limits<int>::max())
      throw std::overflow_error("the weights of a probability table pass the 32-bit range");
    int r = RandomInt(0, static_cast<int>(total));
    std::int64_t sum = 0;
    for (const auto& entry : probabilityValues) {
      sum += entry.change + bonus_of(entry.objectValue);
      if (r < sum) return entry.objectValue;
    }
    return T{};
  }

  // A percent becomes weight percent x total / 100, in single precision, rounded half to even; a bonus
  // below weight 1 is dropped.
  T GetRandomItemByPercentMap(const std::map<T, float>& bonus_percent_map) const {
    int total = Total();
    if (total < 1) return T{};
    std::map<T, int> bonus;
    for (const auto& [value, percent] : bonus_percent_map) {
      if (percent <= 0) continue;
      float weight = percent * static_cast<float>(total) / 100.0f;
      double rounded = RoundHalfEven(static_cast<double>(weight));
      if (rounded < 1) continue;
      bonus[value] = rounded >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                : static_cast<int>(rounded);
    }
    if (bonus.empty()) return GetRandomItem();
    return GetRandomItemWithBonusMap(bonus);
  }

  void ClearTable() { probabilityValues.clear(); }
  // The editing hooks of the table tools: a new empty entry, a removal, and shares brought up to date.
  ProbabilityValue<T>& CustomAddFunction() { return probabilityValues.emplace_back(); }
  void CustomRemoveElementFunction(std::size_t index) {
    if (index < probabilityValues.size())
      probabilityValues.erase(probabilityValues.begin() + static_cast<std::ptrdiff_t>(index));
    UpdateTotalValue();
  }
  void OnInspectorInit() { UpdateTotalValue(); }
  // Copies values and weights in order; percentages are left as they were stored.
  void Clone(const Probability& other) {
    std::vector<ProbabilityValue<T>> copy;
    for (const auto& entry : other.probabilityValues) copy.push_back({entry.objectValue, entry.change, 0});
    probabilityValues = std::move(copy);
  }
  // The weight of the first entry with the value; 0 when none has it.
  int GetValue(const T& value) const {
    const ProbabilityValue<T>* entry = GetProbabilityValue(value);
    return entry ? entry->change : 0;
  }
  float GetPercentage(const T& value) const {
    const ProbabilityValue<T>* entry = GetProbabilityValue(value);
    return entry ? entry->percentage : 0;
  }
  const ProbabilityValue<T>* GetProbabilityValue(const T& value) const {
    for (const auto& entry : probabilityValues) {
      if (entry.objectValue == value) return &entry;
    }
    return nullptr;
  }
  // With a total of 0 every share is not a number, as there is no share to give.
  void UpdateTotalValue() {
    float total = static_cast<float>(Total());
    for (auto& entry : probabilityValues)
      entry.percentage = static_cast<float>(entry.change) * 100.0f / total;
  }
};

}  // namespace emberwall
