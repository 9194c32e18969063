/*
 * Serves rig and splash art rows by hero id, or a rig row at random. OnLoaded indexes the rig rows
 * for GetScaleFactor alone; the other lookups scan the lists and work without it.
 */
#include "config/hero_rig_global_data_config.h"

#include <stdexcept>

#include "config/global_data_config_reader.h"
#include "engine/core/engine.h"

namespace emberwall {

EMBER_TABLE(HeroRigConfig, HeroRigGlobalDataConfig, "HeroRigGlobalDataConfig", OnFirstUse, 0)

void HeroRigGlobalDataConfig::OnLoaded() {
  // The index holds pointers into dataConfigs, so that vector must not change afterwards; a
  // repeated call keeps the index already built.
  if (!hero_dict_.empty()) return;
  hero_dict_.reserve(dataConfigs.size());
  for (const HeroRigDataConfig& row : dataConfigs) hero_dict_[row.id] = &row;
}

const std::string& HeroRigGlobalDataConfig::GetSkeletonDataAsset(const std::string& id) const {
  const HeroRigDataConfig* row = GetHeroRigDataConfig(id);
  if (!row) throw std::out_of_range("no rig for hero " + id);
  return row->skeletonData;
}

float HeroRigGlobalDataConfig::GetScaleFactor(const std::string& id) const {
  auto found = hero_dict_.find(id);
  // Before OnLoaded has run the index is empty and every id gets 1. The 0.6 default belongs to
  // rows that exist.
  return found == hero_dict_.end() ? 1.0f : found->second->scaleFactor;
}

const HeroRigDataConfig* HeroRigGlobalDataConfig::GetHeroRigDataConfig(const std::string& id) const {
  for (const HeroRigDataConfig& row : dataConfigs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const SplashArtSpriteDataConfig* HeroRigGlobalDataConfig::GetSplashArtSpriteDataConfig(
    const std::string& id) const {
  for (const SplashArtSpriteDataConfig& row : splashArtSpriteDataConfig) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const HeroRigDataConfig* HeroRigGlobalDataConfig::GetRandomHeroRigDataConfig() const {
  // An empty list has no index to draw, so this test comes before the draw.
  if (dataConfigs.empty()) return nullptr;
  return &dataConfigs[ember::Engine::Current().Rng().Below(dataConfigs.size())];
}

std::string HeroRigGlobalDataConfig::GetRandomSkeletonDataAsset() const {
  const HeroRigDataConfig* row = GetRandomHeroRigDataConfig();
  return row ? row->skeletonData : std::string();
}

}  // namespace emberwall
