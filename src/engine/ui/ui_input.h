// UiInput takes the player's input (the window's InputEvents; the mouse is the finger) to the UI. A tap
// lands on the topmost node that would catch it: canvases are searched front to back, and within one the
// last drawn first, counting only graphics that are raycast targets, in canvas groups that block taps, and
// where the masks above let the point through. The event then goes up the tree from that node to the first
// PointerTarget that takes it: a press, a click (released inside what was pressed, with no drag), a drag
// once the finger has moved past the threshold (the press is then let go), the wheel. Typed text and keys
// go to the focused target. The back key (Escape) goes to the newest back handler still alive: the
// newest open pop-up first.
//
// The playtest driver drives the game through HitTest, ScreenRectOf and Dispatch, as a finger would.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/type_info.h"
#include "engine/window/input_event.h"

namespace ember {
class Engine;
}

namespace ember::ui {

struct PointerEvent {
  Vec2 position{0, 0};        // UI space, reference pixels, y up
  Vec2 press_position{0, 0};  // where the press began
  Vec2 delta{0, 0};           // since the last pointer event
  Vec2 wheel{0, 0};           // wheel notches, y positive away from the player
  bool inside = false;        // PointerUp: released over the pressed target
};

// What answers input. Each hook that returns bool says whether it took the event; one that does not lets
// it go on up the tree.
class PointerTarget : public Component {
 public:
  virtual bool OnPointerDown(const PointerEvent&) { return false; }
  // After a press this target took: released, or let go because a drag took over.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}
  virtual bool OnDragBegin(const PointerEvent&) { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual bool OnScroll(const PointerEvent&) { return false; }
  // Focus: a target that asked for it gets typed text and keys until something else is pressed.
  virtual void OnText(std::string_view) {}
  virtual void OnKey(window::Key) {}
  virtual void OnFocusLost() {}

  // Whether canvas groups above let it answer.
  bool GroupsInteractable() const;

  static void DescribeMore(TypeInfo& info);
  DESCRIBE(PointerTarget, Component)
};

class UiInput {
 public:
  explicit UiInput(Engine& engine);

  // One input event, as the window gave it (window pixels, y down).
  void Dispatch(const window::InputEvent& event);

  // The node that would take a tap at a point of the window, or null.
  Node* HitTest(Vec2 window_px);
  // The same in UI space.
  Node* HitTestUi(Vec2 ui_point);
  // A node's rectangle in window pixels (origin top-left, y down); empty for a node without a rectangle.
  Box ScreenRectOf(const Node& node) const;

  // Drags start once the finger has moved this far from the press, in reference pixels.
  float drag_threshold = 12;
  // Wheel notch length in reference pixels, for scroll views.
  float wheel_step = 120;

  // Back handlers. The newest live one gets the back key; when it returns false the next older one is
  // asked. A handler is dropped when its owner dies, or with RemoveBackHandler.
  ListenerId PushBackHandler(Lifetime owner, std::function<bool()> handler);
  bool RemoveBackHandler(ListenerId id);
  // Raised when no handler took the back key (the game asks whether to quit).
  Event<> back_unhandled;
  // Sends the back key as if pressed; true when a handler took it.
  bool Back();

  void Focus(PointerTarget* target);
  PointerTarget* Focused() const { return focused_.Get(); }
  PointerTarget* Pressed() const { return pressed_.Get(); }
  bool Dragging() const { return dragging_; }
  // How many presses there have been and where the latest was, in UI space: for pop-ups that close on a tap
  // anywhere, which look once a frame whether the count moved.
  std::uint64_t PressCount() const { return press_count_; }
  Vec2 PressPosition() const { return press_position_; }
  // The finger as the world under the UI sees it: whether it is held, where it last was (window pixels)
  // and how many releases there have been, so a game board can poll presses and releases once a frame.
  bool PointerHeld() const { return pointer_down_; }
  Vec2 PointerWindowPosition() const { return pointer_window_px_; }
  std::uint64_t ReleaseCount() const { return release_count_; }

 private:
  template <typename F>
  PointerTarget* Bubble(Node* from, F&& takes);
  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  void Wheel(Vec2 notches);

  struct BackHandler {
    Lifetime owner;
    std::function<bool()> call;
    ListenerId id;
  };
  Engine* engine_;
  std::vector<BackHandler> back_;
  std::uint64_t next_back_id_ = 0;

  Ref<Node> press_node_;
  Ref<PointerTarget> pressed_;
  Ref<PointerTarget> drag_target_;
  Ref<PointerTarget> focused_;
  bool pointer_down_ = false;
  bool dragging_ = false;
  Vec2 press_position_{0, 0};
  std::uint64_t press_count_ = 0;
  std::uint64_t release_count_ = 0;
  Vec2 last_position_{0, 0};
  Vec2 pointer_window_px_{0, 0};
};

}  // namespace ember::ui
