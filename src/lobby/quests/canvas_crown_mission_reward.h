// The crown missions' screens. CanvasCrownMissionInfo lists a stage's three missions, the crowns won
// against the crowns the last reward needs, and a red dot while rewards wait. CanvasCrownMissionReward lists
// the rewards by crown count, each Claimed, Claimable or still ahead; one claim pays every reward the crowns
// won have reached, and the list opens on the nearest one to claim.
#pragma once

#include <limits>
#include <vector>

#include "config/game_resource.h"
#include "engine/anim/tween.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/object_pool.h"
#include "player/reward_status.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_light_sweep.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

struct CampaignCrownMissionDataConfig;

// One mission: its text, read again when the language changes.
class UICrownMissionInfo final : public UIComponent {
 public:
  ember::Ref<ember::ui::Label> txtDescription;
  const CampaignCrownMissionDataConfig* config = nullptr;

  void Setup(const CampaignCrownMissionDataConfig& mission);
  void OnLanguageChanged(ELanguage language) override;

  DESCRIBE(UICrownMissionInfo, UIComponent, txtDescription)
};

class UICrownMissionReward final : public UIComponent {
 public:
  ember::Ref<ember::Node> goDimed;
  ember::Ref<ember::Node> goLight;
  ember::Ref<ember::ui::Image> imgLeftCrown;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Button> btnNotClaim;
  ember::Ref<ember::ui::Label> txtCrownRequired;
  ERewardStatus status = ERewardStatus::None;
  ember::Ref<UILightSweep> lightSweep;
  std::vector<std::string> bgLeft;  // reached, still ahead
  ember::Ref<ember::Node> tfResource;
  ember::Ref<ember::Node> uiGameResourcePrefab;
  int crownRequired = 0;

  void Setup(int crowns, const GameResourceList& rewards);
  void SetupRewards(const GameResourceList& rewards);
  void ClearRewards();
  // Claimed once the claimed count reaches the row, Claimable once the crowns won do, else NotClaimable.
  void Refresh();
  void SetStatus(ERewardStatus newStatus);
  void SetLeftCrownSprite(int index);
  void OnClickClaim();
  int CrownRequired() const { return crownRequired; }
  ERewardStatus Status() const { return status; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UICrownMissionReward, UIComponent, goDimed, goLight, imgLeftCrown, btnClaim, btnNotClaim,
           txtCrownRequired, bgLeft, tfResource, uiGameResourcePrefab)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<ember::Ref<UIGameResource>> uiGameResources;
};

class CanvasCrownMissionInfo final : public UICanvas {
 public:
  ember::Ref<ember::Node> uiCrownMissionInfoPrefab;
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<ember::ui::Button> btnCrown;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Label> txtCrown;
  ember::Ref<UINotification> notification;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  void HandleEventClaimedCrownRewards(bool, const std::string&);
  static bool IsOutOfTotalCrowns();
  void OnClickOpenReward();

  DESCRIBE(CanvasCrownMissionInfo, UICanvas, uiCrownMissionInfoPrefab, tfContainer, btnCrown, btnClose,
           txtCrown, notification)
};

class CanvasCrownMissionReward final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Label> txtCrownOwned;
  ember::Ref<ember::Node> rowPrefab;  // the template row, switched off
  ember::Ref<ember::Node> content;
  ember::Ref<ember::ui::ScrollView> scrollRect;
  float itemScaleAnimDuration = 0.2f;
  float itemScaleAnimInterval = 0.035f;
  std::vector<ember::Ref<UICrownMissionReward>> uiMissionRewards;

  void OnInit() override;
  // Redraws the rows, then scrolls to the nearest one to claim and lets the rows pop in.
  void Open() override;
  void BackKey() override { CloseDirectly(); }
  void Refresh();
  void EnsureRewardItems();
  void ScrollToNearestClaimable();
  UICrownMissionReward* GetNearestClaimableReward() const;
  void PlayItemScaleSequence();

  DESCRIBE(CanvasCrownMissionReward, UICanvas, btnClose, txtCrownOwned, rowPrefab, content, scrollRect,
           itemScaleAnimDuration, itemScaleAnimInterval)

 private:
  ember::Task<> PlayOpenItemsAsync();
  int lastRewardDataCount = std::numeric_limits<int>::min();
  std::vector<ember::Tween> item_tweens_;
};

}  // namespace emberwall
