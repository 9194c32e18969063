// The random picks and collection helpers that every part of the game calls: one element, several distinct
// ones, picks outside an excluded set, picks with boosted weights, shuffles and splits, the middle lane, a
// random enum member and the lucky slot's roll; and the parsing of enum members and numbers from delimited
// text, as tables written by hand give them.
//
// Every draw comes from the engine's one generator (integers from [a, b), reals from [a, b]), so each helper
// consumes it in its own, documented way; callers that replay a seed rely on that. No helper changes its
// input.
#pragma once

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "foundation/enum_table.h"
#include "foundation/random_draw.h"

namespace emberwall {

// "Sequence contains no elements": a pick from nothing.
class EmptySequenceError : public std::logic_error {
 public:
  EmptySequenceError() : std::logic_error("Sequence contains no elements") {}
};

namespace detail {
std::vector<std::string_view> SplitPieces(std::string_view input, std::string_view separator);
std::string_view TrimSpace(std::string_view text);
// An enum piece as the tables write it: a name, names joined by commas (or'ed) or a decimal number.
std::optional<std::int64_t> ParseEnumPiece(const EnumTable& table, std::string_view piece, bool ignore_case);
std::string ReadableName(std::string_view name);
template <typename T>
constexpr std::string_view TypeName() {
  std::string_view pretty = __PRETTY_FUNCTION__;  // "... [T = long]"
  auto start = pretty.find("T = ") + 4;
  return pretty.substr(start, pretty.find_first_of("];", start) - start);
}
}  // namespace detail

// ---- One element ---------------------------------------------------------------------------------------
// T{} for an empty list.
template <typename T>
T GetRandomElement(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<std::size_t>(RandomInt(0, static_cast<int>(list.size())))];
}

// Any element but the one at `exclude_index` (an index outside the list excludes nothing); T{} for fewer
// than two elements.
template <typename T>
T GetRandomExcept(const std::vector<T>& list, int exclude_index) {
  if (list.size() < 2) return T{};
  std::vector<const T*> candidates;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (static_cast<int>(i) != exclude_index) candidates.push_back(&list[i]);
  }
  return *candidates[static_cast<std::size_t>(RandomInt(0, static_cast<int>(candidates.size())))];
}
template <typename T>
T GetRandomExcept(const std::vector<T>& list, const std::vector<int>& exclude_indices) {
  if (list.size() < 2) return T{};
  std::vector<const T*> candidates;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (std::find(exclude_indices.begin(), exclude_indices.end(), static_cast<int>(i)) ==
        exclude_indices.end())
      candidates.push_back(&list[i]);
  }
  if (candidates.empty()) return T{};
  return *candidates[static_cast<std::size_t>(RandomInt(0, static_cast<int>(candidates.size())))];
}

// Throws EmptySequenceError for an empty source.
template <typename T>
T PickRandom(const std::vector<T>& source) {
  if (source.empty()) throw EmptySequenceError();
  return source[static_cast<std::size_t>(RandomInt(0, static_cast<int>(source.size())))];
}

// The middle element; of an even count, one of the two middle ones. T{} for an empty list.
template <typename T>
T GetRandomMiddleElements(const std::vector<T>& list) {
  if (list.empty()) return T{};
  int half = static_cast<int>(list.size() / 2);
  if (list.size() % 2 == 1) return list[static_cast<std::size_t>(half)];
  return list[static_cast<std::size_t>(RandomInt(half - 1, half + 1))];
}

// ---- Several distinct elements ------------------------------------------------------------------------
// Partial Fisher-Yates; asking for all of them returns a copy in the list's own order.
template <typename T>
std::vector<T> GetRandomElements(const std::vector<T>& list, int amount) {
  if (amount <= 0 || list.empty()) return {};
  if (static_cast<std::size_t>(amount) >= list.size()) return list;
  std::vector<T> copy = list;
  for (int i = 0; i < amount; ++i) {
    int j = RandomInt(i, static_cast<int>(copy.size()));
    std::swap(copy[static_cast<std::size_t>(i)], copy[static_cast<std::size_t>(j)]);
  }
  copy.resize(static_cast<std::size_t>(amount));
  return copy;
}

// Draw and remove; asking for all of them returns a copy in the list's own order.
template <typename T>
std::vector<T> GetRandomUniqueElements(const std::vector<T>& list, int count) {
  if (count <= 0 || list.empty()) return {};
  if (static_cast<std::size_t>(count) >= list.size()) return list;
  std::vector<T> pool = list;
  std::vector<T> result;
  for (int n = 0; n < count; ++n) {
    auto j = static_cast<std::size_t>(RandomInt(0, static_cast<int>(pool.size())));
    result.push_back(pool[j]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
  }
  return result;
}

template <typename T, typename Set>
std::vector<T> GetListExcept(const std::vector<T>& source, const Set& excluded) {
  std::vector<T> result;
  for (const T& item : source) {
    if (!excluded.contains(item)) result.push_back(item);
  }
  return result;
}

// Unlike GetRandomElements, a full request comes back in a random order.
template <typename T, typename Set>
std::vector<T> GetRandomDistinctExcept(const std::vector<T>& source, const Set& excluded, int amount) {
  if (amount <= 0 || source.empty()) return {};
  std::vector<T> candidates = GetListExcept(source, excluded);
  if (candidates.empty()) return {};
  amount = std::min(amount, static_cast<int>(candidates.size()));
  for (int i = 0; i < amount; ++i) {
    int j = RandomInt(i, static_cast<int>(candidates.size()));
    std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(j)]);
  }
  candidates.resize(static_cast<std::size_t>(amount));
  return candidates;
}

// `count` distinct positions, in draw order.
template <typename T>
std::vector<T> PickRandom(const std::vector<T>& source, int count) {
  std::vector<T> copy = source;
  std::size_t wanted = count <= 0 ? 0 : std::min(copy.size(), static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < wanted; ++i) {
    auto j = static_cast<std::size_t>(RandomInt(static_cast<int>(i), static_cast<int>(copy.size())));
    std::swap(copy[i], copy[j]);
  }
  copy.resize(wanted);
  return copy;
}

// `selected` in draw order; `remaining` keeps the source's order.
template <typename T>
void SplitRandom(const std::vector<T>& source, int count, std::vector<T>& selected,
                 std::vector<T>& remaining) {
  selected.clear();
  remaining = source;
  if (count <= 0 || source.empty()) return;
  if (static_cast<std::size_t>(count) >= source.size()) {
    selected = source;
    remaining.clear();
    return;
  }
  std::vector<T> pool = source;
  for (int n = 0; n < count; ++n) {
    auto j = static_cast<std::size_t>(RandomInt(0, static_cast<int>(pool.size())));
    selected.push_back(pool[j]);
    remaining.erase(std::find(remaining.begin(), remaining.end(), pool[j]));
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
  }
}

// A random order, a new one on every call.
template <typename T>
std::vector<T> Shuffle(const std::vector<T>& source) {
  std::vector<std::pair<std::uint64_t, std::size_t>> keys;
  for (std::size_t i = 0; i < source.size(); ++i)
    keys.push_back({ember::Engine::Current().Rng().NextU64(), i});
  std::sort(keys.begin(), keys.end());
  std::vector<T> result;
  for (const auto& key : keys) result.push_back(source[key.second]);
  return result;
}

// ---- Weighted picks: every element weighs 1, and a boost adds to that
// ---------------------------------------
template <typename T>
T PickRandomWithWeight(const std::vector<T>& source, const T& boosted_item, float boosted_weight) {
  if (source.empty()) return T{};
  auto found = std::find(source.begin(), source.end(), boosted_item);
  int n = static_cast<int>(source.size());
  if (boosted_weight <= 0 || found == source.end()) return source[static_cast<std::size_t>(RandomInt(0, n))];
  auto k = static_cast<std::size_t>(found - source.begin());
  float r = RandomReal(0, static_cast<float>(n) + boosted_weight);
  float sum = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    sum += i == k ? 1 + boosted_weight : 1;
    if (r <= sum) return source[i];
  }
  return source.back();
}

template <typename T>
T PickRandomWithWeights(const std::vector<T>& source, const std::map<T, float>& boosted_items) {
  if (source.empty()) return T{};
  int n = static_cast<int>(source.size());
  auto boost_of = [&](const T& item) -> float {
    auto found = boosted_items.find(item);
    return found != boosted_items.end() && found->second > 0 ? found->second : 0.0f;
  };
  float total = static_cast<float>(n);
  for (const T& item : source) total += boost_of(item);
  if (boosted_items.empty() || total <= static_cast<float>(n))
    return source[static_cast<std::size_t>(RandomInt(0, n))];
  float r = RandomReal(0, total);
  float sum = 0;
  for (const T& item : source) {
    sum += 1 + boost_of(item);
    if (sum >= r) return item;
  }
  return source.back();
}

// ---- Enums ----------------------------------------------------------------------------------------------
// Members in ascending value, one entry per name.
template <typename E>
E GetRandomEnumValue() {
  std::vector<std::int64_t> values;
  for (const auto& member : EnumTableOf<E>().members) values.push_back(member.value);
  std::stable_sort(values.begin(), values.end());
  if (values.empty()) return E{};
  return static_cast<E>(values[static_cast<std::size_t>(RandomInt(0, static_cast<int>(values.size())))]);
}
// E{} when the exclusions leave nothing.
template <typename E>
E GetRandomEnumValueExcluding(const std::vector<E>& exclusions) {
  std::set<std::int64_t> values;
  for (const auto& member : EnumTableOf<E>().members) values.insert(member.value);
  for (E excluded : exclusions) values.erase(static_cast<std::int64_t>(excluded));
  if (values.empty()) return E{};
  auto at = values.begin();
  std::advance(at, RandomInt(0, static_cast<int>(values.size())));
  return static_cast<E>(*at);
}

// The lucky slot's roll: 0 to 100, both included.
template <typename T>
T GetRandomLuckyHero() {
  if constexpr (std::is_same_v<T, int>) {
    return RandomInt(0, 101);
  } else if constexpr (std::is_same_v<T, float>) {
    return RandomReal(0, 100);
  } else if constexpr (std::is_same_v<T, double>) {
    return static_cast<double>(RandomReal(0, 100));
  } else {
    throw std::logic_error("Type " + std::string(detail::TypeName<T>()) + " not supported.");
  }
}

// ---- Lists ----------------------------------------------------------------------------------------------
template <typename T, typename... Items>
void AddRange(std::vector<T>& list, Items&&... items) {
  (list.push_back(std::forward<Items>(items)), ...);
}
template <typename T, typename Condition>
std::vector<T> FilterList(const std::vector<T>& list, Condition&& condition) {
  std::vector<T> result;
  for (const T& item : list) {
    if (condition(item)) result.push_back(item);
  }
  return result;
}

// ---- Parsing ----------------------------------------------------------------------------------------------
// Ignores case; blank or unknown text gives the default.
template <typename E>
E ConvertStringToEnum(std::string_view value, E default_value) {
  auto parsed = detail::ParseEnumPiece(EnumTableOf<E>(), value, true);
  return parsed ? static_cast<E>(*parsed) : default_value;
}
// "Blood Path" for BloodPath.
template <typename E>
std::string ConvertEnumToReadableString(E value) {
  return detail::ReadableName(EnumText(value));
}
// Case matters; pieces that do not parse are skipped.
template <typename E>
std::vector<E> ToEnumList(std::string_view input, std::string_view separator) {
  std::vector<E> result;
  for (std::string_view piece : detail::SplitPieces(input, separator)) {
    if (auto parsed = detail::ParseEnumPiece(EnumTableOf<E>(), piece, false))
      result.push_back(static_cast<E>(*parsed));
  }
  return result;
}
// Ignores case; the bits of every piece that parses, or'ed.
template <typename E>
E ToEnumFlags(std::string_view input, std::string_view separator) {
  std::int64_t bits = 0;
  for (std::string_view piece : detail::SplitPieces(input, separator)) {
    if (auto parsed = detail::ParseEnumPiece(EnumTableOf<E>(), piece, true)) bits |= *parsed;
  }
  return static_cast<E>(bits);
}
// Numbers are read with "." as the decimal point, whatever the machine's locale; pieces that are no number
// are skipped, and one out of T's range throws std::out_of_range.
template <typename T>
std::vector<T> ToNumberList(std::string_view input, std::string_view separator) {
  std::vector<T> result;
  for (std::string_view piece : detail::SplitPieces(input, separator)) {
    T value{};
    std::string_view text = piece;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
      throw std::out_of_range("number out of range: " + std::string(piece));
    if (error != std::errc() || end != text.data() + text.size()) continue;
    result.push_back(value);
  }
  return result;
}

}  // namespace emberwall
