// The enemy codex. CanvasEnemyCodexNew lists the codex enemies one type at a time (Normal, Elite, Boss,
// Golem), each cell showing whether the enemy was met and how far its kill ladder has climbed; a tap on a
// newly met enemy takes its first-discovery reward, a tap on any other met enemy opens CanvasEnemyInfo, and
// claim-all takes every reward of the open tab. CanvasEnemyInfo shows one enemy: its texts, the current kill
// step and the step's reward, claimed there once the kills reach the step's target.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/shared_enums.h"
#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/big_number.h"
#include "player/enemy_slain_progress.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

struct EnemyCodexDataConfig;

// The ladder's reading of one record: a record is at its end on its last step once that step is claimed
// or its target reached; it has a reward to take while its first discovery waits, it is Completed, or its
// kills reach a configured target.
struct EnemyLadderState {
  BigNumber current;  // kills
  BigNumber target;   // of the current step; 0 when the step is not configured
  bool atEnd = false;
  bool claimable = false;
};
EnemyLadderState ReadEnemyLadder(const EnemySlainProgress& progress);

// One cell of the codex.
class UIEnemySelector final : public UIComponent {
 public:
  ember::Ref<UINotification> notification;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Image> imgAvatar;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::ui::Image> imgFill;
  ember::Ref<ember::ui::Label> txtStepLes;
  ember::Ref<ember::ui::Label> txtProgress;
  ember::Ref<ember::Node> goProgress;
  ember::Ref<ember::Node> goTxtFirstDiscovery;
  ember::Ref<ember::Node> goImgFirstDiscovery;
  ember::Ref<ember::Node> goImgDimed;
  ember::Ref<ember::Node> goNotPounded;
  ember::Color cHidden = ember::Color::White();
  std::string id;
  std::shared_ptr<EnemySlainProgress> dataProgress;

  void Setup(const std::string& enemyId, std::shared_ptr<EnemySlainProgress> progress);
  // Reads the record again from the save and redraws.
  void Refresh();
  void SetProgress();
  void SetNotification();
  void UpdateTextStep(const std::string& step);
  void OnClickSelect();
  void OnLanguageChanged(ELanguage language) override;

  DESCRIBE(UIEnemySelector, UIComponent, notification, btnSelect, txtName, imgAvatar, imgFrame, imgFill,
           txtStepLes, txtProgress, goProgress, goTxtFirstDiscovery, goImgFirstDiscovery, goImgDimed,
           goNotPounded, cHidden)

 protected:
  void Awake() override;

 private:
  void Draw();
};

// The list of the open tab; its cells are kept and reused from tab to tab.
class UITabEnemy final : public UIComponent {
 public:
  ember::Ref<ember::Node> rectTfContainer;
  ember::Ref<ember::Node> selectorPrefab;  // the template cell, switched off
  float itemScaleAnimDuration = 0.2f;
  float itemScaleAnimInterval = 0.035f;
  std::vector<ember::Ref<UIEnemySelector>> selectors;

  void Setup(EnemyType type);
  void Refresh();
  static std::vector<std::string> GetEnemyIdsWithType(EnemyType type);
  void ResetScrollbar();
  void PlayOpenAnimation();
  void PlayItemScaleSequence();

  DESCRIBE(UITabEnemy, UIComponent, rectTfContainer, selectorPrefab, itemScaleAnimDuration,
           itemScaleAnimInterval)

 private:
  ember::Task<> PlayOpenAnimationAsync();
  std::vector<ember::Ref<UIEnemySelector>> pool_;
  std::vector<ember::Tween> item_tweens_;
};

class CanvasEnemyCodexNew final : public UICanvas {
 public:
  EnemyType currentTab = EnemyType::Normal;
  ember::Ref<ember::ui::Label> txtFoundedCount;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnClaimAll;
  ember::Ref<ember::Node> goEnough;
  ember::Ref<ember::Node> goNotEnough;
  ember::Ref<UITabEnemy> uiTabEnemy;
  ember::Ref<ember::ui::Button> btnNormal;
  ember::Ref<ember::ui::Button> btnElite;
  ember::Ref<ember::ui::Button> btnBoss;
  ember::Ref<ember::ui::Button> btnGolem;
  ember::Ref<UINotification> uiNotyNormal;
  ember::Ref<UINotification> uiNotyElite;
  ember::Ref<UINotification> uiNotyBoss;
  ember::Ref<UINotification> uiNotyGolem;
  // The chosen look of each tab, in the order Normal, Elite, Boss, Golem.
  std::vector<ember::Ref<ember::Node>> tabSelected;
  bool isClaiming = false;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  // Rebuilds the list of the tab last viewed.
  void SetData();
  void OnClickTab(EnemyType type);
  void OnClickClaimAll();
  void HandleEnemySlainProgressUpdated(bool hasRewards, const std::string& enemyId);
  void UpdateFoundedCount();
  void UpdateNotifications();
  void UpdateClaimAllState();
  static void SetNotification(UINotification* badge, EnemyType type);
  static bool HasUnclaimedReward(EnemyType type);
  static bool IsRewardClaimable(const EnemySlainProgress& progress);
  static std::set<std::string> GetAllCodexEnemyIds();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasEnemyCodexNew, UICanvas, txtFoundedCount, btnClose, btnClaimAll, uiTabEnemy, btnNormal,
           btnElite, btnBoss, btnGolem, tabSelected)

 private:
  ember::Task<> ClaimAllAsync();
  void ShowSelectedTab();
};

// The reward of the current kill step, glowing while it can be taken.
class UIEnemyInfoGameResource final : public UIComponent {
 public:
  ember::Ref<ember::Node> imgLight;
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<UIGameResource> uiGameResource;
  EResourceType type = EResourceType::None;

  void Setup(EQuestStatus status, const GameResourcePtr& gameResource);
  EResourceType ResourceType() const { return type; }

  // The amount label is optional: the reward cell writes its own.
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIEnemyInfoGameResource, UIComponent, imgLight, uiGameResource)
};

class CanvasEnemyInfo final : public UICanvas {
 public:
  static constexpr const char* STR_MAX = "MAX";

  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Image> imgAvatar;
  ember::Ref<ember::ui::Image> imgFrameType;
  ember::Ref<ember::ui::Image> imgFill;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtType;
  ember::Ref<ember::ui::Label> txtCombatType;
  ember::Ref<ember::ui::Label> txtDescription;
  ember::Ref<ember::ui::Label> txtStep;
  ember::Ref<ember::ui::Label> txtProgress;
  ember::Color cFrameTypeNormal = ember::Color::White();
  ember::Color cFrameTypeBoss = ember::Color::White();
  ember::Ref<ember::Node> goFill;
  ember::Ref<ember::Node> goFillFull;
  ember::Ref<UIEnemyInfoGameResource> uiGameResource;
  std::string id;
  const EnemyCodexDataConfig* codexDataConfig = nullptr;
  ember::Ref<UIEnemySelector> selector;
  std::shared_ptr<EnemySlainProgress> enemySlainProgress;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  void ShowEnemyInfo(const std::string& enemyId, UIEnemySelector* uiEnemySelector);
  void ReloadData();
  void SetProgress();
  // The target of the step after `step` is 0 or less.
  static bool IsEffectiveLastStep(const std::string& id, int step);
  void OnEnemyProgressUpdated(bool hasRewards, const std::string& enemyId);
  void OnClickClaim();
  void OnClickClose() { CloseDirectly(); }
  void ForceRefresh();
  void OnLanguageChanged(ELanguage language) override;

  DESCRIBE(CanvasEnemyInfo, UICanvas, btnClose, btnSubClose, btnClaim, imgAvatar, imgFrameType, imgFill,
           txtName, txtType, txtCombatType, txtDescription, txtStep, txtProgress, cFrameTypeNormal,
           cFrameTypeBoss, goFill, goFillFull, uiGameResource)

 private:
  void RefreshRewardWidget();
  void DrawTexts();
  ember::Task<> ForceRefreshAsync();
};

}  // namespace emberwall
