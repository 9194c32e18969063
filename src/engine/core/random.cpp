/*
 * Expands a seed into four state words, steps them for 64-bit numbers and derives the bounded and
 * fractional draws from those.
 */
#include "engine/core/random.h"

namespace ember {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
  // Each call advances seed, so the four words differ and cannot all be zero, a state NextU64
  // would never leave.
  for (std::uint64_t& s : state_) s = SplitMix(seed);
}

std::uint64_t Random::NextU64() {
  std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

// For a bound of 10, limit ends in 610, so the top six values, which would favour 0 to 5, are
// redrawn.
std::uint64_t Random::Below(std::uint64_t bound) {
  if (bound == 0) return 0;
  // Rejection keeps the result unbiased.
  std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
  std::uint64_t x;
  do {
    x = NextU64();
  } while (x >= limit);
  return x % bound;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return min + static_cast<int>(Below(static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1)));
}

// 53 bits fit a double exactly, so the result stays below 1.
double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

}  // namespace ember
