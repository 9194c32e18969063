// Counts the program's heap allocations, so a benchmark can show that a steady frame makes none.
#pragma once

#include <cstdint>

namespace ember::bench {

std::uint64_t AllocationCount();

}  // namespace ember::bench
