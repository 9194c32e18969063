// Keeps a text from catching taps: a label over a button (a price, a count) lets the tap through to it.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/label.h"

namespace emberwall {

class TextDisableRaycastTarget final : public ember::Component {
 protected:
  void OnEnable() override {
    if (ember::ui::Label* label = GetComponent<ember::ui::Label>()) label->raycast_target = false;
  }

  DESCRIBE(TextDisableRaycastTarget, ember::Component)
};

}  // namespace emberwall
