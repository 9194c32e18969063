/*
 * Decides which lobby features are open and records them in the save. Init loads the condition
 * rows and then the features already unlocked; GetUnlockableFeatures lists those whose conditions
 * now hold, and TryUnlock opens one and writes it back. unlockedFeatures is a working copy of the
 * list in the tutorial data, so a change to it must go through SaveUnlockedFeature to reach the
 * save.
 */
#include "lobby/meta/feature_unlock_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "config/global_data_config_loader.h"
#include "engine/core/error.h"
#include "engine/data/enum.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_tutorial_data.h"

namespace emberwall {
namespace {

UserData* LiveUserData() {
  UserDataManager* manager = UserDataManager::Find();
  return manager ? manager->GetUserData() : nullptr;
}

// Answers the conditions' questions from the current save. It keeps no state and looks the data up
// on each call, so a replaced save is picked up; with no save, nothing counts as completed and the
// level is 0.
class SaveFacts final : public FeatureUnlockFacts {
 public:
  bool IsChapterCompleted(int chapterId, int subChapterId) const override {
    UserData* data = LiveUserData();
    return data && data->CampaignData && data->CampaignData->IsCompletedChapter(chapterId, subChapterId);
  }
  int PlayerLevel() const override {
    UserData* data = LiveUserData();
    return data && data->ProfileData ? data->ProfileData->GetLevel() : 0;
  }
  bool IsCompletedGamePlayTutorial1() const override {
    UserData* data = LiveUserData();
    return data && data->TutorialData && data->TutorialData->isCompletedGamePlayTutorial1.Value();
  }
  bool IsCompletedGamePlayTutorial2() const override {
    UserData* data = LiveUserData();
    return data && data->TutorialData && data->TutorialData->isCompletedGamePlayTutorial2.Value();
  }
};

}  // namespace

const FeatureUnlockFacts& FeatureUnlockManager::LiveFacts() {
  // One shared instance is enough because SaveFacts holds no data.
  static const SaveFacts facts;
  return facts;
}

UserTutorialData* FeatureUnlockManager::TutorialData() {
  UserData* data = LiveUserData();
  return data ? data->TutorialData.get() : nullptr;
}

void FeatureUnlockManager::Init() {
  Singleton::Init();
  std::vector<FeatureUnlockDataConfig> configs;
  if (GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find()) {
    if (const FeatureUnlockGlobalDataConfig* table = loader->FeatureUnlockConfig()) configs = table->features;
  }
  // Runs even with an empty list, so a missing table leaves no features to unlock.
  LoadUnlockConfigs(std::move(configs));
  LoadUnlockedFeatures();
}

// Replaces the rows and warns about features that have more than one. Duplicates are kept, and
// they matter: TryUnlock accepts any satisfied row, while GetFeatureDataConfig returns the first.
void FeatureUnlockManager::LoadUnlockConfigs(std::vector<FeatureUnlockDataConfig> configs) {
  unlockConfigs = std::move(configs);
  std::map<EFeatureUnlock, std::vector<std::string>> groups;
  std::vector<EFeatureUnlock> order;
  for (const FeatureUnlockDataConfig& config : unlockConfigs) {
    auto& names = groups[config.feature];
    // An empty group means the feature is met for the first time, so order follows the table
    // rather than the map's sorting.
    if (names.empty()) order.push_back(config.feature);
    names.push_back(config.name);
  }
  for (EFeatureUnlock feature : order) {
    const auto& names = groups[feature];
    if (names.size() < 2) continue;
    std::string joined;
    // Rows named A and B become "A, B".
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    ember::LogWarning(
        fmt::format("Duplicate Feature Unlock configs for {0}: {1}", ember::EnumName(feature), joined));
  }
}

void FeatureUnlockManager::LoadUnlockedFeatures() {
  // Cleared before the save is looked up, so without one the list ends up empty rather than stale.
  unlockedFeatures.clear();
  UserTutorialData* tutorial = TutorialData();
  if (!tutorial) return;
  for (EFeatureUnlock feature : tutorial->unlockedFeatures) {
    // Drops repeats from the saved list and keeps the first of each, in order.
    if (std::find(unlockedFeatures.begin(), unlockedFeatures.end(), feature) == unlockedFeatures.end())
      unlockedFeatures.push_back(feature);
  }
}

bool FeatureUnlockManager::IsUnlocked(EFeatureUnlock feature) const {
  return std::find(unlockedFeatures.begin(), unlockedFeatures.end(), feature) != unlockedFeatures.end();
}

// Reads the save directly instead of the manager's copy, so it needs no manager instance. A
// feature opened by TryUnlock shows here once SaveUnlockedFeature has copied the list.
bool IsFeatureUnlocked(EFeatureUnlock feature) {
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  return tutorial && tutorial->IsFeatureUnlocked(feature);
}

bool FeatureUnlockManager::IsSatisfied(const FeatureUnlockDataConfig* config) const {
  return config && config->IsSatisfied(LiveFacts());
}

std::vector<EFeatureUnlock> FeatureUnlockManager::GetUnlockableFeatures() const {
  std::vector<EFeatureUnlock> result;
  for (const FeatureUnlockDataConfig& config : unlockConfigs) {
    if (IsUnlocked(config.feature) || !IsSatisfied(&config)) continue;
    // Two satisfied rows for one feature still give a single entry.
    if (std::find(result.begin(), result.end(), config.feature) == result.end())
      result.push_back(config.feature);
  }
  return result;
}

// True only when this call opened the feature. False covers three cases: already open, no row at
// all, which also logs a warning, and no row whose condition holds.
bool FeatureUnlockManager::TryUnlock(EFeatureUnlock feature) {
  if (IsUnlocked(feature)) return false;
  bool any = false;
  bool satisfied = false;
  for (const FeatureUnlockDataConfig& config : unlockConfigs) {
    if (config.feature != feature) continue;
    any = true;
    // One satisfied row is enough: with results false, true, false the feature opens.
    satisfied = satisfied || IsSatisfied(&config);
  }
  if (!any) {
    ember::LogWarning(
        fmt::format("No Feature Unlock for {0}. Treating as locked.", ember::EnumName(feature)));
    return false;
  }
  if (!satisfied) return false;
  unlockedFeatures.push_back(feature);
  SaveUnlockedFeature();
  return true;
}

// The pointer leads into unlockConfigs, so don't keep it across a LoadUnlockConfigs call.
const FeatureUnlockDataConfig* FeatureUnlockManager::GetFeatureDataConfig(EFeatureUnlock feature) const {
  for (const FeatureUnlockDataConfig& config : unlockConfigs) {
    if (config.feature == feature) return &config;
  }
  return nullptr;
}

const FeatureUnlockConditionDataConfig* FeatureUnlockManager::GetUnlockCondition(
    EFeatureUnlock feature) const {
  const FeatureUnlockDataConfig* config = GetFeatureDataConfig(feature);
  return config ? config->condition.get() : nullptr;
}

// Overwrites the saved list as a whole, so unlockedFeatures must hold the earlier unlocks too, not
// just the new one.
void FeatureUnlockManager::SaveUnlockedFeature() {
  if (UserTutorialData* tutorial = TutorialData()) tutorial->unlockedFeatures = unlockedFeatures;
  if (UserDataManager* manager = UserDataManager::Find()) manager->SaveUserData("SaveUnlockedFeature");
}

}  // namespace emberwall
