// A Canvas is the root of a UI tree: it covers the whole UI space (1080 wide, 1920 to 2400 tall, y up) and
// draws above the world at the UI layer plus its `order`. A canvas inside another keeps its parent's
// layout but draws with its own order, so a pop-up canvas covers the HUD whatever the tree says. A
// CanvasGroup fades a subtree (alphas multiply down the tree) and can make it ignore taps or stop catching
// them at all.
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_info.h"

namespace ember::ui {

class Canvas final : public Component {
 public:
  int order = 0;

  // The canvas whose tree this one is drawn in, or null for a root canvas.
  Canvas* ParentCanvas() const;
  bool IsRoot() const { return ParentCanvas() == nullptr; }
  // Registration order, to break ties of equal orders: a later canvas draws on top.
  std::uint64_t Sequence() const { return sequence_; }

  static void DescribeMore(TypeInfo& info);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t sequence_ = 0;

  DESCRIBE(Canvas, Component, order)
};

class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;

  // The product of every enabled group's alpha from `node` up.
  static float AlphaOf(const Node& node);
  // False when a group above (or on) `node` is not interactable.
  static bool InteractableAt(const Node& node);
  // False when a group above (or on) `node` lets taps through.
  static bool BlocksAt(const Node& node);

  DESCRIBE(CanvasGroup, Component, alpha, interactable, blocks_raycasts)
};

}  // namespace ember::ui
