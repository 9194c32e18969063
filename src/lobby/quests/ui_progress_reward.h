// A milestone cell of a progress strip (the quest boards' points, the login calendar's days): three looks
// for Claimed, NotClaimable and Claimable, the milestone's number and a button whose meaning the cell's
// family decides.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/reward_status.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIProgressReward : public CachedBehaviour {
 public:
  ERewardStatus status = ERewardStatus::None;
  ember::Ref<ember::Node> goClaimed;
  ember::Ref<ember::Node> goNotClaimable;
  ember::Ref<ember::Node> goClaimable;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Label> txtRequired;

  // The cell's place on its strip (the rectangle's offset from its anchor).
  virtual void SetPosition(ember::Vec2 position);
  virtual void OnClickClaim() {}
  // Shows the one look of the status; None and Lock change no look.
  void SetStatus(ERewardStatus newStatus);
  void HandleStatusClaimed();
  void HandleStatusNotClaimable();
  void HandleStatusClaimable();

  DESCRIBE(UIProgressReward, CachedBehaviour, status, goClaimed, goNotClaimable, goClaimable, btnClaim,
           txtRequired)

 protected:
  // Wires the claim button once.
  void WireClaim();

 private:
  void ShowOnly(const ember::Ref<ember::Node>& shown);
  bool wired_ = false;
};

}  // namespace emberwall
