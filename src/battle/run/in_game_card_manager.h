// The run's cards: which cards may be offered in this run (the base cards and those the campaign has
// unlocked), the offers of a spin's card result and of a refresh, the active cards with how often each is
// held, and the refreshes of a card choice (free first, then by rewarded ad). A chosen card's effect is a
// rule of the run's modifiers; the choice screens are the in-run screens'.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/in_game_card_global_data_config.h"
#include "engine/core/event.h"
#include "foundation/enum_table.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class CanvasUnlockCard;

EMBER_ENUM(ERefreshPriority, None = 0, Free = 1, Coin = 2, Ads = 3)

class InGameCardManager final : public Singleton<InGameCardManager> {
 public:
  using CardList = std::vector<const InGameCardDataConfig*>;

  // Raised with the active list whenever a stacking card is added or stacked.
  ember::Event<const std::vector<std::shared_ptr<InGameCardEffect>>&> OnCardBuffUpdated;

  // The offer of a spin's card result: `amount` distinct available cards of the tier whose effects are
  // valid now, all of them in availability order when there are no more.
  CardList GetRandomCardsByTier(HeroTier tier, int amount);
  // The same without the listed ids (the gameplay tutorials' blacklist).
  CardList GetRandomCardsByTierTutorial(HeroTier tier, int amount, const std::vector<std::string>& blacklist);
  // New cards of the shown cards' tier, none of them shown.
  CardList GetRandomCardSameTierExcept(const CardList& configs, int amount);
  // The rows of the ids, in order, unknown ids skipped, not filtered.
  CardList GetCardByIds(const std::vector<std::string>& cardIds) const;

  // A picked card: stacked into the entry of its id or appended, highest tier first, then activated.
  void ActivateCard(const std::shared_ptr<InGameCardEffect>& effect);
  bool HasCardType(EInGameCardType type) const;
  // The summed value of the active cards of the type (stacks do not multiply it); 0 for None.
  float GetCardValueByCardType(EInGameCardType type) const;
  const std::vector<std::shared_ptr<InGameCardEffect>>& GetAllCardEffect() const { return _activeCards; }

  ERefreshPriority RefreshStage() const { return refreshStage; }
  // The count left and the maximum of the current stage (-1 unlimited); 0 for None.
  int RefreshCountRemaining() const;
  int RefreshCountMax() const;
  int CardRefreshCost() const { return cardRefreshCost; }
  int NumberOfFreeRefreshes() const { return _numberOfFreeRefreshes; }
  int NumberOfADRefreshes() const { return _numberOfADRefreshes; }
  bool CanRefresh() const;
  bool IsEnoughCoinToRefresh() const;
  void ConsumeRefresh();
  void ResetRefreshStage();

  // The blood path's RerollCardCost rule over the refresh price.
  void SetupBloodPath();
  // Before a campaign level starts, once per run: rebuilds the available cards and, when the chapter now
  // played for the first time unlocks some, opens the unlock-card screen with them. The screen, or null when
  // it was not opened or refused the list.
  CanvasUnlockCard* OpenCampaignUnlockCardCanvasIfNeeded();

  // Rebuilds the cards of this run from the card table and the campaign progress.
  void SetupCardAvailable();
  void SetupRefresh();
  // The cards unlocked by the chapter now played for the first time.
  const CardList& CampaignUnlockCards() const { return _campaignUnlockCards; }
  const CardList& AvailableCards() const { return _availableCard; }

  ERefreshPriority refreshStage = ERefreshPriority::Free;
  int cardRefreshCost = 0;

 private:
  void Awake() override;
  CardList DrawFrom(CardList candidates, int amount);
  bool IsValidCardDataConfig(const InGameCardDataConfig& config) const { return config.IsValidNow(); }

  std::vector<std::shared_ptr<InGameCardEffect>> _activeCards;
  CardList _availableCard;
  CardList _campaignUnlockCards;
  CardList _validCards;
  int _maxNumberOfFreeRefreshes = 1;
  int _maxNumberOfCoinRefreshes = 0;
  int _maxNumberOfADRefreshes = 1;
  int _numberOfFreeRefreshes = 1;
  int _numberOfCoinRefreshes = 0;
  int _numberOfADRefreshes = 1;
  bool _didOpenCampaignUnlockCardCanvas = false;

 public:
  DESCRIBE(InGameCardManager, ember::Component)
};

}  // namespace emberwall
