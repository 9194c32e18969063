// CanvasTooltip is the base of the tooltip pop-ups (ability, resource, reward and debuff information, the
// recon pop-ups, the in-run hero card): it closes by itself timeClose seconds of game time after it was
// switched on, or on a tap outside its protected areas, and raises OnClose when it closes.
//
// A tooltip is not a managed screen: its enable and disable hooks replace the screen base's, so it never
// registers with UIManager (the shop's mass close does not reach it) and does not follow language changes.
// Only CloseDirectly() completes its close awaiter. Each enabling starts one pair of waits and cancels the
// pair of the enabling before, so a wait of an earlier opening never closes a later one.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Image;
class Rect;
}  // namespace ember::ui

namespace emberwall {

class CanvasTooltip : public UICanvas {
 public:
  ember::Event<> OnClose;
  bool isAutoClose = false;
  float timeClose = 0;  // seconds of game time
  bool isClickToClose = false;
  // A tap inside one of these leaves the tooltip open.
  std::vector<ember::Ref<ember::ui::Rect>> areaNotClosed;

  std::vector<ember::Ref<ember::ui::Rect>>& AreaNotClosed() { return areaNotClosed; }
  void SetAreaNotClosed(std::vector<ember::Ref<ember::ui::Rect>> areas) { areaNotClosed = std::move(areas); }
  bool IsClickToClose() const { return isClickToClose; }
  void SetClickToClose(bool value) { isClickToClose = value; }

  // Raises OnClose, then closes as any screen does.
  void CloseDirectly() override;
  virtual void ReturnColor(ember::Color color, ember::ui::Image* img);
  // Whether the latest press lies inside a protected area (UI space).
  bool IsPointerOverExceptionArea() const;
  // Puts a bubble that is pinned to the centre of `area` (its parent) at `ui_point` plus `offset`, slid
  // sideways as far as it must be to stay inside the area; its `tail` child, when it has one, slides back
  // to keep pointing at the point.
  static void PlaceBubble(ember::ui::Rect& bubble, const ember::ui::Rect& area, ember::Vec2 ui_point,
                          ember::Vec2 offset);
  // The same for a bubble inside its parent's rectangle, at the centre of `source` plus `offset`: how the
  // information pop-ups point at the cell tapped. Nothing without a bubble or a parent rectangle.
  static void PinBubbleTo(ember::ui::Rect* bubble, const ember::ui::Rect& source, ember::Vec2 offset);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static ember::Task<> AutoClose(ember::Ref<CanvasTooltip> tooltip, ember::CancellationToken token);
  static ember::Task<> CloseOnOutsideTap(ember::Ref<CanvasTooltip> tooltip, ember::CancellationToken token);
  void DropWaits();

  std::unique_ptr<ember::CancellationSource> cancel_token_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasTooltip, UICanvas, isAutoClose, timeClose, isClickToClose)
};

}  // namespace emberwall
