// The frame and shadow of a hero's cell on the board, by tier, and the mythic stone's frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "engine/core/type_info.h"

namespace emberwall {

// The two-argument constructor sets no shadow. Such a row still matches in GetSpriteShadowByTier,
// which then returns the empty string and not defaultSpriteShadow.
struct SpriteTierHero {
  SpriteTierHero() = default;
  SpriteTierHero(HeroTier tier, std::string frame) : heroTier(tier), sprFrameTier(std::move(frame)) {}

  HeroTier heroTier = HeroTier::Common;
  std::string sprFrameTier;
  std::string sprShadowTier;

  DESCRIBE(SpriteTierHero, void, heroTier, sprFrameTier, sprShadowTier)
};

// Both lookups return references to strings held here, so a result must not outlive the table or a
// change to its rows.
class SpriteTierHeroConfig final : public GlobalDataConfig {
 public:
  std::string defaultSprite;
  std::string defaultSpriteShadow;
  std::string sprMythicStone;
  std::vector<SpriteTierHero> spriteTierHeroes;

  std::string_view SheetLoadName() const override { return "SpriteTierHeroConfig"; }

  const std::string& GetSpriteFrameByTier(HeroTier tier) const;
  const std::string& GetSpriteShadowByTier(HeroTier tier) const;
  // The mythic stone has one frame whatever the tier, so there is no search and no fallback; an
  // unset sprite comes back empty.
  const std::string& GetFrameMythicStone() const { return sprMythicStone; }

  DESCRIBE(SpriteTierHeroConfig, void, defaultSprite, defaultSpriteShadow, sprMythicStone, spriteTierHeroes)
};

}  // namespace emberwall
