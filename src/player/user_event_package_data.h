// Which event packages the player has bought and until which UTC day each stays active. A package's window
// is set by its first package entry's duration: days, or below 0 for good.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

class UserEventPackageActivation {
 public:
  bool IsActive(int current_day_index) const;
  // A duration of 0 changes nothing; below 0 makes the window permanent; above 0 lengthens it.
  void Activate(int day_index, int duration_days);

  std::string id;
  int activatedDayIndex = -1;
  int expireDayIndex = -1;

  DESCRIBE(UserEventPackageActivation, void, id, activatedDayIndex, expireDayIndex)
};

class UserEventPackageData {
 public:
  void Initialize() {}
  // The first record of the id; null for an empty id or none.
  std::shared_ptr<UserEventPackageActivation> GetActivation(const std::string& package_id) const;
  bool IsPackageActive(const std::string& package_id, int today) const;
  // `duration_days` is the package's first entry's; false when it is 0, or when a permanent activation
  // meets a package already active.
  bool TryActivatePackage(const std::string& package_id, int duration_days, int today);

  std::vector<std::shared_ptr<UserEventPackageActivation>> activatedPackages;

  DESCRIBE(UserEventPackageData, void, activatedPackages)
};

}  // namespace emberwall
