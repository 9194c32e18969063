// The player's profile: the avatars to choose from (one is the default) and the player-level curve. The row
// of level L holds the experience it takes to leave L and what leaving it pays; a level without a row is
// answered as the last row's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct UserProfileAvatarDataConfig {
  std::string id;
  std::string sprAvatar;
  bool isDefault = false;

  // "AvatarName" by the avatar's id.
  std::string GetName() const;

  DESCRIBE(UserProfileAvatarDataConfig, void, id, sprAvatar, isDefault)
};

struct UserLevelDataConfig {
  int id = 0;
  int level = 0;
  int expRequire = 0;
  GameResourceList levelUpReward;

  DESCRIBE(UserLevelDataConfig, void, id, level, expRequire, levelUpReward)
};

class UserProfileGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::vector<UserProfileAvatarDataConfig> userProfileAvatarDataConfigs;
  std::vector<UserLevelDataConfig> userLevelDataConfigs;  // ascending levels

  std::string_view SheetLoadName() const override { return "UserProfileGlobalDataConfig"; }

  const std::vector<UserProfileAvatarDataConfig>& GetAllAvatar() const {
    return userProfileAvatarDataConfigs;
  }
  // The default avatar's sprite for an id without a row; empty when none is the default.
  std::string GetAvatarById(std::string_view id) const;
  std::string GetDefaultAvatar() const;
  const UserProfileAvatarDataConfig* GetAvatarConfigById(std::string_view id) const;
  const UserProfileAvatarDataConfig* GetDefaultAvatarConfig() const;
  std::string GetDefaultAvatarId() const;
  int GetMaxLevel() const;
  // These need at least one level row: the content check holds it.
  int GetXpRequire(int currentLevel) const;
  const GameResourceList& GetReward(int currentLevel) const;

 private:
  const UserLevelDataConfig& RowOf(int level) const;

  DESCRIBE(UserProfileGlobalDataConfig, void, userProfileAvatarDataConfigs, userLevelDataConfigs)
};

}  // namespace emberwall
