// A tap-to-dismiss layer: releasing a press on it switches its object off.
#pragma once

#include "engine/ui/ui_input.h"

namespace emberwall {

class DisableOnPointerUp final : public ember::ui::PointerTarget {
 public:
  bool OnPointerDown(const ember::ui::PointerEvent&) override { return true; }
  void OnPointerUp(const ember::ui::PointerEvent&) override { GetNode().SetActive(false); }
  void OnClick(const ember::ui::PointerEvent&) override {}

  DESCRIBE(DisableOnPointerUp, ember::ui::PointerTarget)
};

}  // namespace emberwall
