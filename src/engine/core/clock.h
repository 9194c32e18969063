// The two clocks the engine injects. FrameTime is game time, advanced by the frame loop (scaled by the time
// scale; pause is a scale of 0). UtcClock is the wall clock in 100 ns ticks since 0001-01-01 UTC, the unit
// the save file stores, so it survives exactly in 64 bits.
#pragma once

#include <cstdint>

namespace ember {

struct FrameTime {
  static constexpr double kFixedStep = 0.02;  // seconds of game time per fixed step

  double delta = 0;           // scaled seconds of this frame (kFixedStep inside a fixed step)
  double unscaled_delta = 0;  // real seconds of this frame
  double time = 0;            // scaled seconds since start
  double unscaled_time = 0;
  std::uint64_t frame = 0;
  float time_scale = 1;
  bool in_fixed_step = false;
};

class UtcClock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kUnixEpochTicks =
      621'355'968'000'000'000;  // 1970-01-01 in ticks since year 1

  virtual ~UtcClock() = default;
  virtual std::int64_t NowTicks() const = 0;
};

// The machine's clock.
class SystemUtcClock final : public UtcClock {
 public:
  std::int64_t NowTicks() const override;
};

// A clock that moves only when told to: tests and the playtest driver.
class ManualUtcClock final : public UtcClock {
 public:
  explicit ManualUtcClock(std::int64_t ticks = UtcClock::kUnixEpochTicks) : ticks_(ticks) {}
  std::int64_t NowTicks() const override { return ticks_; }
  void Set(std::int64_t ticks) { ticks_ = ticks; }
  void Advance(double seconds) { ticks_ += static_cast<std::int64_t>(seconds * kTicksPerSecond); }

 private:
  std::int64_t ticks_;
};

}  // namespace ember
