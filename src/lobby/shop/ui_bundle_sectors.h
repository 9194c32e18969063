// The shop's bundle sectors for plain resources: energy, gold and gems. Each shows the rows of its list in
// the shop table as bundle cards and sells them through the shop's claim engine: for nothing, by an ad, for
// gems or through the store. A card shows what one claim gives, its price (a store price in the player's
// currency), the claims left today when it has a limit, and whether the wallet can pay.
#pragma once

#include <vector>

#include "config/event_reward_entry.h"
#include "engine/async/task.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

// One bundle card. The row belongs to the shop table; the card only shows and sells it.
class UIBundle : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::ui::Label> txtCount;  // claims left today, for a row with a limit
  ember::Ref<ember::Node> goAds;          // the ad mark of a row paid by an ad
  ember::Ref<ember::Node> goEnough;
  ember::Ref<ember::Node> goNotEnough;
  EResourceType preferred = EResourceType::Gem;  // the reward the card shows first; its sector sets it

  void Setup(const EventRewardEntry& entry);
  void Refresh();
  void OnClickPurchase();
  bool IsShopBundleLimitReached() const;

  DESCRIBE(UIBundle, CachedBehaviour, imgIcon, btnPurchase, txtPrice, txtAmount, txtCount, goAds, goEnough,
           goNotEnough)

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool CanPay() const;

  const EventRewardEntry* entry_ = nullptr;
};

// A block of the shop that makes one card per row of its list.
class UIBundleSector : public UIComponent {
 public:
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<ember::Node> uiBundlePrefab;  // the switched-off card the rows copy

  virtual ember::Task<> SetupSync();
  // The cards follow the claim counts by themselves.
  void Refresh();

  DESCRIBE(UIBundleSector, UIComponent, tfContainer, uiBundlePrefab)

 protected:
  virtual const std::vector<EventRewardEntry>* Rows() const = 0;
  // The reward a card shows first.
  virtual EResourceType Preferred() const = 0;

 private:
  std::vector<ember::Ref<UIBundle>> bundles_;
};

class UIBundleEnergySector : public UIBundleSector {
  DESCRIBE(UIBundleEnergySector, UIBundleSector)

 protected:
  const std::vector<EventRewardEntry>* Rows() const override;
  EResourceType Preferred() const override { return EResourceType::Energy; }
};

class UIBundleGoldSector : public UIBundleSector {
  DESCRIBE(UIBundleGoldSector, UIBundleSector)

 protected:
  const std::vector<EventRewardEntry>* Rows() const override;
  EResourceType Preferred() const override { return EResourceType::Gold; }
};

class UIBundleGemSector : public UIBundleSector {
  DESCRIBE(UIBundleGemSector, UIBundleSector)

 protected:
  const std::vector<EventRewardEntry>* Rows() const override;
  EResourceType Preferred() const override { return EResourceType::Gem; }
};

}  // namespace emberwall
