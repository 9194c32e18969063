// The relay pack's screen: its chain as a winding path of cards, two a row, each with an arrow to the next,
// its rewards, its price, the claims left and a claim button; the step to take next is marked, and the
// offer's window counts down.
#pragma once

#include <vector>

#include "config/event_reward_entry.h"
#include "engine/data/enum.h"
#include "lobby/shop/canvas_offers.h"

namespace emberwall {

class RelayPackOfferDataConfig;

EMBER_ENUM(ERelayDirection, None = 0, Top = 1, Down = 2, Left = 3, Right = 4)

class UIRelayPack : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> txtClaimCount;
  ember::Ref<ember::ui::Label> txtCostAmount;
  ember::Ref<ember::Node> goAds;
  ember::Ref<ember::Node> goClaimed;
  ember::Ref<ember::Node> goSelected;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::Node> tfRewardsContainer;
  ember::Ref<ember::Node> uiRewardPrefab;
  ember::Ref<ember::Node> goDirDown;
  ember::Ref<ember::Node> goDirLeft;
  ember::Ref<ember::Node> goDirRight;

  void SetData(const EventRewardEntry* entry);
  void SetSelected(bool selected);
  void SetDirection(ERelayDirection direction);
  void Refresh();
  void OnClickClaim();

  // Where the arrow of entry `index` of `count` points: along its row, then down to the next row.
  static ERelayDirection DirectionOf(int index, int count);
  static std::string ClaimCountText(const EventRewardEntry& entry, int claims);

  DESCRIBE(UIRelayPack, CachedBehaviour, txtClaimCount, txtCostAmount, goAds, goClaimed, goSelected, btnClaim,
           tfRewardsContainer, uiRewardPrefab, goDirDown, goDirLeft, goDirRight)

 protected:
  void Awake() override;
  void Update() override;

 private:
  const EventRewardEntry* entry_ = nullptr;
  RewardCells cells_;
};

class UIRelayPacks : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> tfContent;
  ember::Ref<ember::Node> uiRelayPackPrefab;  // the switched-off card the steps copy

  void Show(const std::vector<EventRewardEntry>& entries);
  // The cards in creation order: each row's two, the odd rows right to left.
  const std::vector<ember::Ref<UIRelayPack>>& Cards() const { return cards_; }
  // The order the cards are made in, for `count` entries.
  static std::vector<int> CreationOrder(int count);

  DESCRIBE(UIRelayPacks, CachedBehaviour, tfContent, uiRelayPackPrefab)

 private:
  std::vector<ember::Ref<UIRelayPack>> cards_;
};

class CanvasRelayPack : public CanvasBaseIAPOffer {
 public:
  ember::Ref<UIRelayPacks> uiRelayPacks;
  ember::Ref<ember::ui::Label> txtTime;

  void ShowRelayPack();

  DESCRIBE(CanvasRelayPack, CanvasBaseIAPOffer, uiRelayPacks, txtTime)

 protected:
  void OnOfferSetup(const IAPOfferUnlockDataConfig* offer) override;
  void Update() override;

 private:
  void WriteCountdown();

  const RelayPackOfferDataConfig* config_ = nullptr;
  float timer_ = 0;
};

}  // namespace emberwall
