// A UI in a 1080 x 1920 window with one canvas, and a finger to tap it with. Window pixels are UI pixels
// with y turned over, so a test can think in UI space.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"

namespace ember::ui::testing {

struct UiFixture : ::testing::Test {
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  UiSystem& ui = engine.Service<UiSystem>();
  UiInput& input = engine.Service<UiInput>();
  Node& canvas_node = MakeCanvas("Canvas", 0);

  Node& MakeCanvas(std::string name, int order) {
    Node& node = scene.AddChild(std::move(name));
    node.AddComponent<Canvas>().order = order;
    return node;
  }
  // A node with a rectangle of `size` at `offset` from its parent's centre.
  static Rect& AddRect(Node& parent, std::string name, Vec2 size, Vec2 offset = {0, 0}) {
    Node& node = parent.AddChild(std::move(name));
    Rect& rect = node.AddComponent<Rect>();
    rect.size = size;
    rect.offset = offset;
    return rect;
  }
  static Image& AddPanel(Node& parent, std::string name, Vec2 size, Vec2 offset = {0, 0}) {
    Rect& rect = AddRect(parent, std::move(name), size, offset);
    return rect.GetNode().AddComponent<Image>();
  }
  void Frame(double seconds = 1.0 / 60) { engine.Frame(seconds); }
  void Frames(double seconds, double step = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += step) engine.Frame(step);
  }

  static Vec2 Window(Vec2 ui_point) { return {ui_point.x, 1920 - ui_point.y}; }
  void Send(window::InputType type, Vec2 ui_point) {
    window::InputEvent event;
    event.type = type;
    event.position = Window(ui_point);
    input.Dispatch(event);
  }
  void Tap(Vec2 ui_point) {
    Send(window::InputType::PointerDown, ui_point);
    Send(window::InputType::PointerUp, ui_point);
  }
  // A drag in `steps` moves, one frame each.
  void Drag(Vec2 from, Vec2 to, int steps = 10, bool release = true) {
    Send(window::InputType::PointerDown, from);
    for (int i = 1; i <= steps; ++i) {
      Send(window::InputType::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    if (release) Send(window::InputType::PointerUp, to);
  }
};

}  // namespace ember::ui::testing
