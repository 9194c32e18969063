// The palette: the colours of tiers, elements, damage numbers and the words that texts highlight. Lists are
// indexed by the enum's value, so each needs an entry for every value used: 6 card tiers (0 is None), 5 hero
// tiers and 12 elements. A content check holds those counts. Loading the table sets the colours of
// description texts.
#pragma once

#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "config/table_enums.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace emberwall {

class ColorGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::vector<ember::Color> tierColors;      // by ECardTier: items and offers
  std::vector<ember::Color> heroTierColors;  // by HeroTier
  std::vector<ember::Color> cardTierColors;  // by ECardTier: in-run cards
  std::vector<ember::Color> elementColors;   // by ElementType
  ember::Color cTextNotEnough;
  ember::Color cTextHighlight;
  ember::Color cTextBuff;
  ember::Color cTextBonus;
  ember::Color cTextSelect;
  ember::Color cTextDeselect;
  ember::Color cTextDevilGem;
  ember::Color cTextMythicFrag;
  ember::Color cTextCountRecruit;
  ember::Color cWeaknessDamage;
  ember::Color cNeutralDamage;
  ember::Color cResistDamage;
  ember::Color cImmuneDamage;
  ember::Color cTextCriticalDamage;
  ember::Color cNormalDamage;
  ember::Color cEnemyDamage;

  std::string_view SheetLoadName() const override { return "ColorGlobalDataConfig"; }
  // Hands the buff, not-enough and hero-tier colours to the description texts.
  void OnLoaded() override;

  // A value past a list answers opaque white rather than reading past it.
  ember::Color GetColorByCardTier(ECardTier tier) const;
  ember::Color GetColorByIngameCardTier(ECardTier tier) const;
  ember::Color GetColorByHeroTier(HeroTier tier) const;
  ember::Color GetColorByElement(ElementType elementType) const;
  // Weakness and Resist have their colours; None, Neutral and anything else the neutral one.
  ember::Color GetColorByElementRelation(EElementRelation elementRelation) const;

  DESCRIBE(ColorGlobalDataConfig, void, tierColors, heroTierColors, cardTierColors, elementColors,
           cTextNotEnough, cTextHighlight, cTextBuff, cTextBonus, cTextSelect, cTextDeselect, cTextDevilGem,
           cTextMythicFrag, cTextCountRecruit, cWeaknessDamage, cNeutralDamage, cResistDamage, cImmuneDamage,
           cTextCriticalDamage, cNormalDamage, cEnemyDamage)
};

// The loaded table's colour of a price or requirement the player cannot meet (`cTextNotEnough`); white
// while no table is loaded.
ember::Color NotEnoughTextColour();

}  // namespace emberwall
