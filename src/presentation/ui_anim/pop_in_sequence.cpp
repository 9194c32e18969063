/*
 * Starts one delayed scale tween per visible node and hands them to the caller's vector, which
 * lets the next call stop them.
 */
#include "presentation/ui_anim/pop_in_sequence.h"

#include "engine/core/node.h"

namespace emberwall {

void PlayPopInSequence(const std::vector<ember::Node*>& nodes, float duration, float interval,
                       std::vector<ember::Tween>& tweens) {
  for (ember::Tween& tween : tweens) tween.Kill();
  tweens.clear();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    ember::Node* node = nodes[i];
    if (!node || !node->ActiveInHierarchy()) continue;
    // Set at once, so a node waiting out its delay does not show at full size.
    node->SetScale({0, 0});
    ember::Ref<ember::Node> target(node);
    ember::Tween tween = ember::TweenFloat(ember::Lifetime(*node), 0, 1, duration, [target](float s) {
      if (ember::Node* live = target.Get()) live->SetScale({s, s});
    });
    // With an interval of 0.05, the node at index 3 starts after 0.15 seconds.
    tween.SetEase(ember::Ease::OutBack).SetDelay(interval * static_cast<double>(i));
    tweens.push_back(std::move(tween));
  }
}

}  // namespace emberwall
