// A window of UTC days, as the economy's records keep it: `activated` -1 means never opened; once opened,
// `expire` -1 means it has no end, else it is the last day still open (inclusive). A timed activation of n
// days on day d lengthens an open window from the day after its end, and starts any other at d.
#pragma once

#include <algorithm>

namespace emberwall::day_window {

inline bool IsActive(int activated, int expire, int day) {
  return activated >= 0 && (expire < 0 || expire >= day);
}
inline bool IsExpired(int activated, int expire, int day) {
  return activated >= 0 && expire >= 0 && expire < day;
}
inline bool IsPermanent(int activated, int expire) { return activated >= 0 && expire < 0; }
// The new last day of a timed activation of `days` (> 0) on `day`.
inline int Extended(int expire, int day, int days) { return std::max(day, expire + 1) + days - 1; }

}  // namespace emberwall::day_window
