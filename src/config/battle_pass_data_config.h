// The season battle pass: a free track of levels (`levelRewards`) and paid tracks, each level reached at a
// cumulative experience; experience past the last level earns extra rewards, one per
// `extraRewardRequiredExp`, up to `maxExtraRewardClaimCount`. Boss kills in campaign, blood-path and
// crown-mission runs give `expPerBossKill` while a season runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct BattlePassLevelReward {
  int level = 1;
  int requiredExp = 0;  // cumulative
  GameResourceList rewards;

  DESCRIBE(BattlePassLevelReward, void, level, requiredExp, rewards)
};

struct BattlePassTrackReward {
  static constexpr std::string_view FREE_TRACK_ID = "battle_pass_free";

  BattlePassTrackReward() = default;
  explicit BattlePassTrackReward(std::string track_id) : id(std::move(track_id)) {}

  std::string id = std::string(FREE_TRACK_ID);
  std::vector<BattlePassLevelReward> levelRewards;

  const std::string& ID() const { return id; }
  const std::vector<BattlePassLevelReward>& LevelRewards() const { return levelRewards; }

  DESCRIBE(BattlePassTrackReward, void, id, levelRewards)
};

class BattlePassDataConfig final : public GlobalDataConfig {
 public:
  std::string id = "battle_pass";  // empty: no valid pass
  int durationDays = 30;
  int expPerBossKill = 15;
  int extraRewardRequiredExp = 100;
  int maxExtraRewardClaimCount = 20;
  GameResourceList extraRewards;
  std::vector<BattlePassLevelReward> levelRewards;  // the free track
  std::vector<BattlePassTrackReward> tracks;

  std::string_view SheetLoadName() const override { return "BattlePassDataConfig"; }

  const std::string& ID() const { return id; }
  int DurationDays() const { return durationDays; }
  int ExpPerBossKill() const { return expPerBossKill; }
  int ExtraRewardRequiredExp() const { return extraRewardRequiredExp; }
  int MaxExtraRewardClaimCount() const { return maxExtraRewardClaimCount; }
  const GameResourceList& ExtraRewards() const { return extraRewards; }
  const std::vector<BattlePassLevelReward>& LevelRewards() const { return levelRewards; }
  const std::vector<BattlePassTrackReward>& Tracks() const { return tracks; }

  const BattlePassTrackReward* GetTrack(std::string_view trackId) const;
  // The free track's own rows for an empty id or the free id; null for a track that does not exist.
  const std::vector<BattlePassLevelReward>* GetLevelRewards(std::string_view trackId) const;
  // The row of that level, else the row at position level - 1, else null.
  const BattlePassLevelReward* GetRewardByLevel(std::string_view trackId, int level) const;
  const BattlePassLevelReward* GetRewardByLevel(int level) const {
    return GetRewardByLevel(BattlePassTrackReward::FREE_TRACK_ID, level);
  }
  // The highest level reached; 1 at least whenever there are rows, 0 without.
  int GetLevelByExp(int exp) const;

  DESCRIBE(BattlePassDataConfig, void, id, durationDays, expPerBossKill, extraRewardRequiredExp,
           maxExtraRewardClaimCount, extraRewards, levelRewards, tracks)
};

}  // namespace emberwall
