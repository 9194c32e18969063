/*
 * Resets the tutorial flags and keeps the unlocked features as an ordered set: both unlock methods
 * ask IsFeatureUnlocked before appending.
 */
#include "player/user_tutorial_data.h"

#include <algorithm>

namespace emberwall {

// Hands out one shared, changeable list; replacing its contents affects later Initialize calls,
// not boards of features already filled.
std::vector<EFeatureUnlock>& UserTutorialData::StartingFeatures() {
  static std::vector<EFeatureUnlock> features{EFeatureUnlock::Lobby};
  return features;
}

void UserTutorialData::Initialize() {
  for (auto* flag :
       {&isCompletedGamePlayTutorial1, &isCompletedGamePlayTutorial2, &isCompletedMainMenuTutorial1,
        &isCompletedMainMenuTutorial2, &isCompletedMainMenuTutorial3, &isCompletedMainMenuTutorial4}) {
    flag->Set(false);
  }
  // Appends without clearing, so features already open stay open when Initialize runs again.
  UnlockFeature(StartingFeatures());
}

void UserTutorialData::UnlockFeature(const std::vector<EFeatureUnlock>& features) {
  for (EFeatureUnlock feature : features) {
    // Tests the growing list, so a feature repeated within the input is added once.
    if (!IsFeatureUnlocked(feature)) unlockedFeatures.push_back(feature);
  }
}

void UserTutorialData::UnlockAllFeatures() {
  for (const auto& member : ember::EnumTableOf<EFeatureUnlock>().members) {
    auto feature = static_cast<EFeatureUnlock>(member.value);
    // None is a member of the enum but not a feature, so it is left out.
    if (feature != EFeatureUnlock::None && !IsFeatureUnlocked(feature)) unlockedFeatures.push_back(feature);
  }
}

bool UserTutorialData::IsFeatureUnlocked(EFeatureUnlock feature) const {
  return std::find(unlockedFeatures.begin(), unlockedFeatures.end(), feature) != unlockedFeatures.end();
}

}  // namespace emberwall
