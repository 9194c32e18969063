/*
 * Passes the end of a death clip on to the effect that owns this node.
 */
#include "battle/enemies/animation_event_forwarder.h"

#include "engine/core/node.h"
#include "presentation/fx/animated_fbf_enemy_dead_fx.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void AnimationEventForwarder::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&AnimationEventForwarder::parentFx>("parentFx", true));
  // Registered by name so that a clip event can reach the method.
  info.methods.push_back(EMBER_METHOD(AnimationEventForwarder, OnAnimationComplete));
}

void AnimationEventForwarder::Awake() {
  // A parentFx that is already set wins over the search through the parents.
  if (!parentFx) parentFx = GetNode().GetComponentInParent<AnimatedFbfEnemyDeadFx>();
}

void AnimationEventForwarder::OnAnimationComplete() {
  if (AnimatedFbfEnemyDeadFx* fx = parentFx.Get()) fx->OnAnimationComplete();
}

}  // namespace emberwall
