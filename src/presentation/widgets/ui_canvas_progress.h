// UICanvasProgress is the hero's mana bar: "current/max" and a slider filled by their ratio.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UICanvasProgress : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Slider> slider;
  ember::Ref<ember::ui::Label> txtMp;

  // Empty at 0 or less; else the ratio, clamped to 0..1 (full when the maximum is 0).
  void SetProgress(float currentMp, float maxMp);
  // A float in its shortest exact text: 30, 2.5.
  static std::string FloatText(float value);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UICanvasProgress, CachedBehaviour)
};

}  // namespace emberwall
