// What the player did, in our own terms: the window turns its system's events into these, and the playtest
// driver injects them directly. The mouse is the finger; Escape is the phone's back key.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/math.h"

namespace ember::window {

enum class InputType : std::uint8_t {
  PointerDown,
  PointerMove,
  PointerUp,
  Wheel,
  Text,
  Key,
  Back,
  Quit,
  FocusGained,
  FocusLost,
  Minimised,
  Restored,
  Resized,
};

// The keys that text fields and menus answer; everything else is dropped at the door.
enum class Key : std::uint8_t { Enter, Backspace, Delete, Left, Right, Home, End, Tab };

struct InputEvent {
  InputType type = InputType::PointerMove;
  Vec2 position{0, 0};  // pointer events: window pixels, origin top-left, y down
  Vec2 wheel{0, 0};     // Wheel: notches, y positive away from the player
  std::string text;     // Text: UTF-8 as typed
  Key key = Key::Enter;
  int width = 0, height = 0;  // Resized: the new size in window pixels
};

// First in, first out; the frame drains it at its start.
class InputQueue {
 public:
  void Push(InputEvent event) { events_.push_back(std::move(event)); }
  bool Pop(InputEvent& out) {
    if (events_.empty()) return false;
    out = std::move(events_.front());
    events_.pop_front();
    return true;
  }
  bool Empty() const { return events_.empty(); }
  std::size_t Size() const { return events_.size(); }
  void Clear() { events_.clear(); }

 private:
  std::deque<InputEvent> events_;
};

}  // namespace ember::window
