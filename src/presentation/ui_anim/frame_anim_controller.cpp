/*
 * Passes simple commands to the referenced animator and does nothing when there is none.
 */
#include "presentation/ui_anim/frame_anim_controller.h"

#include <string>

namespace emberwall {

void FrameAnimController::EnableAnimator() {
  if (ember::anim::Animator* found = animator.Get()) found->SetEnabled(true);
}

void FrameAnimController::StopAnimator() {
  if (ember::anim::Animator* found = animator.Get()) found->SetEnabled(false);
}

void FrameAnimController::ResetAnimator() {
  ember::anim::Animator* found = animator.Get();
  if (!found || found->CurrentState().empty()) return;
  std::string state = found->CurrentState();
  found->Play(state, 0);
  // Advancing by zero applies the state's first frame now without moving past it.
  found->Advance(0);
}

}  // namespace emberwall
