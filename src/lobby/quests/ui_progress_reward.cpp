/*
 * Drives a milestone cell's looks and button: SetStatus stores the status and switches on one of
 * three nodes, while WireClaim routes clicks to the virtual OnClickClaim.
 */
#include "lobby/quests/ui_progress_reward.h"

#include "engine/ui/rect.h"

namespace emberwall {

void UIProgressReward::SetPosition(ember::Vec2 position) {
  if (auto* rect = GetNode().GetComponent<ember::ui::Rect>()) rect->offset = position;
}

void UIProgressReward::SetStatus(ERewardStatus newStatus) {
  // Stored before the switch, so a status without a look of its own is still recorded while the
  // old look stays.
  status = newStatus;
  switch (newStatus) {
    case ERewardStatus::Claimed: HandleStatusClaimed(); return;
    case ERewardStatus::NotClaimable: HandleStatusNotClaimable(); return;
    case ERewardStatus::Claimable: HandleStatusClaimable(); return;
    default: return;
  }
}

void UIProgressReward::HandleStatusClaimed() { ShowOnly(goClaimed); }
void UIProgressReward::HandleStatusNotClaimable() { ShowOnly(goNotClaimable); }
void UIProgressReward::HandleStatusClaimable() { ShowOnly(goClaimable); }

// Compares addresses, so `shown` must be one of the three members itself; a copy would switch all
// of them off.
void UIProgressReward::ShowOnly(const ember::Ref<ember::Node>& shown) {
  for (const ember::Ref<ember::Node>* look : {&goClaimed, &goNotClaimable, &goClaimable}) {
    if (ember::Node* node = look->Get()) node->SetActive(look == &shown);
  }
}

void UIProgressReward::WireClaim() {
  // Setup may run again on the same cell; a second listener would make one click run OnClickClaim
  // twice.
  if (wired_) return;
  wired_ = true;
  if (ember::ui::Button* button = btnClaim.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickClaim(); });
}

}  // namespace emberwall
