// Each hero's figure: the rig that draws it, its scale in a run, in the lobby and on the info screen, and its
// splash art on the recruit and summon screens. Rigs and splash art are named by their baked rig names.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct HeroRigDataConfig {
  std::string id;
  std::string skeletonData;  // rig name
  float scaleFactor = 0.6f;
  float scaleMainFactor = 0.6f;
  float infoScaleFactor = 0;
  DESCRIBE(HeroRigDataConfig, void, id, skeletonData, scaleFactor, scaleMainFactor, infoScaleFactor)
};

struct SplashArtSpriteDataConfig {
  std::string id;
  std::string skeletonData;
  float infoScaleFactor = 0;
  float infoScaleRecruit = 0;
  float infoScaleSummon = 0;
  ember::Vec2 offsetRecruit;
  ember::Vec2 offsetSummon;
  float yOffset = 0;
  float xOffset = 0;
  DESCRIBE(SplashArtSpriteDataConfig, void, id, skeletonData, infoScaleFactor, infoScaleRecruit,
           infoScaleSummon, offsetRecruit, offsetSummon, yOffset, xOffset)
};

class HeroRigGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "HeroRigGlobalDataConfig"; }
  void OnLoaded() override;

  const std::string& DefaultSkeleton() const { return defaultSkeleton; }
  // The row must exist.
  const std::string& GetSkeletonDataAsset(const std::string& id) const;
  // 1 for an id no row holds.
  float GetScaleFactor(const std::string& id) const;
  const HeroRigDataConfig* GetHeroRigDataConfig(const std::string& id) const;
  const SplashArtSpriteDataConfig* GetSplashArtSpriteDataConfig(const std::string& id) const;
  // Uniformly by the engine's generator; null when there is no row.
  const HeroRigDataConfig* GetRandomHeroRigDataConfig() const;
  // The random row's rig; empty when there is no row.
  std::string GetRandomSkeletonDataAsset() const;

  std::string defaultSkeleton;
  std::vector<HeroRigDataConfig> dataConfigs;
  std::vector<SplashArtSpriteDataConfig> splashArtSpriteDataConfig;

 private:
  std::unordered_map<std::string, const HeroRigDataConfig*> hero_dict_;

  DESCRIBE(HeroRigGlobalDataConfig, void, defaultSkeleton, dataConfigs, splashArtSpriteDataConfig)
};

}  // namespace emberwall
