// UIGameResource is the one cell that shows any reward or cost item: an icon or a hero or artifact portrait,
// a tier frame, "x" and the amount's display form, and optional marks (piece, claimed, x2 gold). A tap on
// its detail button opens the resource tooltip. The reward recap hides cells with SetupAnim and reveals each
// with PlayAnimAppear. A missing item is reported and the cell turns blank.
//
// UIRewardStatusGameResource wraps a cell with a claim status for reward tracks: status marks, a claim
// button and the claim callback; a tap that cannot claim opens the tooltip.
#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "player/reward_status.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class UIGameResource : public CachedBehaviour {
 public:
  EResourceType type = EResourceType::None;
  ember::Ref<ember::Node> tfRoot;
  ember::Ref<ember::ui::Button> btnDetail;
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::Node> goClaimed;
  ember::Ref<ember::Node> goResource;
  ember::Ref<ember::Node> goContent;
  ember::Ref<ember::Node> goPiece;
  ember::Ref<ember::Node> goBlank;
  ember::Ref<ember::ui::Image> imgResourceIcon;
  ember::Ref<ember::Node> goHeroPiece;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::ui::Image> imgHeroIcon;
  ember::Ref<ember::Node> goArtifactPiece;
  ember::Ref<ember::ui::Image> imgArtifactIcon;
  ember::Ref<ember::Node> goRandomHeroPiece;
  float animDuration = 0.25f;  // seconds
  std::string ease = "out-back";
  ember::Ref<ember::Node> goAnim;
  ember::Ref<ember::ui::Image> imgX2GoldReward;
  ember::Ref<ember::ui::Label> txtX2GoldReward;

  void Setup(const ShownResourcePtr& gameResource);
  void SetupBlank();
  void SetupAnim();
  void PlayAnimAppear();
  void UpdateAmount(const BigNumber& amount);
  void SetActionX2GoldReward(bool status);
  void SetClaimed();
  void SetFrameSprite(const std::string& sprite);
  // Opens the tooltip while the content shows; answers whether one opened.
  bool ShowInfo();
  static BigNumber GetValueByResource(const ShownResource& gameResource) { return gameResource.GetAmount(); }
  EResourceType ResourceType() const { return type; }
  ember::Node* GoAnim() const { return goAnim.Get(); }
  // Whether an item is showing (not blank).
  bool HasContent() const { return has_content_; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetupPortrait(ember::Node* shown, const std::string& portrait_sprite, ember::ui::Image* portrait,
                     const std::string& frame_sprite);

  ember::Tween tween_appear_;
  bool has_content_ = false;

  DESCRIBE(UIGameResource, CachedBehaviour, type, tfRoot, goClaimed, goHeroPiece, imgHeroIcon,
           goArtifactPiece, imgArtifactIcon, goRandomHeroPiece, animDuration, ease, goAnim, imgX2GoldReward,
           txtX2GoldReward)
};

class UIRewardStatusGameResource : public UIViewOf<ShownResourcePtr, ERewardStatus> {
 public:
  ember::Ref<UIGameResource> uiGameResource;
  ember::Ref<ember::Node> goClaimed;
  ember::Ref<ember::Node> goClaimable;
  ember::Ref<ember::Node> goNotClaimable;
  ember::Ref<ember::Node> goLock;
  ember::Ref<ember::ui::Button> btnClaim;

  const ShownResourcePtr& GameResource() const { return uiData1; }
  ERewardStatus Status() const { return uiData2; }
  ember::ui::Button* BtnClaim() const { return btnClaim.Get(); }

  void SetData(ShownResourcePtr gameResource, ERewardStatus status) override;
  void Refresh() override;
  void RefreshGameResource();
  void RefreshStatus();
  void SetClaimAction(std::function<void()> onClaim);
  void OnClickClaim();
  void SetFrameSprite(const std::string& sprite);

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnDestroy() override;

 private:
  std::function<void()> on_claim_;
  ember::ListenerId claim_listener_;

  DESCRIBE(UIRewardStatusGameResource, UIView, uiGameResource, goClaimed, goClaimable, goNotClaimable, goLock,
           btnClaim)
};

}  // namespace emberwall
