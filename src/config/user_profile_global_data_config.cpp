/*
 * Answers questions about avatars and player levels from two row lists and checks those lists.
 * Avatar lookups go through GetAvatarConfigById or GetDefaultAvatarConfig, and level lookups
 * through RowOf, so the fallback for an unknown id or level is decided in one place each. The
 * fallbacks lean on the content rule at the end: one default avatar, and levels that start at 1
 * without gaps.
 */
#include "config/user_profile_global_data_config.h"

#include <stdexcept>

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(UserProfileConfig, UserProfileGlobalDataConfig, "UserProfileGlobalDataConfig", AtStart, 32)

std::string UserProfileAvatarDataConfig::GetName() const {
  return ExtensionLocalization::GetString(ExtensionLocalization::AVATAR_NAME_TABLE, id, "");
}

// The first row marked default wins; null when none is, which the callers below turn into an empty
// string.
const UserProfileAvatarDataConfig* UserProfileGlobalDataConfig::GetDefaultAvatarConfig() const {
  for (const UserProfileAvatarDataConfig& row : userProfileAvatarDataConfigs) {
    if (row.isDefault) return &row;
  }
  return nullptr;
}

const UserProfileAvatarDataConfig* UserProfileGlobalDataConfig::GetAvatarConfigById(
    std::string_view id) const {
  for (const UserProfileAvatarDataConfig& row : userProfileAvatarDataConfigs) {
    if (row.id == id) return &row;
  }
  // An unknown id is not an error: the caller gets the default row, so a result whose id differs
  // from the one asked for is possible. Null is left for a table without a default.
  return GetDefaultAvatarConfig();
}

std::string UserProfileGlobalDataConfig::GetAvatarById(std::string_view id) const {
  const UserProfileAvatarDataConfig* row = GetAvatarConfigById(id);
  return row ? row->sprAvatar : std::string();
}

std::string UserProfileGlobalDataConfig::GetDefaultAvatar() const {
  const UserProfileAvatarDataConfig* row = GetDefaultAvatarConfig();
  return row ? row->sprAvatar : std::string();
}

std::string UserProfileGlobalDataConfig::GetDefaultAvatarId() const {
  const UserProfileAvatarDataConfig* row = GetDefaultAvatarConfig();
  return row ? row->id : std::string();
}

int UserProfileGlobalDataConfig::GetMaxLevel() const {
  // Takes the last row instead of searching for the highest level, so it relies on ascending rows.
  // Zero means there are no rows.
  return userLevelDataConfigs.empty() ? 0 : userLevelDataConfigs.back().level;
}

// With levels 1 to 50, level 80 gets the row of 50, and so does level 0: anything without a row
// falls to the last level, not to the nearest.
const UserLevelDataConfig& UserProfileGlobalDataConfig::RowOf(int level) const {
  for (const UserLevelDataConfig& row : userLevelDataConfigs) {
    if (row.level == level) return row;
  }
  int last = GetMaxLevel();
  for (const UserLevelDataConfig& row : userLevelDataConfigs) {
    if (row.level == last) return row;
  }
  // Reached only with an empty list, since otherwise the last row itself matches in the second
  // loop.
  throw std::out_of_range("the profile table has no level rows");
}

int UserProfileGlobalDataConfig::GetXpRequire(int currentLevel) const {
  return RowOf(currentLevel).expRequire;
}

// Returns a reference into the table, so copy the list if it has to outlive the table.
const GameResourceList& UserProfileGlobalDataConfig::GetReward(int currentLevel) const {
  return RowOf(currentLevel).levelUpReward;
}

// Levels from 1 with no gap, each with experience to leave it; one default avatar.
TABLE_RULE(ProfileLevelsAndAvatars) {
  const auto* profile = tables.Get<UserProfileGlobalDataConfig>("UserProfileGlobalDataConfig");
  if (!profile) return;
  const std::string file = "UserProfileGlobalDataConfig.json";
  if (profile->userLevelDataConfigs.empty())
    report.Problem(file, "userLevelDataConfigs", "expected levels from 1");
  for (std::size_t i = 0; i < profile->userLevelDataConfigs.size(); ++i) {
    const UserLevelDataConfig& row = profile->userLevelDataConfigs[i];
    // Position i must hold level i + 1, which checks start, order and gaps in one test: levels 1,
    // 2, 4 are reported at position 2 as "expected level 3".
    if (row.level != static_cast<int>(i) + 1) {
      report.Problem(file, Place("userLevelDataConfigs", i, "level"),
                     "expected level " + std::to_string(i + 1));
    }
    if (row.expRequire < 1)
      report.Problem(file, Place("userLevelDataConfigs", i, "expRequire"), "expected 1 or more");
  }
  int defaults = 0;
  for (std::size_t i = 0; i < profile->userProfileAvatarDataConfigs.size(); ++i) {
    const UserProfileAvatarDataConfig& row = profile->userProfileAvatarDataConfigs[i];
    defaults += row.isDefault ? 1 : 0;
    for (std::size_t j = 0; j < i; ++j) {
      if (profile->userProfileAvatarDataConfigs[j].id == row.id) {
        report.Problem(file, Place("userProfileAvatarDataConfigs", i, "id"), "expected a unique id");
      }
    }
  }
  // Counting catches both no default and several; with several, the lookup would quietly use the
  // first.
  if (defaults != 1) {
    report.Problem(file, "userProfileAvatarDataConfigs", "expected exactly one isDefault avatar");
  }
}

}  // namespace emberwall
