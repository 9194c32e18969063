// The quest screen's panels and what they list. A quest row shows one quest or achievement: its text, its
// progress, what it pays and the claim button, the "not yet" look or the tick. The daily and the weekly
// panels list the period's quests over a strip of point milestones with the points bar, the points and the
// countdown to the next reset; the achievement panel lists the achievements.
//
// Rows and cells keep the records they were made with. A panel redraws every row at each opening of the
// screen (progress counted in the lobby since shows), and the daily and weekly panels rebuild their rows
// and cells when their board is rebuilt (a new UTC day or week while the screen is kept).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/object_pool.h"
#include "lobby/quests/quest_screen_family.h"
#include "lobby/quests/ui_progress_reward.h"
#include "player/quest.h"
#include "presentation/cached_behaviour.h"

namespace ember::ui {
class Rect;
}

namespace emberwall {

struct AchievementDataConfig;
class Achievement;

// ---- Rows

class UIQuestInfo : public UIComponent {
 public:
  ERewardStatus rewardStatus = ERewardStatus::None;
  ember::Ref<ember::ui::BarFill> slider;
  ember::Ref<ember::ui::Label> txtDescription;
  ember::Ref<ember::ui::Label> txtProgress;
  ember::Ref<ember::ui::Image> imgRewardIcon;
  ember::Ref<ember::ui::Label> txtRewardAmount;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::Node> goNotClaimable;
  ember::Ref<ember::Node> goTick;
  ember::Ref<ember::Node> goDimed;

  // The claim button only while Completed, "not yet" while InProgress, the tick and the dim once Claimed.
  virtual void UpdateStatus(EQuestStatus status);
  virtual void OnClickClaim() {}
  // The row's text, progress and reward drawn again from its record.
  virtual void Redraw() {}
  virtual float GetProgress() const { return 0; }
  virtual EQuestStatus GetStatus() const { return EQuestStatus::None; }
  // The third key of the order: the row's target.
  virtual int SortTarget() const { return 0; }

  DESCRIBE(UIQuestInfo, UIComponent, rewardStatus, slider, txtDescription, txtProgress, imgRewardIcon,
           txtRewardAmount, btnClaim, goNotClaimable, goTick, goDimed)

 protected:
  void Awake() override;
  void SetSlider(float value);
};

template <typename Family>
class UIBoardQuestInfo : public UIQuestInfo {
 public:
  const typename Family::Config* config = nullptr;
  std::shared_ptr<typename Family::Record> data;

  void Setup(const typename Family::Config& dataConfig, std::shared_ptr<typename Family::Record> record);
  void Redraw() override;
  float GetProgress() const override;
  EQuestStatus GetStatus() const override;
  int SortTarget() const override;
  void OnClickClaim() override;
};

class UIDailyQuestInfo final : public UIBoardQuestInfo<DailyQuestScreenFamily> {
  DESCRIBE(UIDailyQuestInfo, UIQuestInfo)
};
class UIWeeklyQuestInfo final : public UIBoardQuestInfo<WeeklyQuestScreenFamily> {
  DESCRIBE(UIWeeklyQuestInfo, UIQuestInfo)
};

class UIAchievementInfo final : public UIQuestInfo {
 public:
  const AchievementDataConfig* config = nullptr;
  std::shared_ptr<Achievement> data;

  void Setup(const AchievementDataConfig& dataConfig, std::shared_ptr<Achievement> record);
  // The looks, then the current step's text, progress and reward.
  void UpdateStatus(EQuestStatus status) override;
  void Redraw() override;
  float GetProgress() const override;
  EQuestStatus GetStatus() const override;
  int SortTarget() const override;
  void OnClickClaim() override;

  DESCRIBE(UIAchievementInfo, UIQuestInfo)
};

// ---- Milestone cells

template <typename Family>
class UIBoardQuestProgressReward : public UIProgressReward {
 public:
  const typename Family::StepConfig* stepDataConfig = nullptr;
  std::shared_ptr<typename Family::Step> stepData;

  void Setup(const typename Family::StepConfig& config, std::shared_ptr<typename Family::Step> data);
  void SetQuestProgressRewardStatus();
  // Claimable: claims, grants the row's rewards and shows them; else the bubble of what it pays.
  void OnClickClaim() override;
};

class UIDailyQuestProgressReward final : public UIBoardQuestProgressReward<DailyQuestScreenFamily> {
  DESCRIBE(UIDailyQuestProgressReward, UIProgressReward)
};
class UIWeeklyQuestProgressReward final : public UIBoardQuestProgressReward<WeeklyQuestScreenFamily> {
  DESCRIBE(UIWeeklyQuestProgressReward, UIProgressReward)
};

// ---- Panels

class UIQuestSector : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Rect> rectTfContainer;  // the rows
  ember::Ref<GameObjectPoolController> pool;    // the flying tokens
  ember::Ref<ember::Node> tokenPrefab;
  ember::Ref<ember::Node> tfTokenPoint;
  int cappingToken = 10;

  virtual void Setup() {}
  // Every row drawn again from its record, in order, and the panel's own looks.
  virtual void Redraw() {}
  // The rows back at the top.
  virtual void ResetScrollbar();
  // Quest tokens fly from the panel to the points.
  void ShowRewardToken();

  // The token fields are optional: the achievement panel flies none.
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIQuestSector, CachedBehaviour, rectTfContainer, cappingToken)

 protected:
  // Sorts the rows by status (Completed, InProgress, Claimed, others), progress descending and target,
  // keeping table order among ties, and lays them out at once.
  void SortRows(std::vector<UIQuestInfo*> rows);
};

template <typename Family, typename Row, typename Cell>
class UIBoardQuestSector : public UIQuestSector {
 public:
  ember::Ref<ember::ui::BarFill> sliderProgress;
  ember::Ref<ember::ui::Rect> rectTfReward;  // the milestone strip
  ember::Ref<ember::Node> uiQuestInfoPrefab;
  ember::Ref<ember::Node> uiQuestProgressRewardPrefab;
  ember::Ref<ember::ui::Label> txtPoint;
  ember::Ref<ember::ui::Label> txtTimer;
  std::vector<ember::Ref<Row>> uiQuestInfos;
  std::vector<ember::Ref<Cell>> uiQuestProgressRewards;
  std::vector<int> milestoneSteps;
  float _rectTfRewardWidth = 0;

  void Setup() override;
  void Redraw() override;
  void SetMilestones();
  void UpdateRewardProgress(int point);
  void InitQuestProgress();
  void InitQuestInfo();
  void ReOrderQuestInfo();
  void UpdateProgressReward();
  void UpdateTextTimerDisplay();
  // points / last milestone, clamped to 0..1; 0 without milestones.
  static float GetProgress(int point, const std::vector<int>& milestones);

 protected:
  void Awake() override;
  void Update() override;

 private:
  ember::ListenerId point_listener_;
  typename Family::Section* followed_ = nullptr;
  void FollowPoints();
};

class UIDailyQuestSector final
    : public UIBoardQuestSector<DailyQuestScreenFamily, UIDailyQuestInfo, UIDailyQuestProgressReward> {
  DESCRIBE(UIDailyQuestSector, UIQuestSector, sliderProgress, rectTfReward, uiQuestInfoPrefab,
           uiQuestProgressRewardPrefab, txtPoint, txtTimer)
};
class UIWeeklyQuestSector final
    : public UIBoardQuestSector<WeeklyQuestScreenFamily, UIWeeklyQuestInfo, UIWeeklyQuestProgressReward> {
  DESCRIBE(UIWeeklyQuestSector, UIQuestSector, sliderProgress, rectTfReward, uiQuestInfoPrefab,
           uiQuestProgressRewardPrefab, txtPoint, txtTimer)
};

class UIAchievementSector final : public UIQuestSector {
 public:
  ember::Ref<ember::Node> uiAchievementInfoPrefab;
  std::vector<ember::Ref<UIAchievementInfo>> uiAchievementInfos;

  void Setup() override;
  void Redraw() override;
  void InitAchievementInfo();
  void ReOrderAchievementInfo();

  DESCRIBE(UIAchievementSector, UIQuestSector, uiAchievementInfoPrefab)
};

}  // namespace emberwall
