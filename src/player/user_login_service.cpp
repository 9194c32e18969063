/*
 * Connects the UTC clock to the saved login days and relays the clock's day and week events to its
 * own listeners. Init fetches the save's login section, registers today and then subscribes; from
 * there each new day is first written to that section and then passed on. Without a save the
 * section stays null and the events are still relayed.
 */
#include "player/user_login_service.h"

#include <string>

#include "engine/core/error.h"
#include "foundation/error_reporting.h"
#include "foundation/time_manager_utc.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_data.h"

namespace emberwall {
namespace {

// Built on first use and shared by the whole program, so listeners can subscribe before Init has
// run.
ember::Event<DateTime>& NewDay() {
  static ember::Event<DateTime> event;
  return event;
}

ember::Event<DateTime>& NewWeek() {
  static ember::Event<DateTime> event;
  return event;
}

ember::ListenerId AddGuarded(ember::Event<DateTime>& event, ember::Lifetime owner,
                             std::function<void(DateTime)> handler) {
  // The handler is moved into the wrapper, which therefore owns it for as long as the subscription
  // lasts.
  return event.Add(std::move(owner), [handler = std::move(handler)](DateTime at) {
    ember::Guarded("UserLoginService event", [&] { handler(at); });
  });
}

}  // namespace

ember::ListenerId UserLoginService::OnNewUtcDay(ember::Lifetime owner,
                                                std::function<void(DateTime)> handler) {
  return AddGuarded(NewDay(), std::move(owner), std::move(handler));
}

ember::ListenerId UserLoginService::OnNewUtcWeek(ember::Lifetime owner,
                                                 std::function<void(DateTime)> handler) {
  return AddGuarded(NewWeek(), std::move(owner), std::move(handler));
}

void UserLoginService::Init() {
  ErrorReportingService::Log("[UserLoginService] Initializing login-day tracking");
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  // Fetched once and kept, so Init has to run after the save's data is loaded.
  user_login_data_ = data ? data->UserLoginData : nullptr;
  bool registered = user_login_data_ && user_login_data_->RegisterLoginTodayUtc(TimeManagerUTC::UtcNow());
  TimeManagerUTC& clock = TimeManagerUTC::Ins();
  // Both subscriptions are tied to this component's lifetime, since the callbacks capture this.
  clock.OnNewUtcDay(ember::Lifetime(*this), [this](DateTime at) { OnNewUtcDayUtc(at); });
  clock.OnNewUtcWeek(ember::Lifetime(*this), [this](DateTime at) { OnNewUtcWeekUtc(at); });
  int total = user_login_data_ ? user_login_data_->GetTotalLoginDays() : 0;
  ErrorReportingService::Log(std::string("[UserLoginService] Initialized. RegisteredNewDay=") +
                             (registered ? "True" : "False") + ", TotalLoginDays=" + std::to_string(total));
}

void UserLoginService::OnNewUtcDayUtc(DateTime new_utc_date) {
  // Registration comes before the event so that listeners count the new day.
  if (user_login_data_) user_login_data_->RegisterLoginTodayUtc(new_utc_date);
  NewDay().Invoke(new_utc_date);
}

void UserLoginService::OnNewUtcWeekUtc(DateTime new_utc_week) { NewWeek().Invoke(new_utc_week); }

}  // namespace emberwall
