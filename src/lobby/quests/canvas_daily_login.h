// The seven-day login calendar's screen: the days of the current page with their rewards, the claim and the
// x2 (rewarded ad) buttons, the countdown to the next UTC day, and the login-day bar with its milestone
// chests. It reloads at every opening, at each claim and at each new UTC day while open.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "lobby/quests/ui_progress_reward.h"
#include "player/game_resource.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_light_sweep.h"

namespace emberwall {

struct DailyLoginDataConfig;
struct DailyLoginProgressStepDataConfig;

// A day of a calendar: its number, what it pays and whether it is claimed, today's or still to come.
class UIDailyLogin : public CachedBehaviour {
 public:
  int day = 0;  // printed, 1 to the table's length
  ember::Ref<ember::Node> tfRoot;
  ERewardStatus status = ERewardStatus::None;
  const DailyLoginDataConfig* dataConfig = nullptr;
  ember::Ref<ember::Node> goTick;
  ember::Ref<ember::Node> goClaimed;
  ember::Ref<ember::Node> goClaimable;
  ember::Ref<ember::Node> goNotClaimable;
  ember::Ref<ember::Node> goCurrentDay;
  ember::Ref<ember::ui::Label> txtDay;

  void UpdateTextDay();
  // Claimed, NotClaimable or Claimable; any other status is an error.
  void SetStatus(ERewardStatus newStatus);
  void HandleStatusClaimed();
  void HandleStatusNotClaimable();
  void HandleStatusClaimable();

  DESCRIBE(UIDailyLogin, CachedBehaviour, tfRoot, goTick, goClaimed, goClaimable, goNotClaimable,
           goCurrentDay, txtDay)
};

class UIDaily7Item final : public UIDailyLogin {
 public:
  std::vector<ember::Ref<UIGameResource>> uiGameResources;
  std::vector<std::string> liFrameBgSprites;  // odd, even and seventh day
  ember::Ref<ember::ui::Image> imgNotClaimable;
  ember::Ref<ember::ui::Image> imgClaimable;

  // `absolute_day` counts from the calendar's first day; the cell prints it within its page.
  void Setup(const DailyLoginDataConfig& config, int absolute_day);
  void SetUpFrame(int absolute_day);
  std::string GetFrameBgSprite(int absolute_day) const;

  DESCRIBE(UIDaily7Item, UIDailyLogin, uiGameResources, liFrameBgSprites, imgNotClaimable, imgClaimable)
};

// A login-day milestone: claimable once the player has logged in on `_day` days.
class UIDailyLoginProgressReward final : public UIProgressReward {
 public:
  const DailyLoginProgressStepDataConfig* stepDataConfig = nullptr;
  int _day = 0;

  void Setup(const DailyLoginProgressStepDataConfig& config, int required_days);
  // Reached: pays the reward once; not yet: shows it in the bubble.
  void OnClickClaim() override;

  DESCRIBE(UIDailyLoginProgressReward, UIProgressReward)

 protected:
  void Awake() override;
};

class CanvasDailyLogin final : public UICanvas {
 public:
  static ember::Event<>& OnClaimReward();

  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Label> txtTimer;
  std::vector<ember::Ref<UIDaily7Item>> uiDaily7Items;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Button> btnClaimX2;
  ember::Ref<UILightSweep> lightSweepBtnClaim;
  ember::Ref<UILightSweep> lightSweepBtnClaimX2;
  std::vector<ember::Ref<UIDailyLoginProgressReward>> uiDailyLoginProgressRewards;
  ember::Ref<ember::ui::BarFill> sliderProgress;
  ember::Ref<ember::ui::Label> txtDailyLoginClaimed;

  void OnInit() override;
  // Reloads: a UTC midnight passed while it was closed shows the new day.
  void Open() override;
  void BackKey() override { CloseDirectly(); }

  void LoadData();
  void LoadDailyLoginProgress();
  void UpdateRewardProgress(int login_days);
  void LoadDailyLogin();
  void UpdateDisplayTime();

  bool HasClaimableRewardDaily() const;
  bool HasClaimableX2() const;
  void OnClickClaim() { Claim(1, false); }
  void OnClickClaimX2();
  void ShowClaimX2Ad();
  void ClaimX2();
  void Claim(int multiReward, bool markX2Claimed);
  void ClaimExtraX2();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasDailyLogin, UICanvas, btnClose, txtTimer, uiDaily7Items, btnClaim, btnClaimX2,
           uiDailyLoginProgressRewards, sliderProgress, txtDailyLoginClaimed)

 protected:
  void Update() override;

 private:
  void SetButtons(bool claim, bool claim_x2);
  bool _isShowingClaimX2Ad = false;
};

}  // namespace emberwall
