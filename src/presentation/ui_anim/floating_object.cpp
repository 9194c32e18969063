/*
 * Runs an endless yoyo tween on the node's world height while it is enabled, measured from a
 * height read once.
 */
#include "presentation/ui_anim/floating_object.h"

#include "engine/core/node.h"

namespace emberwall {

void FloatingObject::Awake() { origin_pos_y_ = GetNode().WorldPosition().y; }

void FloatingObject::OnEnable() {
  move_.Kill();
  ember::Node& node = GetNode();
  if (origin_pos_y_ == kUnread) origin_pos_y_ = node.WorldPosition().y;
  // posYMax counts from the low point, not the origin: origin 3, posYMin 0.5 and posYMax 0.2 bob
  // between 3.5 and 3.7.
  float low = origin_pos_y_ + posYMin;
  node.SetWorldPosition({node.WorldPosition().x, low});
  ember::Ref<ember::Node> self = &node;
  move_ = ember::TweenFloat(node, low, low + posYMax, floatingDuration,
                            [self](float y) {
                              // Takes x afresh at each step, so sideways movement by other code is
                              // kept.
                              if (ember::Node* alive = self.Get())
                                alive->SetWorldPosition({alive->WorldPosition().x, y});
                            })
              .SetEase(ember::Ease::InOutQuad)
              .SetLoops(-1, ember::LoopType::Yoyo);
}

void FloatingObject::OnDisable() { move_.Kill(); }

}  // namespace emberwall
