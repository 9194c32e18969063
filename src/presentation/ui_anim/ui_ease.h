// An easing named in a template ("out-quad", "linear"...), read when a behaviour plays: an unknown name is
// an error naming the node and the field.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/error.h"
#include "engine/core/node.h"

namespace emberwall {

// A node's scale from `from` to `to`, for a step of a sequence: a plain ScaleTo would start from the scale
// the node has when the sequence is built, not when the step begins.
inline ember::Tween ScaleBetween(ember::Node& node, ember::Vec2 from, ember::Vec2 to, double seconds,
                                 ember::Ease ease = ember::Ease::OutQuad) {
  ember::Ref<ember::Node> target = &node;
  return ember::TweenVec2(node, from, to, seconds,
                          [target](ember::Vec2 scale) {
                            if (ember::Node* alive = target.Get()) alive->SetScale(scale);
                          })
      .SetEase(ease);
}

inline ember::Ease EaseNamed(const ember::Node& node, const char* field, const std::string& name) {
  ember::Ease ease = ember::Ease::Linear;
  if (!ember::ParseEase(name, ease))
    throw ember::ContentError(node.Path(), field,
                              "an easing such as out-quad or linear, found '" + name + "'");
  return ease;
}

}  // namespace emberwall
