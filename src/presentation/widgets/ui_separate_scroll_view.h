// UISeparateScrollView is a scroll view on its own canvas, drawn just above the screen that places it.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UISeparateScrollView : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Canvas> canvas;  // the own node's when left out
  int _additionalSortingOrder = 1;

  void Setup(int sortingOrder);
  // The offset from its anchor, UI pixels.
  void SetPosition(ember::Vec2 position);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISeparateScrollView, CachedBehaviour, _additionalSortingOrder)
};

}  // namespace emberwall
