// How each meta resource shows: the colour of its name in tooltips and odds lists and the tier that picks its
// frame and background. A type without a row of its own shows as the default row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct ResourceInfoDataConfig {
  EResourceType type = EResourceType::None;
  ember::Color cColor;
  HeroTier tier = HeroTier::Common;

  // The type's name and description in the "ResourceType" and "ResourceDescription" string tables.
  std::string GetName() const;
  std::string GetDescription() const;

  DESCRIBE(ResourceInfoDataConfig, void, type, cColor, tier)
};

// "1 Blood Ticket", "300 Gold": the amount as screens show it, then the type's name for one
// ("ResourceTypeOne") or for many ("ResourceType").
std::string CountedResourceName(EResourceType type, const BigNumber& amount);

struct ResourceBackgroundDataConfig {
  HeroTier tier = HeroTier::Common;
  std::string frame;  // sprite ids
  std::string background;

  DESCRIBE(ResourceBackgroundDataConfig, void, tier, frame, background)
};

class ResourceGlobalDataConfig final : public GlobalDataConfig {
 public:
  ResourceInfoDataConfig defaultResourceInfoDataConfig;
  std::vector<ResourceInfoDataConfig> resourceInfoDataConfigs;
  std::vector<ResourceBackgroundDataConfig> resourceBackgroundSprites;

  std::string_view SheetLoadName() const override { return "ResourceGlobalDataConfig"; }

  const ResourceInfoDataConfig& GetResourceInfoDataConfig(EResourceType type) const;
  // The sprites of the tier of the type's own row; empty when the type or its tier has no row.
  std::string GetResourceBackgroundSprite(EResourceType type) const;
  std::string GetResourceFrameSprite(EResourceType type) const;
  std::string GetResourceBackgroundSpriteByTier(HeroTier tier) const;
  std::string GetResourceFrameSpriteByTier(HeroTier tier) const;

 private:
  const ResourceBackgroundDataConfig* BackgroundOf(HeroTier tier) const;
  const ResourceBackgroundDataConfig* BackgroundOf(EResourceType type) const;

  DESCRIBE(ResourceGlobalDataConfig, void, defaultResourceInfoDataConfig, resourceInfoDataConfigs,
           resourceBackgroundSprites)
};

}  // namespace emberwall
