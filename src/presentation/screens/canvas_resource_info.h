// CanvasResourceInfo is the bubble that names and describes a resource above the cell that was tapped: the
// name in the resource's own colour, the description below it. A tap on a resource cell's info button, or on
// a reward cell, opens it; it closes by itself after a while or on a tap outside the bubble.
#pragma once

#include "engine/core/math.h"
#include "foundation/game_enums.h"
#include "presentation/screens/canvas_tooltip.h"

namespace ember::ui {
class Label;
class Rect;
}  // namespace ember::ui

namespace emberwall {

class CanvasResourceInfo final : public CanvasTooltip {
 public:
  ember::Ref<ember::ui::Rect> rectTfContent;  // the bubble
  ember::Ref<ember::ui::Label> txtResourceName;
  ember::Ref<ember::ui::Label> txtResourceDesc;
  ember::Vec2 _offset{0, 120};  // from the tapped cell's centre to the bubble's pivot, in UI units

  // Fills and places the bubble; a type with no row of its own takes the colour of the table's default row.
  void ShowResourceInfo(EResourceType type, const ember::ui::Rect& sourceRect);
  // Puts the bubble above the source rectangle.
  void SetPosition(const ember::ui::Rect& sourceRect);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasResourceInfo, CanvasTooltip, txtResourceName, txtResourceDesc, _offset)
};

}  // namespace emberwall
