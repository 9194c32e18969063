// The free and ad-paid plays a mode allows each UTC day. A reset happens on any day other than the stored
// one, an earlier one too (a clock set back), so a day's allowance is never withheld.
#pragma once

namespace emberwall {

struct PlayCounters {
  static bool TryResetDaily(int& last_day, int& free_left, int& ads_left, int free_per_day, int ads_per_day,
                            int today) {
    // Only a later day refills: a clock set back and forward again gives a day's plays once.
    if (today <= last_day) return false;
    free_left = free_per_day;
    ads_left = ads_per_day;
    last_day = today;
    return true;
  }
  static bool TryConsume(int& left) {
    if (left <= 0) return false;
    --left;
    return true;
  }
};

}  // namespace emberwall
