// The login passes' rules: a bought pass pays one reward per period (a UTC day, an ISO week from Monday
// 00:00 UTC, or once) while it lasts. Its definition is a row of the package reward table, the player's state
// a record of the save's `LoginPassData`. ClaimPrevious passes keep every earlier unclaimed period claimable
// and pay them together; CurrentOnly passes pay the current period alone, and a period left unclaimed is
// missed for good. Nothing here throws: a missing save, definition or record answers period 1, NotClaimable
// or false, and every claim is saved at once.
#pragma once

#include <functional>
#include <vector>

#include "config/game_resource.h"
#include "player/reward_status.h"

namespace emberwall {

struct EventPackageEntry;
struct LoginPassData;
struct LoginPassDailyReward;
class UserLoginPass;
class UserLoginPassData;

class LoginPassManager {
 public:
  using OnClaimed = std::function<void(const GameResourceList& granted)>;

  // The save section, made when missing; null without a save.
  static UserLoginPassData* Data();
  // The definition an event package's first login-pass entry names; null without one.
  static const LoginPassData* GetData(const EventPackageEntry* package);
  static bool IsValid(const LoginPassData* config);
  // The player's record of a valid definition; never made here.
  static UserLoginPass* GetPass(const LoginPassData* config);
  static bool IsActive(const LoginPassData* config);
  static bool IsExpired(const LoginPassData* config);
  static bool CanPurchase(const LoginPassData* config) { return IsValid(config) && !IsActive(config); }

  static int GetCurrentPeriod(const LoginPassData* config);
  static int GetCurrentDay(const LoginPassData* config) { return GetCurrentPeriod(config); }
  // Week 1 is the whole ISO week of the activation day.
  static int GetCurrentUtcWeekPeriod(int activated_day_index, int current_day_index);
  // The Monday of that day's ISO week.
  static int GetUtcIsoWeekStartDayIndex(int day_index);
  static bool CanClaimPeriod(const LoginPassData* config, int current_period, int period);
  static bool CanClaim(const LoginPassData* config);
  static ERewardStatus GetDayStatus(const LoginPassData* config, int period);
  static bool TryClaim(const LoginPassData* config, const OnClaimed& on_claimed = {});
  // The row shown: the current period's while active, else period 1's; period 1's when that has none.
  static const LoginPassDailyReward* GetDisplayReward(const LoginPassData* config);

  // ---- By package: the pass its first login-pass entry names.
  static bool IsActive(const EventPackageEntry* package) { return IsActive(GetData(package)); }
  static bool CanClaim(const EventPackageEntry* package) { return CanClaim(GetData(package)); }
  // Whether the current period of the package's pass is claimed.
  static bool HasClaimed(const EventPackageEntry* package);
  // What the package's pass shows: its display row's rewards.
  static GameResourceList GetRewards(const EventPackageEntry* package);
  static bool TryClaim(const EventPackageEntry* package, const OnClaimed& on_claimed = {}) {
    return TryClaim(GetData(package), on_claimed);
  }
  // Activates the package (its pass for its days) unless its pass is active already; saved at once. False
  // when nothing was activated.
  static bool TryActivate(const EventPackageEntry* package);
};

}  // namespace emberwall
