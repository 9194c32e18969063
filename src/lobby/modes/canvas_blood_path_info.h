// The pop-up of one blood-path sub-chapter: its boss, its rewards and the day's plays. Free plays come
// first; once they are gone a rewarded ad pays for each of the day's ad plays; once those are gone too the
// pop-up counts down to the next UTC day. A play records the chosen sub-chapter, saves and starts the run.
// Each opening lists only this sub-chapter's rewards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class BloodPathData;
class BloodPathGlobalDataConfig;
struct BloodPathSubChapterData;
struct BloodPathSubChapterDataConfig;
class LocalizeStringEvent;
class ModeDailyPlays;
class UIGameResource;

class CanvasBloodPathInfo final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose, btnSubClose;
  ember::Ref<ember::ui::Button> btnFreePlay, btnAdsPlay;  // optional
  ember::Ref<ember::Node> uiGameResourcePrefab;
  ember::Ref<ember::Node> tfResourceContainer;
  ember::Ref<ember::ui::Image> imgBoss;
  ember::Ref<ember::ui::Label> txtBossName;
  ember::Ref<ember::ui::Label> txtFreeCount, txtAdsCount, txtAdsRestoreTime;  // optional
  ember::Ref<ember::Node> goAdsEnough, goAdsNotEnough;                        // optional
  ember::Ref<LocalizeStringEvent> chapterInfoLse;                             // {0}: the stage's number

  CanvasBloodPathInfo();
  ~CanvasBloodPathInfo() override;

  void OnInit() override;
  using UICanvas::Setup;
  void Setup(int chapterId, std::shared_ptr<BloodPathSubChapterData> data, const std::string& bossId);
  void RefreshPlayCount();
  void OnClickFreePlay();
  void OnClickAdsPlay();
  void PlayBloodPath();
  void OnNewUtcDay();
  void UpdateAdsRestoreTime();

  bool IsStartingBloodPath() const { return _isStartingBloodPath; }
  std::size_t RewardCellCount() const;

  static BloodPathData* GetBloodPathData();
  static const BloodPathGlobalDataConfig* GetBloodPathGlobalDataConfig();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasBloodPathInfo, UICanvas)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ClearRewards();
  ModeDailyPlays& Plays();

  std::shared_ptr<BloodPathSubChapterData> _bloodPathSubChapterData;
  const BloodPathSubChapterDataConfig* _dataConfig = nullptr;
  int _chapterId = 0;
  int _subChapterId = 0;
  bool _isStartingBloodPath = false;
  std::unique_ptr<ModeDailyPlays> plays_;  // made at the first use, once the pop-up has its handle
  std::vector<ember::Ref<UIGameResource>> rewardCells_;
  std::shared_ptr<int> day_listener_;  // the new-day subscription lives while the pop-up is shown
};

}  // namespace emberwall
