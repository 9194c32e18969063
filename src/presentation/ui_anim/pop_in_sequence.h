// Rows or cells that grow in one after another as a list opens.
#pragma once

#include <vector>

#include "engine/anim/tween.h"

namespace ember {
class Node;
}  // namespace ember

namespace emberwall {

// Each shown node of `nodes` grows from nothing to full size over `duration` seconds with a slight overshoot,
// the i-th `interval` x i seconds after the first (a null or hidden node keeps its place in the count). The
// tweens replace those held in `tweens`, which are stopped first.
void PlayPopInSequence(const std::vector<ember::Node*>& nodes, float duration, float interval,
                       std::vector<ember::Tween>& tweens);

}  // namespace emberwall
