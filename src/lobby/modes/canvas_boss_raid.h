// The boss raid's lobby screen: the week's raid boss on its battlefield, its name with the stage being
// fought, the week's buff, the stage's damage milestones (reached, the next one, the later ones), the day's
// free and ad plays with the time until they come back, and the time until the week ends. Once a stage is
// beaten at 100 % the next challenge button moves on to the next stage; a stage with every milestone reached
// offers no play. A play is taken only once the game is online, and only once: the run starts with it.
//
// Its countdown and texts are made at its creation, so it is made anew for each opening. A week found new
// at its creation, opening or while it is shown resets the week's raid once and saves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/boss_raid_global_data_config.h"
#include "player/boss_raid_data.h"
#include "player/reward_status.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class LocalizeStringEvent;
class ModeDailyPlays;
class UISeparateTextUpdate;

// One milestone of the stage's strip: its damage share and whether it is reached; a tap shows its rewards.
class UIBossRaidDifficultyReward final : public UIComponent {
 public:
  ember::Ref<ember::ui::Image> imgBg;
  ember::Ref<ember::ui::Button> btnShow;
  ember::Ref<ember::Node> goClaimed;
  std::string sprBg, sprUpcoming;
  ember::Ref<ember::ui::Label> txtHpPercent;
  ember::Ref<ember::Node> goLine;  // optional: the link to the next milestone

  void Setup(const BossRaidDifficultyStageRewardDataConfig& milestone, ERewardStatus status);
  void SetRewardStatus();
  void SetRewardStatusClaimed();
  void SetRewardStatusNotClaimable();
  void SetRewardStatusClaimable();
  void OnClickShowReward();
  ERewardStatus Status() const { return _status; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIBossRaidDifficultyReward, UIComponent, sprBg, sprUpcoming)

 protected:
  void Awake() override;

 private:
  const BossRaidDifficultyStageRewardDataConfig* _stageRewardDataConfig = nullptr;
  ERewardStatus _status = ERewardStatus::None;
};

class CanvasBossRaid final : public UICanvas {
 public:
  CanvasBossRaid();
  ~CanvasBossRaid() override;

  ember::Ref<ember::ui::Image> imgBg;
  ember::Ref<ember::ui::SkeletonGraphic> sgEnemy;
  ember::Ref<ember::ui::Label> txtBossName;
  ember::Ref<LocalizeStringEvent> lseSkillEffect;  // optional: {0} value, {1} effect, {2} element
  ember::Ref<ember::ui::Label> txtFreeCount, txtAdsCount, txtAdsRestoreTime;
  ember::Ref<ember::ui::Button> btnClose, btnGuide, btnBossInfo;
  ember::Ref<ember::ui::Button> btnFreePlay, btnAdsPlay, btNextChallenge;  // optional
  ember::Ref<ember::Node> goAdsEnough, goAdsNotEnough;
  ember::Ref<ember::Node> uiBossRaidDifficultyRewardPrefab;
  ember::Ref<ember::Node> tfDifficultyRewardContainer;
  ember::Ref<ember::Node> tfTextUpdate;
  ember::Ref<ember::Node> separateTextUpdatePrefab;
  ember::Ref<LocalizeStringEvent> normalRef;  // {0}: the stage

  void OnInit() override;
  void Open() override;
  void CloseDirectly() override;
  void CleanUp() override;
  void BackKey() override { CloseDirectly(); }

  bool TryResetWeeklyEvent();
  void RefreshBossRaidEventData();
  int GetHighestUnclearedStage() const;
  void SelectHighestUnclearedStage();
  void RefreshNextChallengeButton();
  bool ShouldShowNextChallenge() const { return _selectedStage != GetHighestUnclearedStage(); }
  void SetupBossInfo();
  void SetupDifficulty();
  void SetupSeparateTextUpdate();
  void ResetSeparateTextUpdate();
  void SetupLocalizeDifficulty();
  void SetupSkillEffectLocalization();
  void RefreshPlayCount();
  void UpdateAdsRestoreTime();
  void OnNewUtcDay();
  void OnNewUtcWeek();
  void OnClickFreePlay();
  void OnClickAdsPlay();
  void PlayBossRaid();
  void OnClickShowGuide();
  void OnClickShowBossInfo();
  void OnClickNextChallenge();

  int SelectedStage() const { return _selectedStage; }
  bool IsStartingBossRaid() const { return _isStartingBossRaid; }
  const std::vector<ember::Ref<UIBossRaidDifficultyReward>>& DifficultyRewards() const {
    return difficultyRewards;
  }
  UISeparateTextUpdate* SeparateTextUpdate() const;

  static BossRaidData* GetBossRaidData();
  static const BossRaidGlobalDataConfig* GetBossRaidDataConfig();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasBossRaid, UICanvas)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ClearDifficultyRewards();
  void DestroySeparateTextUpdate();
  // The play, free or ad, is taken inside the online action: none is lost offline, none taken twice.
  void PlayOnline(bool ad);
  ModeDailyPlays& Plays();

  std::vector<ember::Ref<UIBossRaidDifficultyReward>> difficultyRewards;
  ember::Ref<UISeparateTextUpdate> separateTextUpdate;
  int _selectedStage = 1;
  std::shared_ptr<BossRaidDifficultySaveData> _stageSaveData;
  const BossRaidDifficultyRewardDataConfig* _rewardDataConfig = nullptr;
  const BossRaidDifficultyStageRewardDataConfig* _stageRewardDataConfig = nullptr;
  const BossRaidInfoDataConfig* _bossInfoDataConfig = nullptr;
  std::string _bossId;
  bool _isStartingBossRaid = false;
  std::unique_ptr<ModeDailyPlays> plays_;  // made at the first use, once the screen has its handle
  std::shared_ptr<int> clock_listener_;    // the day and week subscriptions live while the screen is shown
};

// One numbered ability of the boss info page.
class UIBossRaidAbilityInfo final : public UIComponent {
 public:
  ember::Ref<ember::ui::Label> txtIndex, txtInfo;
  void Setup(const std::string& index, const std::string& info);
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIBossRaidAbilityInfo, UIComponent)
};

// The week's boss: its portrait and its abilities, numbered.
class CanvasBossRaidBossInfo final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose, btnSubClose;
  ember::Ref<ember::ui::Image> imgAvatar;
  ember::Ref<ember::Node> uiAbilityInfoPrefab;
  ember::Ref<ember::Node> tfAbilityContainer;

  void OnInit() override;
  void Open() override;
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }
  void SetupBossInfo();
  std::size_t AbilityCount() const { return _listAbilityInfo.size(); }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasBossRaidBossInfo, UICanvas)

 private:
  void ClearAbilities();
  std::vector<ember::Ref<UIBossRaidAbilityInfo>> _listAbilityInfo;
};

// How the raid works, on one page.
class CanvasBossRaidGuide final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasBossRaidGuide, UICanvas)
};

}  // namespace emberwall
