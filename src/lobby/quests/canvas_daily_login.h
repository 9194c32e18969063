// The login calendars' screens (seven, three and twenty-eight days): the days of the current page with their
// rewards, the claim and the x2 (rewarded ad) buttons and the countdown to the next UTC day. Each reloads at
// every opening, at each claim and at each new UTC day while open. The seven-day screen adds the login-day
// bar with its milestone chests; the three-day cells say when each day can be claimed; the twenty-eight-day
// screen scrolls its grid to the current day's row.
#pragma once

#include <string>
#include <vector>

#include "config/game_resource.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "lobby/quests/ui_progress_reward.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_light_sweep.h"

namespace emberwall {

class DailyLoginCalendar;
struct DailyLoginDataConfig;
struct DailyLoginProgressStepDataConfig;
class LoginRewardGlobalDataConfig;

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
           goCurrentDay, txtDay, uiGameResources)

  std::vector<ember::Ref<UIGameResource>> uiGameResources;

 protected:
  // The day's number within its page of `length` days, its rewards and its status in `data`.
  // `absolute_day` counts from the calendar's first day.
  void SetupDay(const DailyLoginDataConfig& config, int absolute_day, int length,
                const DailyLoginCalendar* data);
};

// A day cell whose frame tells odd days, even days and every seventh day apart.
class UIDailyFramedItem : public UIDailyLogin {
 public:
  std::vector<std::string> liFrameBgSprites;  // odd, even and seventh day
  ember::Ref<ember::ui::Image> imgNotClaimable;
  ember::Ref<ember::ui::Image> imgClaimable;

  void SetUpFrame(int absolute_day);
  std::string GetFrameBgSprite(int absolute_day) const;

  DESCRIBE(UIDailyFramedItem, UIDailyLogin, liFrameBgSprites, imgNotClaimable, imgClaimable)
};

class UIDaily7Item final : public UIDailyFramedItem {
 public:
  void Setup(const DailyLoginDataConfig& config, int absolute_day);
  DESCRIBE(UIDaily7Item, UIDailyFramedItem)
};

class UIDaily28Item final : public UIDailyFramedItem {
 public:
  void Setup(const DailyLoginDataConfig& config, int absolute_day);
  DESCRIBE(UIDaily28Item, UIDailyFramedItem)
};

// A day of the three-day calendar, which says when it can be claimed instead of a frame.
class UIDaily3Item final : public UIDailyLogin {
 public:
  ember::Ref<ember::ui::Label> txtStatus;

  void Setup(const DailyLoginDataConfig& config, int absolute_day);
  // "Claim today", "Claim tomorrow" or "Claim in {0} days"; hidden once the day is claimed.
  void UpdateStatusText(int actualDate);

  DESCRIBE(UIDaily3Item, UIDailyLogin, txtStatus)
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

// What the three calendar screens share: the buttons, the countdown, the reload on a new UTC day while
// open, and the claims: today's day once, and once more after a rewarded ad.
class CanvasLoginCalendar : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;
  ember::Ref<ember::ui::Label> txtTimer;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Button> btnClaimX2;
  ember::Ref<UILightSweep> lightSweepBtnClaim;
  ember::Ref<UILightSweep> lightSweepBtnClaimX2;

  void OnInit() override;
  // Reloads: a UTC midnight passed while it was closed shows the new day.
  void Open() override;
  void BackKey() override { CloseDirectly(); }

  virtual void LoadData() = 0;
  void UpdateDisplayTime();

  bool HasClaimable() const;
  bool HasClaimableX2() const;
  void OnClickClaim() { Claim(1, false); }
  void OnClickClaimX2();
  void ShowClaimX2Ad();
  void ClaimX2();
  void Claim(int multiReward, bool markX2Claimed);
  void ClaimExtraX2();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasLoginCalendar, UICanvas, btnClaim, btnClaimX2, txtTimer)

 protected:
  void Update() override;
  void SetButtons(bool claim, bool claim_x2);

  virtual DailyLoginCalendar* RewardData() const = 0;
  // Day `day` (counted from the first) lies past the end of a calendar that does not loop.
  virtual bool IsExpired(int day) const = 0;
  // What day `day` pays; null when the table has no row for it.
  virtual const DailyLoginDataConfig* RowOfDay(int day) const = 0;
  virtual const char* Placement() const = 0;
  virtual ember::Event<>& ClaimEvent() const = 0;
  // Called with the claimed day before the screen reloads.
  virtual void OnDayClaimed(int /*day*/) {}

 private:
  bool _isShowingClaimX2Ad = false;
};

class CanvasDailyLogin final : public CanvasLoginCalendar {
 public:
  static ember::Event<>& OnClaimReward();

  std::vector<ember::Ref<UIDaily7Item>> uiDaily7Items;
  std::vector<ember::Ref<UIDailyLoginProgressReward>> uiDailyLoginProgressRewards;
  ember::Ref<ember::ui::BarFill> sliderProgress;
  ember::Ref<ember::ui::Label> txtDailyLoginClaimed;

  void LoadData() override;
  void LoadDailyLoginProgress();
  void UpdateRewardProgress(int login_days);
  void LoadDailyLogin();
  bool HasClaimableRewardDaily() const { return HasClaimable(); }

  DESCRIBE(CanvasDailyLogin, CanvasLoginCalendar, uiDaily7Items, uiDailyLoginProgressRewards, sliderProgress,
           txtDailyLoginClaimed)

 protected:
  DailyLoginCalendar* RewardData() const override;
  bool IsExpired(int day) const override;
  const DailyLoginDataConfig* RowOfDay(int day) const override;
  const char* Placement() const override { return "daily_login_x2"; }
  ember::Event<>& ClaimEvent() const override { return OnClaimReward(); }
};

// The three- and twenty-eight-day calendars read the same kind of table.
class CanvasLoginRewardCalendar : public CanvasLoginCalendar {
 protected:
  virtual const LoginRewardGlobalDataConfig* Config() const = 0;
  bool IsExpired(int day) const override;
  const DailyLoginDataConfig* RowOfDay(int day) const override;

 public:
  DESCRIBE(CanvasLoginRewardCalendar, CanvasLoginCalendar)
};

class CanvasDaily3Login final : public CanvasLoginRewardCalendar {
 public:
  static ember::Event<>& OnClaimReward();

  std::vector<ember::Ref<UIDaily3Item>> uiDaily3Items;

  void LoadData() override;

  DESCRIBE(CanvasDaily3Login, CanvasLoginRewardCalendar, uiDaily3Items)

 protected:
  DailyLoginCalendar* RewardData() const override;
  const LoginRewardGlobalDataConfig* Config() const override;
  const char* Placement() const override { return "daily_login_3_x2"; }
  ember::Event<>& ClaimEvent() const override { return OnClaimReward(); }
  void OnDayClaimed(int day) override;
};

class CanvasDaily28Login final : public CanvasLoginRewardCalendar {
 public:
  static ember::Event<>& OnClaimReward();

  std::vector<ember::Ref<UIDaily28Item>> uiDaily28Items;
  ember::Ref<ember::ui::ScrollView> scrollRect;
  ember::Ref<ember::Node> content;
  float scrollOffset = 0;  // how far below the viewport's middle the current row comes to rest
  bool useSmoothScrollToCurrentDay = true;
  std::vector<ember::Ref<ember::Node>> rows;  // top to bottom, four days each

  void LoadData() override;
  // Scrolls the row of `today` into place, a frame later, once the grid has its layout.
  ember::Task<> SetupLayoutToCurrentDay(int today, bool useSmoothScroll);
  // The vertical position (1 the top) that brings `row` to rest; the top when everything fits.
  static float ScrollTarget(float content_height, float viewport_height, float row_y, float offset);

  DESCRIBE(CanvasDaily28Login, CanvasLoginRewardCalendar, uiDaily28Items, scrollRect, content, scrollOffset,
           useSmoothScrollToCurrentDay, rows)

 protected:
  DailyLoginCalendar* RewardData() const override;
  const LoginRewardGlobalDataConfig* Config() const override;
  const char* Placement() const override { return "daily_login_28_x2"; }
  ember::Event<>& ClaimEvent() const override { return OnClaimReward(); }
  void OnDayClaimed(int day) override;

 private:
  ember::Task<> SmoothScroll(float target);
  ember::Task<> ApplyScrollPositionNextFrame(float normalizedPos);
};

}  // namespace emberwall
