/*
 * Tracks one battle pass season: its day window, experience and the tracks with their claimed
 * levels. Older saves kept separate passes, which Initialize folds into tracks; EnsureSeason and
 * GetOrCreateTrack run it first so that they work on the merged data.
 */
#include "player/user_battle_pass_data.h"

#include <algorithm>

#include "foundation/time_manager_utc.h"
#include "player/day_window.h"

namespace emberwall {

bool UserBattlePassTrack::HasClaimedLevel(int level) const {
  return std::find(claimedLevels.begin(), claimedLevels.end(), level) != claimedLevels.end();
}

bool UserBattlePassTrack::TryMarkClaimedLevel(int level) {
  if (level < 1 || HasClaimedLevel(level)) return false;
  claimedLevels.push_back(level);
  return true;
}

void UserBattlePassData::Initialize() {
  // GetOrCreateTrack calls Initialize during the migration while passes is still filled; without
  // this flag the two would recurse without end.
  if (migrating_) return;
  MigrateLegacyPasses();
}

void UserBattlePassData::MigrateLegacyPasses() {
  if (passes.empty()) return;
  migrating_ = true;
  for (const auto& legacy : passes) {
    if (!legacy || legacy->id.empty()) continue;
    if (seasonId.empty()) seasonId = legacy->id;
    // The passes merge into one season by taking the highest value of each field: experience of
    // 300 and 500 gives 500, not 800.
    activatedDayIndex = std::max(activatedDayIndex, legacy->activatedDayIndex);
    expireDayIndex = std::max(expireDayIndex, legacy->expireDayIndex);
    exp = std::max(exp, legacy->exp);
    auto track = GetOrCreateTrack(legacy->id, legacy->activatedDayIndex >= 0);
    // TryMarkClaimedLevel drops duplicates and levels below 1 on the way.
    for (int level : legacy->claimedLevels) track->TryMarkClaimedLevel(level);
  }
  EnsureFreeTrack();
  // The empty list marks the migration as done, so later calls return at once.
  passes.clear();
  migrating_ = false;
}

void UserBattlePassData::EnsureSeason(const std::string& season, int current_day_index, int duration_days) {
  if (season.empty()) return;
  Initialize();
  // The same season is kept only while active; once its window has passed, the code below starts
  // it afresh and clears experience and claims.
  if (seasonId == season && IsActive(current_day_index)) {
    EnsureFreeTrack();
    return;
  }
  seasonId = season;
  activatedDayIndex = current_day_index;
  // The last day is inclusive: 30 days from day 100 end on day 129, and a duration of 0 counts as
  // one day. A negative duration stores -1, for which GetRemainingTicks answers 0.
  expireDayIndex = duration_days < 0 ? -1 : current_day_index + std::max(1, duration_days) - 1;
  exp = 0;
  extraRewardClaimedCount = 0;
  tracks.clear();
  EnsureFreeTrack();
}

bool UserBattlePassData::IsActive(int current_day_index) const {
  return day_window::IsActive(activatedDayIndex, expireDayIndex, current_day_index);
}

bool UserBattlePassData::IsExpired(int current_day_index) const {
  return day_window::IsExpired(activatedDayIndex, expireDayIndex, current_day_index);
}

std::int64_t UserBattlePassData::GetRemainingTicks(const DateTime& utc_now) const {
  if (expireDayIndex < 0) return 0;
  // Counts to the midnight that ends the last day, hence the + 1.
  std::int64_t left = TimeManagerUTC::FromDayIndexUtc(expireDayIndex + 1).ticks - utc_now.ticks;
  return left > 0 ? left : 0;
}

void UserBattlePassData::AddExp(int amount) {
  if (amount > 0) exp += amount;
}

bool UserBattlePassData::TryAddExtraRewardClaimedCount(int amount) {
  if (amount <= 0) return false;
  extraRewardClaimedCount += amount;
  return true;
}

std::shared_ptr<UserBattlePassTrack> UserBattlePassData::GetOrCreateTrack(const std::string& track_id,
                                                                          bool unlock) {
  if (track_id.empty()) return nullptr;
  Initialize();
  if (auto found = GetTrack(track_id)) {
    // Unlocking is one-way: passing false leaves an unlocked track open.
    if (unlock) found->unlocked = true;
    return found;
  }
  auto made = std::make_shared<UserBattlePassTrack>();
  made->id = track_id;
  made->unlocked = unlock;
  tracks.push_back(made);
  return made;
}

std::shared_ptr<UserBattlePassTrack> UserBattlePassData::GetTrack(const std::string& track_id) const {
  if (track_id.empty()) return nullptr;
  for (const auto& track : tracks) {
    if (track && track->id == track_id) return track;
  }
  return nullptr;
}

bool UserBattlePassData::IsTrackUnlocked(const std::string& track_id) const {
  // The free track counts as unlocked even when it has no record.
  if (track_id == FreeTrackId) return true;
  auto track = GetTrack(track_id);
  return track && track->unlocked;
}

}  // namespace emberwall
