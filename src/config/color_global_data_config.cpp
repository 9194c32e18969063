/*
 * Turns enum values into colours by using them as list indexes. The getters for tiers and elements
 * share one bounds-checked read, so a list that is too short shows as white instead of failing.
 * The content rule at the end reports such a list by its length. Once the table is loaded, its
 * text colours are also pushed to the description texts, which therefore need no lookup here.
 */
#include "config/color_global_data_config.h"

#include "config/global_data_config_loader.h"
#include "config/global_data_config_reader.h"
#include "config/table_checks.h"
#include "foundation/extension_text.h"

namespace emberwall {
namespace {

// In a list of 6, index 5 is the last colour, while 6 or -1 gives white.
ember::Color At(const std::vector<ember::Color>& colors, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= colors.size()) return ember::Color::White();
  return colors[static_cast<std::size_t>(index)];
}

}  // namespace

EMBER_TABLE(ColorConfig, ColorGlobalDataConfig, "ColorGlobalDataConfig", AtStart, 8)

void ColorGlobalDataConfig::OnLoaded() {
  DescriptionColors colors;
  colors.buff = HexColor(cTextBuff);
  colors.not_enough = HexColor(cTextNotEnough);
  // Copies five tiers at most and ignores further entries. A list of three sets tiers 0 to 2 and
  // leaves 3 and 4 as DescriptionColors starts them.
  for (std::size_t i = 0; i < 5 && i < heroTierColors.size(); ++i)
    colors.tier[i] = HexColor(heroTierColors[i]);
  SetDescriptionColors(colors);
}

ember::Color NotEnoughTextColour() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const ColorGlobalDataConfig* colours = tables ? tables->ColorConfig() : nullptr;
  return colours ? colours->cTextNotEnough : ember::Color::White();
}

ember::Color ColorGlobalDataConfig::GetColorByCardTier(ECardTier tier) const {
  return At(tierColors, static_cast<int>(tier));
}
ember::Color ColorGlobalDataConfig::GetColorByIngameCardTier(ECardTier tier) const {
  return At(cardTierColors, static_cast<int>(tier));
}
ember::Color ColorGlobalDataConfig::GetColorByHeroTier(HeroTier tier) const {
  return At(heroTierColors, static_cast<int>(tier));
}
ember::Color ColorGlobalDataConfig::GetColorByElement(ElementType elementType) const {
  return At(elementColors, static_cast<int>(elementType));
}

ember::Color ColorGlobalDataConfig::GetColorByElementRelation(EElementRelation elementRelation) const {
  switch (elementRelation) {
    case EElementRelation::Weakness: return cWeaknessDamage;
    case EElementRelation::Resist: return cResistDamage;
    default: return cNeutralDamage;
  }
}

// The getters index by enum value, so a list needs one entry more than its highest value: 12
// element colours serve values 0 to 11. Where None comes first it takes index 0, and leaving it
// out would shift the other colours by one.
TABLE_RULE(ColorListsCoverTheirEnums) {
  const auto* colors = tables.Get<ColorGlobalDataConfig>("ColorGlobalDataConfig");
  if (!colors) return;
  const std::string file = "ColorGlobalDataConfig.json";
  CheckCount(report, file, "tierColors", colors->tierColors.size(), 6,
             "one colour per card tier, None first");
  CheckCount(report, file, "heroTierColors", colors->heroTierColors.size(), 5, "one colour per hero tier");
  CheckCount(report, file, "cardTierColors", colors->cardTierColors.size(), 6,
             "one colour per card tier, None first");
  CheckCount(report, file, "elementColors", colors->elementColors.size(), 12,
             "one colour per element, None first");
}

}  // namespace emberwall
