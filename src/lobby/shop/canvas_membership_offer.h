// The memberships: offers of the kinds RemoveAdsMember, GrowthUpMembership, ReconMembership and
// HappyMondayMembership, each sold as packages that switch on privileges (no ads, more energy, more quick
// recons...) and login passes (a daily, a weekly and a one-time reward to claim) for some days or for good.
// A membership is active while any of its privileges or passes is, and permanent when one of them has no end.
//
// CanvasMembershipOffer sells one membership and claims its rewards; each kind has its screen class and
// template. The shop's membership sector holds one pre-placed UIMembershipOffer card per kind: the rewards
// with their status, the lowest store price, the active or permanent marks and the time left, and the way
// into the screen.
#pragma once

#include <string>
#include <vector>

#include "config/iap_offer_unlock_data_config.h"
#include "engine/async/task.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/date_time.h"
#include "lobby/shop/canvas_offer_screen.h"
#include "player/reward_status.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

struct EventPackageEntry;
struct LoginPassData;
class UserLoginPass;
class UserPrivilegePack;

// What one membership's packages hold and the player owns of them; shared by its screen and its card.
class MembershipState {
 public:
  void Setup(const std::vector<EventPackageEntry>* packages);
  const std::vector<EventPackageEntry>* Packages() const { return packages_; }
  const LoginPassData* Daily() const { return daily_; }
  const LoginPassData* Weekly() const { return weekly_; }
  const LoginPassData* OneTime() const { return one_time_; }

  // The first privilege of the packages that runs today, and the first pass (daily, weekly, one-time).
  const UserPrivilegePack* FirstActivePrivilegePack() const;
  const UserLoginPass* FirstActiveLoginPass() const;
  bool IsPermanentActive() const;
  bool IsActive() const;
  // Until 00:00 UTC after the membership's last day; zero when it is not active, permanent or ended.
  TimeSpan RemainingTime() const;
  bool AnyPurchasable() const;
  // The lowest store price among the packages; false without a store package.
  bool TryGetLowestPrice(float& price) const;

  static ERewardStatus GetRewardStatus(const LoginPassData* pass);
  // Shows the first item of the pass's reward with its status, or hides the cell; true when it shows one.
  static bool ShowReward(UIRewardStatusGameResource* cell, const LoginPassData* pass);
  // Cell i shows item i of the weekly reward; true when any cell shows an item.
  static bool ShowWeekly(const std::vector<ember::Ref<UIRewardStatusGameResource>>& cells,
                         const LoginPassData* pass);

 private:
  const std::vector<EventPackageEntry>* packages_ = nullptr;
  const LoginPassData* daily_ = nullptr;
  const LoginPassData* weekly_ = nullptr;
  const LoginPassData* one_time_ = nullptr;
};

class CanvasMembershipOffer : public CanvasOfferScreen {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<UIRewardStatusGameResource> uiDailyReward;
  ember::Ref<UIRewardStatusGameResource> uiOneTimeReward;
  std::vector<ember::Ref<UIRewardStatusGameResource>> uiWeeklyRewards;
  std::vector<ember::Ref<ember::ui::Button>> btnPurchasePacks;  // one per package
  std::vector<ember::Ref<ember::ui::Label>> txtPrices;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Label> txtRemainTime;
  ember::Ref<ember::Node> goPermanent;
  ember::Ref<ember::Node> goActive;
  ember::Ref<ember::Node> goButtonsPurchase;
  // The column headers: each shows only over a column with rewards.
  ember::Ref<ember::Node> goDailyHeader, goWeeklyHeader, goOnceHeader;

  virtual EIAPType Kind() const = 0;
  void OnInit() override;
  void Open() override;
  void SetupOffer(const std::vector<EventPackageEntry>* packages);
  void Refresh();
  void OnClickPurchase(std::size_t index);
  void OnClickClaim();
  const MembershipState& State() const { return state_; }

  DESCRIBE(CanvasMembershipOffer, CanvasOfferScreen, btnClose, uiDailyReward, uiOneTimeReward,
           uiWeeklyRewards, btnPurchasePacks, txtPrices, btnClaim, txtRemainTime, goPermanent, goActive,
           goButtonsPurchase, goDailyHeader, goWeeklyHeader, goOnceHeader)

 private:
  void RefreshMembershipTime();
  MembershipState state_;
};

class CanvasRemoveAdsMember final : public CanvasMembershipOffer {
 public:
  EIAPType Kind() const override { return EIAPType::RemoveAdsMember; }
  DESCRIBE(CanvasRemoveAdsMember, CanvasMembershipOffer)
};
class CanvasGrowthUpMembership final : public CanvasMembershipOffer {
 public:
  EIAPType Kind() const override { return EIAPType::GrowthUpMembership; }
  DESCRIBE(CanvasGrowthUpMembership, CanvasMembershipOffer)
};
class CanvasReconMembership final : public CanvasMembershipOffer {
 public:
  EIAPType Kind() const override { return EIAPType::ReconMembership; }
  DESCRIBE(CanvasReconMembership, CanvasMembershipOffer)
};
class CanvasHappyMondayMembership final : public CanvasMembershipOffer {
 public:
  EIAPType Kind() const override { return EIAPType::HappyMondayMembership; }
  DESCRIBE(CanvasHappyMondayMembership, CanvasMembershipOffer)
};

bool IsMembershipOffer(EIAPType type);
// Opens the membership screen of that kind set up with its packages; null for another kind or without
// packages.
CanvasMembershipOffer* OpenMembershipScreen(EIAPType type);

// One membership's card in the shop.
class UIMembershipOffer final : public CachedBehaviour {
 public:
  EIAPType iapType = EIAPType::None;
  ember::Ref<ember::ui::Button> btnOpenOffer;
  ember::Ref<UIRewardStatusGameResource> uiDailyReward;
  ember::Ref<UIRewardStatusGameResource> uiOneTimeReward;
  std::vector<ember::Ref<UIRewardStatusGameResource>> uiWeeklyRewards;
  ember::Ref<ember::ui::Label> txtRemainTime;
  ember::Ref<ember::ui::Label> txtLowestPrice;
  ember::Ref<ember::Node> goPermanent;
  ember::Ref<ember::Node> goActive;
  ember::Ref<ember::Node> goButtonsPurchase;

  EIAPType IAPType() const { return iapType; }
  void Setup(const std::vector<EventPackageEntry>* packages);
  void Refresh();
  void OnClickOpenOffer();
  const MembershipState& State() const { return state_; }

  DESCRIBE(UIMembershipOffer, CachedBehaviour, iapType, btnOpenOffer, uiDailyReward, uiOneTimeReward,
           uiWeeklyRewards, txtRemainTime, txtLowestPrice, goPermanent, goActive, goButtonsPurchase)

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RefreshState();

  MembershipState state_;
  OfferScreenWatch opened_;
  bool was_active_before_open_ = false;
};

// The shop's membership sector: the pre-placed cards, each bound to the offer of its kind; a card without an
// offer, or one no longer for sale that the player does not own, is hidden, and so is the sector without a
// card to show.
class UIBundleMembershipOfferSector final : public UIComponent {
 public:
  std::vector<ember::Ref<UIMembershipOffer>> uiBundles;

  ember::Task<> SetupSync();
  void Refresh();

  DESCRIBE(UIBundleMembershipOfferSector, UIComponent, uiBundles)
};

}  // namespace emberwall
