// The UTC days on which the player opened the game: the first one, and every one in ascending order. A clock
// set back adds nothing, so the list stays sorted and free of repeats.
#pragma once

#include <vector>

#include "engine/core/type_info.h"
#include "player/save_time.h"

namespace emberwall {

class UserLoginData {
 public:
  void Initialize() {}
  // True when `now_utc`'s day was new.
  bool RegisterLoginTodayUtc(const DateTime& now_utc);
  bool HasLoggedInUtc(const DateTime& date_utc) const;
  int GetTotalLoginDays() const { return static_cast<int>(loginDayIndexList.size()); }

  int firstLoginDayIndex = -1;
  std::vector<int> loginDayIndexList;

  DESCRIBE(UserLoginData, void, firstLoginDayIndex, loginDayIndexList)
};

}  // namespace emberwall
