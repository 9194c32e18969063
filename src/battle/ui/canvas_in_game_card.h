// The card choice of a run: the cards of one tier appear one after another while the run is paused, the
// player takes one (there is no way to leave without), may hold a button to look at the battle through the
// screen, and may refresh the offer for free, for coins or for a rewarded ad as the run's card rules allow.
// After a pick the other cards fade, the screen closes, the run resumes and the card's end action runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/table_enums.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/screens/ui_canvas.h"
#include "shell/rewarded_ad_offer.h"

namespace ember::ui {
class Button;
class CanvasGroup;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

struct InGameCardDataConfig;
class InGameCardManager;
class LocalizeStringEvent;
class UIHoldArea;
class UIInGameCard;

class CanvasInGameCard final : public UICanvas {
 public:
  using CardList = std::vector<const InGameCardDataConfig*>;

  static constexpr const char* STR_FREE = "UI_FREE";
  static constexpr const char* STR_COMMON_CARD = "common";
  static constexpr const char* STR_RARE_CARD = "rare";
  static constexpr const char* STR_EPIC_CARD = "epic";
  static constexpr const char* STR_LEGEND_CARD = "legend";
  static constexpr const char* STR_MYTHIC_CARD = "mythic";
  static constexpr const char* STR_OPEN_ANIM = "open";
  static constexpr const char* STR_PICK_ANIM = "reward";

  std::vector<ember::Ref<UIInGameCard>> cards;
  std::vector<ember::Ref<ember::ui::SkeletonGraphic>> rigAnimations;
  // Frames of the offer for Common, Rare, Epic and Legendary cards.
  std::vector<std::string> cardTierFrames;
  ember::Ref<ember::ui::Image> imgCardTierFrame;
  ember::Ref<LocalizeStringEvent> txtCardTierLse;  // {0}: the tier's name
  ember::Ref<UIHoldArea> btnHide;
  ember::Ref<ember::ui::Button> btnRefresh, btnRefreshDisabled;
  ember::Ref<ember::ui::Label> txtRefreshCost, txtCountRemaining;  // optional
  ember::Ref<ember::ui::Image> imgRefreshBackground;               // optional
  std::string sprRefreshAd, sprRefresh;
  ember::Ref<ember::Node> goIconAds, goFree;  // optional
  ember::Ref<ember::ui::CanvasGroup> canvasGroup;
  ember::Ref<ember::Node> tfAnimation;
  ember::Ref<ember::ui::SkeletonGraphic> sgPickCard;
  float timeDelayShowCard = 0.15f;  // seconds of real time between two cards appearing
  float delayHideCanvas = 0.6f;     // seconds of real time from a pick to the screen closing

  // The loaded screen, or null while none has been made.
  static CanvasInGameCard* Find();

  void OnInit() override;
  void CloseDirectly() override;

  // Shows an offer. An empty offer, or one made after the level has ended, closes the screen at once.
  void SetupCards(const CardList& dataConfigs);
  void SetupTowerBuffs();
  void Refresh();
  void RefreshCards();
  // The picked card's effect registers its own end action here (one, cleared once it has run).
  void SetOnEndActionSelectedCard(std::function<void()> action) {
    _onEndActionSelectedCard = std::move(action);
  }
  // Whoever opened the offer goes on from here after the pick, once the effect's end action has run: kept
  // apart from it, so an effect that registers its own cannot drop the opener's way on (the tower's climb).
  void SetOnOfferTaken(std::function<void()> action) { _onOfferTaken = std::move(action); }

  // The card widget's pick calls these in turn.
  void SetActionHide(bool show);
  void PlayPickSound();
  void PlayAnimationPickCard();
  void ChangeRefreshButtonState(bool enabled);
  ember::Task<> DisableOtherCardsAsync();

  UIInGameCard* GetCardById(const std::string& id) const;
  void DisableOtherCards(const std::string& cardId);
  void SetCanvasGroup(float alpha);
  bool IsShowedAllCards() const { return _isShowedAllCards; }
  void EnableSkeletonGraphicCard(bool enable);
  void PlayAnimCard(ECardTier tier);

  ember::Ref<UIInGameCard> SelectedCard;

 protected:
  void Awake() override;

 public:
  const CardList& CardDataConfigs() const { return cardDataConfigs; }
  int ShownCardCount() const { return _shownCardCount; }

 private:
  static InGameCardManager& CardManager();
  ember::Task<> ShowCardsAsync(ember::CancellationToken token);
  void SetupRefreshButton();
  void ShowOfferTier(ECardTier tier);
  void PlayOpen(ember::ui::SkeletonGraphic& rig, const std::string& skin);
  void LockRandomShownCard();
  std::vector<UIInGameCard*> ShownCards() const;

  CardList cardDataConfigs;
  const InGameCardDataConfig* _dataConfig = nullptr;
  int _shownCardCount = 0;
  bool _isShowedAllCards = false;
  std::function<void()> _onEndActionSelectedCard;
  std::function<void()> _onOfferTaken;
  std::string _skinName;
  ember::CancellationSource _showCards;
  RewardedAdOffer _refreshAd;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasInGameCard, UICanvas, cardTierFrames, sprRefreshAd, sprRefresh, timeDelayShowCard,
           delayHideCanvas)
};

}  // namespace emberwall
