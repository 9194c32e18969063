/*
 * Decides when a login pass can be opened or extended and which of its periods were claimed. Day
 * comparisons are left to day_window, while an expireDayIndex of -1 on an activated pass marks it
 * as permanent.
 */
#include "player/user_login_pass_data.h"

#include <algorithm>

#include "player/day_window.h"

namespace emberwall {

bool UserLoginPass::IsActive(int current_day_index) const {
  return day_window::IsActive(activatedDayIndex, expireDayIndex, current_day_index);
}

bool UserLoginPass::IsExpired(int current_day_index) const {
  return day_window::IsExpired(activatedDayIndex, expireDayIndex, current_day_index);
}

bool UserLoginPass::CanActivate(int, int duration_days) const {
  if (duration_days == 0) return false;
  if (activatedDayIndex < 0) return true;
  // The pass was activated before, so a negative end means permanent and there is nothing to
  // extend.
  return expireDayIndex >= 0;
}

void UserLoginPass::Activate(int day_index, int duration_days, bool reset_claims_on_new_activation) {
  if (duration_days == 0) return;
  if (reset_claims_on_new_activation) {
    // Must be tested before expireDayIndex is rewritten below, or an expired pass would look
    // active and keep its old claims. A pass still running keeps its start day and claims and just
    // gets a later end.
    if (activatedDayIndex < 0 || IsExpired(day_index)) {
      activatedDayIndex = day_index;
      claimedDays.clear();
    }
  } else if (activatedDayIndex < 0) {
    activatedDayIndex = day_index;
  }
  expireDayIndex = duration_days < 0 ? -1 : day_window::Extended(expireDayIndex, day_index, duration_days);
}

bool UserLoginPass::HasClaimedPeriod(int period) const {
  return std::find(claimedDays.begin(), claimedDays.end(), period) != claimedDays.end();
}

bool UserLoginPass::MarkClaimedPeriod(int period) {
  if (period < 1 || HasClaimedPeriod(period)) return false;
  claimedDays.push_back(period);
  return true;
}

// Fills gaps as well as the tail: with 1 and 3 claimed, a period of 4 marks 2 and 4, reports those
// two and returns true. A second call returns false.
bool UserLoginPass::TryMarkClaimedUntilPeriod(int period, std::vector<int>* newly_claimed) {
  if (newly_claimed) newly_claimed->clear();
  if (period < 1) return false;
  bool any = false;
  for (int p = 1; p <= period; ++p) {
    if (!MarkClaimedPeriod(p)) continue;
    any = true;
    if (newly_claimed) newly_claimed->push_back(p);
  }
  return any;
}

std::shared_ptr<UserLoginPass> UserLoginPassData::GetPass(const std::string& pass_id) const {
  if (pass_id.empty()) return nullptr;
  for (const auto& pass : passes) {
    if (pass && pass->id == pass_id) return pass;
  }
  return nullptr;
}

std::shared_ptr<UserLoginPass> UserLoginPassData::GetOrCreatePass(const std::string& pass_id) {
  if (pass_id.empty()) return nullptr;
  if (auto found = GetPass(pass_id)) return found;
  auto made = std::make_shared<UserLoginPass>();
  made->id = pass_id;
  passes.push_back(made);
  return made;
}

}  // namespace emberwall
