// The one battle-pass season the player is in: its window of UTC days, the pass experience earned, and the
// tracks (the free one and any bought) with the levels claimed on each. A new season, or an expired one
// started again, begins from nothing. `passes` is the older one-record-per-pass layout, read only to be
// folded into the season by the migration.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "player/save_time.h"

namespace emberwall {

class UserBattlePassTrack {
 public:
  bool HasClaimedLevel(int level) const;
  // False for a level below 1 or one already claimed.
  bool TryMarkClaimedLevel(int level);

  std::string id;
  bool unlocked = false;
  std::vector<int> claimedLevels;  // unique, in claim order

  DESCRIBE(UserBattlePassTrack, void, id, unlocked, claimedLevels)
};

class UserBattlePass {
 public:
  std::string id;
  int activatedDayIndex = -1;
  int expireDayIndex = -1;
  int exp = 0;
  std::vector<int> claimedLevels;

  DESCRIBE(UserBattlePass, void, id, activatedDayIndex, expireDayIndex, exp, claimedLevels)
};

class UserBattlePassData {
 public:
  static constexpr std::string_view FreeTrackId = "battle_pass_free";

  // Runs on every access of the save: keeps progress and folds in the older layout once.
  void Initialize();
  void EnsureSeason(const std::string& season, int current_day_index, int duration_days);
  bool IsActive(int current_day_index) const;
  bool IsExpired(int current_day_index) const;
  // Ticks from `utc_now` to the start of the day after the last; 0 for a permanent or unstarted season.
  std::int64_t GetRemainingTicks(const DateTime& utc_now) const;
  void AddExp(int amount);
  bool TryAddExtraRewardClaimedCount(int amount);
  // Null for an empty id. An existing track is unlocked when asked, never locked again.
  std::shared_ptr<UserBattlePassTrack> GetOrCreateTrack(const std::string& track_id, bool unlock);
  std::shared_ptr<UserBattlePassTrack> GetTrack(const std::string& track_id) const;
  bool IsTrackUnlocked(const std::string& track_id) const;
  bool UnlockTrack(const std::string& track_id) { return GetOrCreateTrack(track_id, true) != nullptr; }
  void EnsureFreeTrack() { GetOrCreateTrack(std::string(FreeTrackId), true); }

  std::string seasonId;
  int activatedDayIndex = -1;
  int expireDayIndex = -1;
  int exp = 0;
  int extraRewardClaimedCount = 0;
  std::vector<std::shared_ptr<UserBattlePassTrack>> tracks;
  std::vector<std::shared_ptr<UserBattlePass>> passes;

 private:
  void MigrateLegacyPasses();
  bool migrating_ = false;

  DESCRIBE(UserBattlePassData, void, seasonId, activatedDayIndex, expireDayIndex, exp,
           extraRewardClaimedCount, tracks, passes)
};

}  // namespace emberwall
