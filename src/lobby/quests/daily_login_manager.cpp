/*
 * Answers whether the login calendars have something to claim, and carries out the payout their
 * claims share. The red dot queries read the save and the tables through the static accessors and
 * treat a missing one as nothing to claim. The claim rules take the calendar from the caller and
 * change nothing. ClaimRewards grants, saves and shows rewards but does not mark the day, so the
 * caller has to do that first for the mark to be in the same save.
 */
#include "lobby/quests/daily_login_manager.h"

#include <algorithm>

#include "config/daily_login_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/login_reward_global_data_config.h"
#include "lobby/quests/quest_manager.h"
#include "player/daily_login_calendar.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_data.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

// A dot only for a day that can be claimed: with the clock set back before the last claimed day, today is
// not claimed and yet nothing can be.
bool TodayOpen(const DailyLoginCalendar* calendar, bool next_day_expired) {
  return calendar && calendar->CanClaimToday() && !next_day_expired;
}

}  // namespace

// The save data keeps ownership of what this and the next three accessors return, so the pointer
// is for use at once, not for storing.
UserLoginData* DailyLoginManager::LoginData() {
  UserData* data = UserResource::Data();
  return data ? data->UserLoginData.get() : nullptr;
}
UserDailyLogin7Data* DailyLoginManager::Login7Data() {
  UserData* data = UserResource::Data();
  return data ? data->UserDailyLogin7Data.get() : nullptr;
}
UserDailyLogin3Data* DailyLoginManager::Login3Data() {
  UserData* data = UserResource::Data();
  return data ? data->UserDailyLogin3Data.get() : nullptr;
}
UserDailyLogin28Data* DailyLoginManager::Login28Data() {
  UserData* data = UserResource::Data();
  return data ? data->UserDailyLogin28Data.get() : nullptr;
}
const DailyLoginGlobalDataConfig* DailyLoginManager::Config7() {
  return GlobalDataConfigLoader::Ins().DailyLoginConfig();
}
const LoginRewardGlobalDataConfig* DailyLoginManager::Config3() {
  return GlobalDataConfigLoader::Ins().DailyLogin3Config();
}
const LoginRewardGlobalDataConfig* DailyLoginManager::Config28() {
  return GlobalDataConfigLoader::Ins().DailyLogin28Config();
}

// Reaching the number is enough: with 10 login days, milestone 10 is claimable until it is
// recorded as claimed.
bool DailyLoginManager::IsMilestoneClaimable(const UserDailyLogin7Data& data, int login_days, int required) {
  return login_days >= required && !data.HasClaimedProgressDay(required);
}

bool DailyLoginManager::HasUnClaimedReward7() const {
  const UserDailyLogin7Data* data = Login7Data();
  const DailyLoginGlobalDataConfig* config = Config7();
  const UserLoginData* login = LoginData();
  if (!data || !config) return false;
  // Milestones go by days logged in, while the calendar's rows go by days claimed, so the two
  // counts can differ. Without login data no day counts.
  const int days = login ? login->GetTotalLoginDays() : 0;
  const int page = config->GetPageProgressByDay(days, kMilestonesPerPage);
  for (int i = 1; i <= kMilestonesPerPage; ++i) {
    // Pages start at 1. With a step of 3, page 2 checks the milestones at 18, 21, 24, 27 and 30
    // days.
    const int required = config->Step() * (kMilestonesPerPage * (page - 1) + i);
    if (IsMilestoneClaimable(*data, days, required)) return true;
  }
  // The row at stake is the one after the last claimed: with 6 days claimed, day 7 must still be
  // in the table.
  return TodayOpen(data, config->IsExpired(data->GetTotalClaimedDays() + 1));
}

bool DailyLoginManager::HasUnClaimedReward3() const {
  const UserDailyLogin3Data* data = Login3Data();
  const LoginRewardGlobalDataConfig* config = Config3();
  return data && config && TodayOpen(data, config->IsExpired(data->GetTotalClaimedDays() + 1));
}

bool DailyLoginManager::HasUnClaimedReward28() const {
  const UserDailyLogin28Data* data = Login28Data();
  const LoginRewardGlobalDataConfig* config = Config28();
  return data && config && TodayOpen(data, config->IsExpired(data->GetTotalClaimedDays() + 1));
}

bool DailyLoginManager::HasClaimable(const DailyLoginCalendar& calendar, bool next_day_expired) {
  return !next_day_expired && calendar.CanClaimToday();
}

bool DailyLoginManager::HasClaimableX2(const DailyLoginCalendar& calendar, bool next_day_expired) {
  if (HasClaimable(calendar, next_day_expired)) return true;
  // The table's end does not matter here, since the second payout belongs to the day already
  // claimed. After the last row is claimed the next day is expired, yet today's x2 can still be
  // taken.
  return calendar.HasClaimedToday() && !calendar.HasClaimedX2Today();
}

GameResourceList DailyLoginManager::ClaimRewards(const GameResourceList& baseRewards, int multiReward) {
  GameResourceList copies;
  // Two rewards A and B with a multiplier of 2 are granted as A, B, A, B.
  for (int i = 0; i < multiReward; ++i) copies.insert(copies.end(), baseRewards.begin(), baseRewards.end());
  // Merging comes after granting, so it joins what was really paid and leaves the separate draws
  // intact.
  GameResourceList merged = UserResourceManager::MergeAllResources(UserResource::AddGameResource(copies));
  // The day's mark and what it paid reach the file together.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("AddGameResource");
  // The grant and the save are already done, so without a screen manager only the recap is left
  // out.
  if (UIManager* screens = UIManager::Find()) {
    if (CanvasRewardRecap* recap = screens->OpenUI<CanvasRewardRecap>()) recap->ShowRewardRecap(merged);
  }
  return merged;
}

// The quick recon's ad claim reports here as well, so a change affects more than the calendars.
// One ad counts once for each of the three quest kinds.
void DailyLoginManager::ReportAdWatched() {
  QuestManager* quests = QuestManager::Find();
  if (!quests) return;
  quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, true);
  quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, true);
  quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
}

}  // namespace emberwall
