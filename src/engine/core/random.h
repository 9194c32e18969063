// The game's one random generator (xoshiro256**), injected into the engine so that the same seed and the same
// input give the same game. Nothing in the game uses another source of randomness.
#pragma once

#include <cstdint>

namespace ember {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9e3779b97f4a7c15ull) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t NextU64();
  // Uniform in [0, bound); 0 for a bound of 0.
  std::uint64_t Below(std::uint64_t bound);
  // Uniform in [min, max], inclusive; min when max < min.
  int Range(int min, int max);
  // Uniform in [0, 1).
  double NextDouble();
  float NextFloat() { return static_cast<float>(NextDouble()); }
  // Uniform in [min, max).
  float Range(float min, float max) { return min + (max - min) * NextFloat(); }
  bool Chance(double probability) { return NextDouble() < probability; }

 private:
  std::uint64_t state_[4];
};

}  // namespace ember
