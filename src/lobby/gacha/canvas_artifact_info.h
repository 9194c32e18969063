// An artifact's page, opened from its cell on the Artifact tab: its level, the pieces toward the next one,
// what it does at its level, and the button that pays gold and pieces for the next level. One the player
// lacks shows what it does at level 1. Beside it, the chest's chances by tier.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/big_number.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

class ArtifactSaveData;
struct ArtifactDataConfig;

class CanvasArtifactInfo : public UICanvas {
 public:
  static constexpr const char* STR_LEVEL_LOCKED = "0/0";
  static constexpr const char* STR_ANIM_LEVEL_UP = "lvup";

  ember::Ref<UINotification> uiNotification;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtPiece;
  ember::Ref<ember::ui::Label> txtBuffDescription;
  ember::Ref<ember::ui::Label> txtUpgradeCost;
  ember::Ref<ember::ui::Label> txtTier;
  ember::Ref<ember::ui::Image> imgTier;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgFill;
  ember::Ref<ember::ui::Image> imgBtnUpgrade;
  ember::Ref<ember::ui::Button> btnUnlock;
  ember::Ref<ember::ui::Button> btnUpgrade;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> outsideClick;
  ember::Ref<ember::Node> goLevel;
  ember::Ref<ember::Node> goNotOwned;
  ember::Ref<ember::ui::SkeletonGraphic> rig;
  ember::Ref<ember::ui::SkeletonGraphic> rigIconLevelUp;
  ember::Ref<ember::ui::SkeletonGraphic> rigDescLevelUp;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  void Setup(int artifact_id, bool is_unlocked);
  using UICanvas::Setup;
  void Refresh();
  void OnClickUpgrade();
  void PlayAnimUpgrade();
  bool HasNotification() const { return has_notification_; }
  ember::Vec2 UpgradePos() const;
  int Id() const { return id_; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasArtifactInfo, UICanvas, txtName, txtLevel, txtPiece, txtBuffDescription, txtUpgradeCost,
           imgIcon, imgFill, btnUpgrade, btnClose, goLevel, goNotOwned)

 private:
  void SetupGeneral();
  void UpdateTextUpgrade();

  int id_ = 0;
  const ArtifactDataConfig* row_ = nullptr;
  std::shared_ptr<ArtifactSaveData> record_;
  BigNumber piece_require_;
  BigNumber gold_require_;
  bool has_notification_ = false;
};

class CanvasArtifactRate : public UICanvas {
 public:
  ember::Ref<ember::ui::Label> txtPercentCommon;
  ember::Ref<ember::ui::Label> txtPercentRare;
  ember::Ref<ember::ui::Label> txtPercentEpic;
  ember::Ref<ember::ui::Label> txtPercentLegend;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> outsideClick;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  void Setup() override;
  // A weight of 1234 is "12.34%", 2500 is "25%".
  static std::string RateText(int weight);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasArtifactRate, UICanvas, txtPercentCommon, txtPercentRare, txtPercentEpic, txtPercentLegend,
           btnClose)
};

}  // namespace emberwall
