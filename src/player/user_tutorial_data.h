// The tutorials done and the lobby features open to the player. Flags only go from false to true in play;
// features are kept in the order they opened, without repeats.
#pragma once

#include <vector>

#include "config/feature_unlock.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace emberwall {

class UserTutorialData {
 public:
  // The user table's starting features, installed when the tables load.
  static std::vector<EFeatureUnlock>& StartingFeatures();

  void Initialize();
  void UnlockFeature(const std::vector<EFeatureUnlock>& features);
  void UnlockAllFeatures();
  bool EnsureRuntimeData() { return false; }
  bool IsFeatureUnlocked(EFeatureUnlock feature) const;
  bool IsCompletedGamePlayTutorial() const {
    return isCompletedGamePlayTutorial1.Value() && isCompletedGamePlayTutorial2.Value();
  }

  ember::Property<bool> isCompletedGamePlayTutorial1{false};
  ember::Property<bool> isCompletedGamePlayTutorial2{false};
  ember::Property<bool> isCompletedMainMenuTutorial1{false};
  ember::Property<bool> isCompletedMainMenuTutorial2{false};
  ember::Property<bool> isCompletedMainMenuTutorial3{false};
  ember::Property<bool> isCompletedMainMenuTutorial4{false};
  std::vector<EFeatureUnlock> unlockedFeatures;

  DESCRIBE(UserTutorialData, void, isCompletedGamePlayTutorial1, isCompletedGamePlayTutorial2,
           isCompletedMainMenuTutorial1, isCompletedMainMenuTutorial2, isCompletedMainMenuTutorial3,
           isCompletedMainMenuTutorial4, unlockedFeatures)
};

}  // namespace emberwall
