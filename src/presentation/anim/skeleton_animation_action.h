// What an owner wants to hear of one animation it plays by name: its start, its completion (at the end of
// every loop for a looping one) and its named events.
#pragma once

#include <functional>
#include <string>

#include "engine/core/type_info.h"

namespace emberwall {

struct SkeletonAnimationAction {
  SkeletonAnimationAction() = default;
  SkeletonAnimationAction(std::string animation, std::function<void()> on_start,
                          std::function<void()> on_complete, std::function<void(const std::string&)> on_event)
      : name(std::move(animation)),
        onStart(std::move(on_start)),
        onComplete(std::move(on_complete)),
        onEvent(std::move(on_event)) {}

  std::string name;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  std::function<void(const std::string&)> onEvent;  // the event's name
};

}  // namespace emberwall
