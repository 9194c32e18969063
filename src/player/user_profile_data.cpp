/*
 * Sets a new profile to its starting values and repairs one whose selected avatar or avatar list
 * is empty, with one shared default avatar id as the last resort.
 */
#include "player/user_profile_data.h"

namespace emberwall {

std::string& UserProfileData::DefaultAvatarId() {
  static std::string id = "0";
  return id;
}

void UserProfileData::Initialize() {
  avatarProfiles.clear();
  avatarProfiles.push_back(std::make_shared<UserAvatarProfileData>(DefaultAvatarId(), true));
  userName.Set(std::string(kDefaultUserName));
  selectedAvatarId.Set(DefaultAvatarId());
  selectedAvatarFrameId.Set("");
  level.Set(1);
  currentExp.Set(0);
  isFirstRename.Set(false);
}

bool UserProfileData::Normalize() {
  bool changed = false;
  // The selection is settled before the list is looked at, because an empty list is then filled
  // with exactly that avatar.
  if (selectedAvatarId.Value().empty()) {
    std::string chosen = DefaultAvatarId();
    for (const auto& avatar : avatarProfiles) {
      if (avatar) {
        chosen = avatar->id;
        break;
      }
    }
    selectedAvatarId.Set(chosen);
    changed = true;
  }
  if (avatarProfiles.empty()) {
    avatarProfiles.push_back(std::make_shared<UserAvatarProfileData>(selectedAvatarId.Value(), true));
    changed = true;
  }
  return changed;
}

}  // namespace emberwall
