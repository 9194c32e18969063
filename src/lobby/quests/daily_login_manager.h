// The daily login calendars (seven, three and twenty-eight days): what the lobby's red dots ask of them, and
// the day rules their screens' claims share. A calendar pays the row of its next day once per UTC day, and
// that row once more per UTC day after a rewarded ad; a missed day neither advances nor resets it.
#pragma once

#include "config/game_resource.h"
#include "foundation/singleton.h"

namespace emberwall {

class DailyLoginCalendar;
class DailyLoginGlobalDataConfig;
class LoginRewardGlobalDataConfig;
class UserDailyLogin3Data;
class UserDailyLogin7Data;
class UserDailyLogin28Data;
class UserLoginData;

class DailyLoginManager : public Singleton<DailyLoginManager> {
 public:
  // Milestone cells on a page of the seven-day calendar, as its screen shows them.
  static constexpr int kMilestonesPerPage = 5;

  // A milestone of the page of the login days reached and not claimed, else today's day still to claim.
  bool HasUnClaimedReward7() const;
  bool HasUnClaimedReward3() const;
  bool HasUnClaimedReward28() const;

  // Resolved on every call; null before the save or the tables are there.
  static UserLoginData* LoginData();
  static UserDailyLogin7Data* Login7Data();
  static UserDailyLogin3Data* Login3Data();
  static UserDailyLogin28Data* Login28Data();
  static const DailyLoginGlobalDataConfig* Config7();
  static const LoginRewardGlobalDataConfig* Config3();
  static const LoginRewardGlobalDataConfig* Config28();

  // ---- The day rules of every calendar: `next_day_expired` is whether day N + 1 lies past the table's end.
  static bool HasClaimable(const DailyLoginCalendar& calendar, bool next_day_expired);
  // Today not yet claimed (paid twice at once), or claimed once and no x2 taken today.
  static bool HasClaimableX2(const DailyLoginCalendar& calendar, bool next_day_expired);
  // Grants `baseRewards` `multiReward` times over (each copy by itself, so random items draw anew), shows
  // the merged list and answers it.
  static GameResourceList ClaimRewards(const GameResourceList& baseRewards, int multiReward);
  // A rewarded ad was watched for a calendar: the quests count it.
  static void ReportAdWatched();
  // Whether milestone `required` (login days) of the seven-day calendar can be claimed.
  static bool IsMilestoneClaimable(const UserDailyLogin7Data& data, int login_days, int required);

  DESCRIBE(DailyLoginManager, ember::Component)
};

}  // namespace emberwall
