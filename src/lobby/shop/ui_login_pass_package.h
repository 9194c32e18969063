// A login pass as a package that an offer screen sells: its price or its claim button, the current period
// ("3/7") and one period item per reward row, each with its rewards, its status marks and when it can be
// claimed ("Claim today", "Claim next week", "Missed"...).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/package_reward_datas_config.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/reward_status.h"
#include "presentation/cached_behaviour.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

struct EventPackageEntry;

class UILoginPassDailyItem final : public CachedBehaviour {
 public:
  static constexpr const char* STR_STATUS_TODAY = "Claim today";
  static constexpr const char* STR_STATUS_TOMORROW = "Claim tomorrow";
  static constexpr const char* STR_STATUS_THIS_WEEK = "Claim this week";
  static constexpr const char* STR_STATUS_NEXT_WEEK = "Claim next week";
  static constexpr const char* STR_STATUS_NOW = "Claim now";
  static constexpr const char* STR_STATUS_MISSED = "Missed";

  std::vector<ember::Ref<UIGameResource>> uiGameResources;
  ember::Ref<LocalizeStringEvent> txtDayLse;
  ember::Ref<ember::ui::Label> txtStatus;
  ember::Ref<ember::Node> goTick;
  ember::Ref<ember::Node> goClaimed;
  ember::Ref<ember::Node> goClaimable;
  ember::Ref<ember::Node> goNotClaimable;
  ember::Ref<ember::Node> goCurrentDay;

  void Setup(const LoginPassDailyReward* reward, int currentDay, ERewardStatus status,
             LoginPassClaimType claimType, LoginPassClaimMode claimMode);
  // The status line as it reads in the player's language; empty while hidden.
  static std::string StatusText(int period, int currentDay, ERewardStatus status,
                                LoginPassClaimType claimType, LoginPassClaimMode claimMode);

  DESCRIBE(UILoginPassDailyItem, CachedBehaviour, uiGameResources, txtDayLse, txtStatus, goTick, goClaimed,
           goClaimable, goNotClaimable, goCurrentDay)

 protected:
  void Awake() override;
};

class UILoginPassPackage final : public UIViewOf<const EventPackageEntry*> {
 public:
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<ember::ui::Button> btnClaim;
  std::vector<ember::Ref<UILoginPassDailyItem>> dailyItems;
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::ui::Label> txtDay;

  void Initialization() override;
  void Show(bool instant = false) override;
  using UIViewOf<const EventPackageEntry*>::Show;
  // Null clears the package: no price, nothing to buy or claim.
  void SetData(const EventPackageEntry* entry) override;
  void Refresh() override;
  void OnClickPurchase();
  void OnClickClaim();
  const EventPackageEntry* Entry() const { return _eventPackageEntry; }
  const LoginPassData* Pass() const { return _data; }

  DESCRIBE(UILoginPassPackage, UIView, btnPurchase, btnClaim, dailyItems, txtPrice, txtDay)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const EventPackageEntry* _eventPackageEntry = nullptr;
  const LoginPassData* _data = nullptr;
  std::shared_ptr<int> day_token_;  // the new-day listener lives while the widget is on
};

}  // namespace emberwall
