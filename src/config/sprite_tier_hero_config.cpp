/*
 * Registers the tier sprite table and finds a tier's frame or shadow by scanning its rows in
 * order, so the first row of a tier wins and a tier without one gets the matching default.
 */
#include "config/sprite_tier_hero_config.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(SpriteTierConfig, SpriteTierHeroConfig, "SpriteTierHeroConfig", AtStart, 27)

const std::string& SpriteTierHeroConfig::GetSpriteFrameByTier(HeroTier tier) const {
  for (const SpriteTierHero& row : spriteTierHeroes) {
    // The match is on the tier alone: a row whose sprite is empty returns that empty string, not
    // the default.
    if (row.heroTier == tier) return row.sprFrameTier;
  }
  return defaultSprite;
}

const std::string& SpriteTierHeroConfig::GetSpriteShadowByTier(HeroTier tier) const {
  for (const SpriteTierHero& row : spriteTierHeroes) {
    if (row.heroTier == tier) return row.sprShadowTier;
  }
  return defaultSpriteShadow;
}

}  // namespace emberwall
