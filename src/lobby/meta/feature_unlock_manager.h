// Which lobby features are open. The manager reads every unlock configuration, keeps its own copy of the
// saved list in step with the save, answers which features could open now and opens them one at a time
// when the unlock step asks. Opening is for good: nothing takes a feature back.
#pragma once

#include <vector>

#include "config/feature_unlock.h"
#include "foundation/singleton.h"

namespace emberwall {

class UserTutorialData;

class FeatureUnlockManager : public Singleton<FeatureUnlockManager> {
 public:
  static constexpr const char* STR_UNLOCK_FEATURES_PATH = "DataConfig/FeatureUnlock/Feature";

  void Init() override;
  // Tests and tools hand the configurations over directly; Init reads the game's table.
  void LoadUnlockConfigs(std::vector<FeatureUnlockDataConfig> configs);
  void LoadUnlockedFeatures();

  bool IsUnlocked(EFeatureUnlock feature) const;
  // True when this call opened the feature; the save then holds it.
  bool TryUnlock(EFeatureUnlock feature);
  std::vector<EFeatureUnlock> GetUnlockableFeatures() const;
  // The condition of the feature's first configuration; null when there is none.
  const FeatureUnlockConditionDataConfig* GetUnlockCondition(EFeatureUnlock feature) const;
  const FeatureUnlockDataConfig* GetFeatureDataConfig(EFeatureUnlock feature) const;

  static UserTutorialData* TutorialData();
  // What conditions read of the live save.
  static const FeatureUnlockFacts& LiveFacts();

  DESCRIBE(FeatureUnlockManager, ember::Component)

 private:
  bool IsSatisfied(const FeatureUnlockDataConfig* config) const;
  void SaveUnlockedFeature();

  std::vector<FeatureUnlockDataConfig> unlockConfigs;
  std::vector<EFeatureUnlock> unlockedFeatures;
};

// Whether the save holds the feature open: what the lobby's screens show by.
bool IsFeatureUnlocked(EFeatureUnlock feature);

}  // namespace emberwall
