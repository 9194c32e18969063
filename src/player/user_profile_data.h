// The player's profile: display name, avatar and frame, level and experience, and the avatars owned. The
// name is the player's own text: it is stored and shown as it is, never used as a format or a path.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"

namespace emberwall {

class UserAvatarProfileData {
 public:
  UserAvatarProfileData() = default;
  UserAvatarProfileData(std::string avatar_id, bool using_it) : id(std::move(avatar_id)), isUsing(using_it) {}

  std::string id;
  bool isUsing = false;

  DESCRIBE(UserAvatarProfileData, void, id, isUsing)
};

class UserProfileData {
 public:
  static constexpr std::string_view kDefaultUserName = "DefaultUser36";
  // The profile table's default avatar, installed when the tables load.
  static std::string& DefaultAvatarId();

  void Initialize();
  // Fills a missing avatar from the owned ones or the table; true when it changed something.
  bool Normalize();
  void AddXp(const BigNumber& xp) { currentExp.Set(currentExp.Value() + xp.ToInt()); }
  void SetFirstRename(bool value) { isFirstRename.Set(value); }
  void ChangeAvatar(std::string avatar_id) { selectedAvatarId.Set(std::move(avatar_id)); }
  void ChangeAvatarFrame(std::string frame_id) { selectedAvatarFrameId.Set(std::move(frame_id)); }
  void ChangeName(std::string name) { userName.Set(std::move(name)); }
  int GetLevel() const { return level.Value(); }
  void SetLevel(int value) { level.Set(value); }

  ember::Property<std::string> userName{std::string(kDefaultUserName)};
  ember::Property<std::string> selectedAvatarId;
  ember::Property<std::string> selectedAvatarFrameId;
  ember::Property<int> level{1};
  ember::Property<int> currentExp{0};
  ember::Property<bool> isFirstRename{false};
  std::vector<std::shared_ptr<UserAvatarProfileData>> avatarProfiles;

  DESCRIBE(UserProfileData, void, userName, selectedAvatarId, selectedAvatarFrameId, level, currentExp,
           isFirstRename, avatarProfiles)
};

}  // namespace emberwall
