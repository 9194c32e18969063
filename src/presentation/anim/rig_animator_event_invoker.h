// Relays an animator clip's event to code: the clip calls _InvokEvent, which calls whatever was set.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace emberwall {

class RigAnimatorEventInvoker final : public ember::Component {
 public:
  std::function<void()> OnEvent;

  void _InvokEvent() {
    if (std::function<void()> call = OnEvent) call();
  }

  static void DescribeMore(ember::TypeInfo& info) {
    info.methods.push_back(EMBER_METHOD(RigAnimatorEventInvoker, _InvokEvent));
  }
  DESCRIBE(RigAnimatorEventInvoker, ember::Component)
};

}  // namespace emberwall
