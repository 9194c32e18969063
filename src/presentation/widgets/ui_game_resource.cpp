/*
 * Draws one reward item into a cell, and wraps such a cell with a claim status. Setup picks a
 * portrait or a plain icon by the item's kind, then sets the marks and the amount; a missing item
 * goes to SetupBlank instead. Both record in has_content_ whether there is something to show, and
 * ShowInfo relies on that before it opens a tooltip. The wrapper stores item and status, passes
 * the item on through Setup, and sends a tap either to the claim callback or to the cell's
 * ShowInfo.
 */
#include "presentation/widgets/ui_game_resource.h"

#include <stdexcept>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/error_reporting.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

void UIGameResource::DescribeMore(ember::TypeInfo& info) {
  // The member is a template argument of the lambda and can't be deduced from the name, hence the
  // spelled-out operator() calls below.
  auto optional = [&info]<auto Member>(const char* name) {
    info.fields.push_back(ember::detail::MakeField<Member>(name, /*optional=*/true));
  };
  optional.operator()<&UIGameResource::btnDetail>("btnDetail");
  optional.operator()<&UIGameResource::txtAmount>("txtAmount");
  optional.operator()<&UIGameResource::goResource>("goResource");
  optional.operator()<&UIGameResource::goContent>("goContent");
  optional.operator()<&UIGameResource::goPiece>("goPiece");
  optional.operator()<&UIGameResource::goBlank>("goBlank");
  optional.operator()<&UIGameResource::imgResourceIcon>("imgResourceIcon");
  optional.operator()<&UIGameResource::imgFrame>("imgFrame");
}

void UIGameResource::Start() {
  if (ember::ui::Button* button = btnDetail.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { ShowInfo(); });
}

// OnDestroy runs this too, so it has to bear being called twice; the second time the tween handle
// is already empty.
void UIGameResource::OnDisable() {
  tween_appear_.Kill();
  tween_appear_ = {};
}

void UIGameResource::OnDestroy() { OnDisable(); }

void UIGameResource::Setup(const ShownResourcePtr& gameResource) {
  // A node already being destroyed takes the same way out as a missing item, before any of the
  // item's data is read.
  if (!gameResource || GetNode().IsDestroying()) {
    ErrorReportingService::RecordException(
        std::make_exception_ptr(std::logic_error("UIGameResource received a null GameResource.")),
        "UIGameResource", "Setup");
    SetupBlank();
    return;
  }
  const ShownResource& item = *gameResource;
  const ResourceArt& art = ResourceArt::Current();
  has_content_ = true;
  SetShown(goContent, true);
  SetShown(goResource, true);
  SetShown(goBlank, false);
  // Each branch sets type, because ShowInfo later opens the tooltip by it and no longer has the
  // item.
  switch (item.kind) {
    case EShownResourceKind::Hero:
    case EShownResourceKind::HeroPiece:
      type = item.type;
      // A hero and a hero piece share this portrait; the goPiece mark set after the switch is what
      // tells them apart.
      SetupPortrait(goHeroPiece.Get(), art.HeroIcon(item.id), imgHeroIcon.Get(),
                    art.TierFrame(art.HeroTier(item.id)));
      break;
    case EShownResourceKind::ArtifactPiece:
      type = item.type;
      SetupPortrait(goArtifactPiece.Get(), art.ArtifactIcon(item.id), imgArtifactIcon.Get(),
                    art.TierFrame(art.ArtifactTier(item.id)));
      break;
    case EShownResourceKind::RandomHeroPiece:
      type = item.type;
      // There is no particular hero to draw, so no portrait image is passed, and the tier comes
      // from the item itself instead of a lookup by id.
      SetupPortrait(goRandomHeroPiece.Get(), "", nullptr, art.TierFrame(item.tier));
      break;
    default: {
      ErrorReportingService::WatchCrashCandidate("UIGameResource.SetupGameResource",
                                                 "Configuring standard resource UI");
      // A random essence is filed under plain Essence, so a tap on it opens that resource's
      // tooltip.
      type = item.kind == EShownResourceKind::RandomEssence ? EResourceType::Essence : item.type;
      SetShown(goHeroPiece, false);
      SetShown(goArtifactPiece, false);
      SetShown(goRandomHeroPiece, false);
      if (ember::ui::Image* icon = imgResourceIcon.Get()) {
        // SetupPortrait switches this icon off, so a cell reused for a plain resource has to
        // switch it on again.
        icon->GetNode().SetActive(true);
        // A missing sprite leaves the one shown before.
        if (std::string sprite = art.IconSprite(item); !sprite.empty()) icon->SetSprite(sprite);
      }
      if (ember::ui::Image* frame = imgFrame.Get()) {
        if (std::string sprite = art.FrameSprite(item); !sprite.empty()) frame->SetSprite(sprite);
      }
    }
  }
  SetShown(goPiece,
           item.kind == EShownResourceKind::HeroPiece || item.kind == EShownResourceKind::RandomHeroPiece);
  UpdateAmount(item.GetAmount());
  // Clears the appear effect and the x2 mark a reused cell may still carry. PlayAnimAppear and
  // SetActionX2GoldReward therefore have to be called after Setup, or their effect is lost.
  SetShown(goAnim, false);
  EnableObject(true);
  SetActionX2GoldReward(false);
}

void UIGameResource::SetupPortrait(ember::Node* shown, const std::string& portrait_sprite,
                                   ember::ui::Image* portrait, const std::string& frame_sprite) {
  SetShown(imgResourceIcon, false);
  // Shows one portrait group and hides the other two, so a cell reused for another kind keeps no
  // old portrait. A null shown hides all that are present.
  for (ember::Node* group : {goHeroPiece.Get(), goArtifactPiece.Get(), goRandomHeroPiece.Get()}) {
    if (group) group->SetActive(group == shown);
  }
  if (portrait) portrait->SetSprite(portrait_sprite);
  if (ember::ui::Image* frame = imgFrame.Get()) frame->SetSprite(frame_sprite);
}

// type keeps the value of the item shown before, so has_content_ must be cleared here: it is what
// stops ShowInfo from opening the old item's tooltip.
void UIGameResource::SetupBlank() {
  has_content_ = false;
  SetShown(goContent, false);
  SetShown(goResource, false);
  SetShown(goBlank, true);
  EnableObject(true);
}

// Leaves the root at scale 0 and switched off, the state from which PlayAnimAppear switches it on
// and grows it to full size.
void UIGameResource::SetupAnim() {
  if (ember::Node* root = tfRoot.Get()) {
    root->SetScale({0, 0});
    root->SetActive(false);
  }
}

void UIGameResource::PlayAnimAppear() {
  SetShown(goAnim, true);
  ember::Node* root = tfRoot.Get();
  if (!root) return;
  root->SetActive(true);
  // A second call while the cell is still growing would otherwise leave two tweens writing the
  // same scale.
  tween_appear_.Kill();
  ember::Ease curve = ember::Ease::OutBack;
  ember::ParseEase(ease, curve);
  tween_appear_ = ember::ScaleTo(*root, {1, 1}, animDuration, curve);
}

void UIGameResource::UpdateAmount(const BigNumber& amount) {
  if (ember::ui::Label* label = txtAmount.Get()) label->SetText("x" + amount.ToStringUI());
}

void UIGameResource::SetActionX2GoldReward(bool status) {
  SetShown(imgX2GoldReward, status);
  if (ember::ui::Label* label = txtX2GoldReward.Get()) label->GetNode().SetActive(status);
}

void UIGameResource::SetClaimed() { SetShown(goClaimed, true); }

void UIGameResource::SetFrameSprite(const std::string& sprite) {
  // An empty name keeps the present frame, whereas SetupPortrait passes its frame name on
  // unchecked.
  if (ember::ui::Image* frame = imgFrame.Get(); frame && !sprite.empty()) frame->SetSprite(sprite);
}

bool UIGameResource::ShowInfo() {
  if (!has_content_) return false;
  // Only a content node that exists and is itself switched off blocks the tooltip; a cell that has
  // none still opens it.
  if (ember::Node* content = goContent.Get(); content && !content->ActiveSelf()) return false;
  return ResourceTooltip::Open(type, GetNode());
}

void UIRewardStatusGameResource::DescribeMore(ember::TypeInfo& info) {
  auto optional = [&info]<auto Member>(const char* name) {
    info.fields.push_back(ember::detail::MakeField<Member>(name, /*optional=*/true));
  };
  optional.operator()<&UIRewardStatusGameResource::goClaimed>("goClaimed");
  optional.operator()<&UIRewardStatusGameResource::goClaimable>("goClaimable");
  optional.operator()<&UIRewardStatusGameResource::goNotClaimable>("goNotClaimable");
  optional.operator()<&UIRewardStatusGameResource::goLock>("goLock");
}

void UIRewardStatusGameResource::SetData(ShownResourcePtr gameResource, ERewardStatus status) {
  uiData1 = std::move(gameResource);
  uiData2 = status;
  RefreshGameResource();
  RefreshStatus();
}

void UIRewardStatusGameResource::Refresh() {
  RefreshGameResource();
  RefreshStatus();
}

void UIRewardStatusGameResource::RefreshGameResource() {
  // Without an item the cell stays as it is; passing null on to Setup would report an error and
  // blank it.
  if (UIGameResource* cell = uiGameResource.Get(); cell && uiData1) cell->Setup(uiData1);
}

void UIRewardStatusGameResource::RefreshStatus() {
  SetShown(goClaimed, uiData2 == ERewardStatus::Claimed);
  SetShown(goClaimable, uiData2 == ERewardStatus::Claimable);
  SetShown(goNotClaimable, uiData2 == ERewardStatus::NotClaimable);
  SetShown(goLock, uiData2 == ERewardStatus::Lock);
  if (ember::ui::Button* button = btnClaim.Get()) {
    // The button follows the item and not the status: a locked or claimed reward must still take a
    // tap, which OnClickClaim turns into a tooltip.
    button->GetNode().SetActive(uiData1 != nullptr);
    button->SetInteractable(uiData1 != nullptr);
  }
}

void UIRewardStatusGameResource::SetClaimAction(std::function<void()> onClaim) {
  on_claim_ = std::move(onClaim);
  if (ember::ui::Button* button = btnClaim.Get()) {
    // The former listener goes first, so setting an action repeatedly still leaves one listener
    // and a tap claims once.
    if (claim_listener_) button->onClick.Remove(claim_listener_);
    claim_listener_ = button->onClick.Add(ember::Lifetime(*this), [this] { OnClickClaim(); });
  }
  RefreshStatus();
}

// The status is read at the time of the tap, so a later SetData takes effect without the button
// being wired again.
void UIRewardStatusGameResource::OnClickClaim() {
  if (uiData2 == ERewardStatus::Claimable && on_claim_) {
    // The callback may set a new one.
    std::function<void()> claim = on_claim_;
    // Replacing on_claim_ during the call would destroy the function being run, along with its
    // captures; the local copy lives until the call returns.
    claim();
    return;
  }
  if (UIGameResource* cell = uiGameResource.Get()) cell->ShowInfo();
}

void UIRewardStatusGameResource::SetFrameSprite(const std::string& sprite) {
  if (UIGameResource* cell = uiGameResource.Get()) cell->SetFrameSprite(sprite);
}

void UIRewardStatusGameResource::OnDestroy() {
  if (ember::ui::Button* button = btnClaim.Get(); button && claim_listener_)
    button->onClick.Remove(claim_listener_);
  // An empty id marks that nothing is registered, the same test SetClaimAction makes before it
  // removes a listener.
  claim_listener_ = {};
}

}  // namespace emberwall
