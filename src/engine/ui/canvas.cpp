/*
 * Registers canvases with the UI system while they are enabled, and works out what the groups
 * above a node add up to. The group queries walk from the node to the root on each call and cache
 * nothing, so a changed group counts from the next query.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace ember::ui {

void Canvas::DescribeMore(TypeInfo& info) { info.companions.push_back(&TypeOf<Rect>()); }

Canvas* Canvas::ParentCanvas() const {
  // Starting at the parent keeps a canvas from finding itself.
  Node* parent = GetNode().Parent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::OnEnable() { sequence_ = Engine::Current().Service<UiSystem>().Register(*this); }
void Canvas::OnDisable() { Engine::Current().Service<UiSystem>().Unregister(*this); }

float CanvasGroup::AlphaOf(const Node& node) {
  float alpha = 1;
  for (const Node* n = &node; n; n = n->Parent()) {
    // Nested alphas of 0.5 and 0.5 give 0.25.
    if (auto* group = n->GetComponent<CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
  }
  return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    if (auto* group = n->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->interactable)
      return false;
  }
  return true;
}

bool CanvasGroup::BlocksAt(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    if (auto* group = n->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->blocks_raycasts)
      return false;
  }
  return true;
}

}  // namespace ember::ui
