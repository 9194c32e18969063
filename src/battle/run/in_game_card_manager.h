// The run's cards: the offers of a spin's card result, the cards taken and their effects.
#pragma once

#include <string>
#include <vector>

#include "config/in_game_card_global_data_config.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-cards): the offers and the effects; until then no card is offered.
class InGameCardManager final : public Singleton<InGameCardManager> {
 public:
  using CardList = std::vector<const InGameCardDataConfig*>;

  // `amount` distinct available cards of the tier whose effects are valid now.
  CardList GetRandomCardsByTier(HeroTier, int) { return {}; }
  CardList GetRandomCardsByTierTutorial(HeroTier, int, const std::vector<std::string>&) { return {}; }
  CardList GetCardByIds(const std::vector<std::string>&) const { return {}; }

  DESCRIBE(InGameCardManager, ember::Component)
};

}  // namespace emberwall
