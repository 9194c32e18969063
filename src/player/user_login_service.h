// UserLoginService counts the days the player opens the game on: it registers today's UTC day at start-up and
// every UTC midnight the game runs through, then passes the clock's new-day and new-week events on to the
// lobby. A listener of its new day hears it after the day is registered, so the login days it counts include
// the new one. It lives on the persistent start-up object; Init runs after the clock's.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "foundation/date_time.h"
#include "foundation/singleton.h"

namespace emberwall {

class UserLoginData;

class UserLoginService : public Singleton<UserLoginService> {
 public:
  // The new UTC day (its midnight) and the new UTC week (its Monday), raised also when no day was added. A
  // listener that throws is reported and the others still run; a listener drops when its owner dies.
  static ember::ListenerId OnNewUtcDay(ember::Lifetime owner, std::function<void(DateTime)> handler);
  static ember::ListenerId OnNewUtcWeek(ember::Lifetime owner, std::function<void(DateTime)> handler);

  // Registers today and follows the clock's day and week.
  void Init() override;
  void OnNewUtcDayUtc(DateTime new_utc_date);
  void OnNewUtcWeekUtc(DateTime new_utc_week);

 private:
  std::shared_ptr<UserLoginData> user_login_data_;  // the save's section, once Init has run

  DESCRIBE(UserLoginService, ember::Component)
};

}  // namespace emberwall
