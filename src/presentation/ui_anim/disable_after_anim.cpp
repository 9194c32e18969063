/*
 * Plays a named state on the nearest animator found, waits for that state's duration and then
 * switches the node off.
 */
#include "presentation/ui_anim/disable_after_anim.h"

#include "engine/anim/animator.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"

namespace emberwall {

namespace {
// The first animator on the node or below it, switched off ones included.
ember::anim::Animator* FindAnimator(ember::Node& node) {
  if (auto* own = node.GetComponent<ember::anim::Animator>()) return own;
  // Depth first: a child's whole branch is searched before the next child.
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    if (auto* found = FindAnimator(node.Child(i))) return found;
  }
  return nullptr;
}
}  // namespace

void DisableAfterAnim::OnEnable() {
  if (useAuto) PlayAnimThenDisable(animName);
}

void DisableAfterAnim::PlayAnimThenDisable(const std::string& name) {
  if (name.empty()) return;
  ember::anim::Animator* animator = FindAnimator(GetNode());
  if (!animator) return;
  animator->Play(name, 0);
  // A name that matches no state leaves this at zero, so the object goes after a zero delay.
  double seconds = 0;
  for (const ember::anim::AnimatorState& state : animator->states) {
    if (state.name == name) seconds = state.duration;  // our states play at speed 1
  }
  DisableAfter(seconds, ++play_);
}

ember::Task<void> DisableAfterAnim::DisableAfter(double seconds, std::uint64_t play) {
  co_await ember::Delay(seconds);
  // A later call raises play_, so an earlier wait, say play 1 when play_ is 2, ends without hiding
  // the object.
  if (play == play_) GetNode().SetActive(false);
}

}  // namespace emberwall
