// Loops over a crowd's objects, thousands of them each in its own place in memory, ask for the one a few
// turns ahead, so that its memory is on its way while the current one is worked on. Without it a battle of
// several hundred enemies spends much of its frame waiting on memory.
#pragma once

#include <cstddef>

namespace ember {

inline constexpr std::size_t kPrefetchAhead = 4;

// Starts loading what `address` gives for the entry kPrefetchAhead after `i` of `list`, when there is one.
// A null address is fine: a prefetch never faults.
template <typename List, typename Address>
void PrefetchAhead(const List& list, std::size_t i, Address address) {
  if (i + kPrefetchAhead < list.size()) __builtin_prefetch(address(list[i + kPrefetchAhead]));
}

}  // namespace ember
