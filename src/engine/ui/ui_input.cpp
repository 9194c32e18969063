/*
 * Turns window input into calls on PointerTargets. Dispatch converts window pixels to UI space and
 * hands the event to a pointer, wheel or back routine; presses, drag starts and the wheel find
 * their target by hit test and Bubble, while text and keys go straight to the focused one. The
 * press, drag and focus state is shared by these routines and held in Refs, because a hook may
 * destroy its own node or another. Hooks can also call back in, so state is mostly updated before
 * they run.
 */
#include "engine/ui/ui_input.h"

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace ember::ui {

namespace {

// Where a node lies with respect to its innermost mask at the point: under no mask, where that mask shows
// what it clips, or where it hides it (which only graphics shown outside their mask can be hit at).
enum class MaskSide { None, Shown, Hidden };

// Searches in the reverse of the draw order: children from last to first, then the node's own
// graphics, which lie beneath them. `side` comes from the masks above, so a mask on this node
// affects its children but not its own graphics. A canvas group that does not block raycasts
// removes its whole subtree from the search.
Node* HitNode(Node& node, Vec2 point, bool canvas_root, MaskSide side = MaskSide::None) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return nullptr;
  const Mask* mask = nullptr;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (!component.Enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(&component); group && !group->blocks_raycasts)
      return nullptr;
    if (!canvas_root && dynamic_cast<Canvas*>(&component)) return nullptr;  // searched in its own turn
    if (auto* found = dynamic_cast<Mask*>(&component)) mask = found;
  }
  if (side != MaskSide::Hidden || !mask) {  // a mask where an outer one hides clips all below it
    MaskSide inner = !mask ? side : mask->Passes(point) ? MaskSide::Shown : MaskSide::Hidden;
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
      if (Node* hit = HitNode(node.Child(i), point, false, inner)) return hit;
    }
  }
  const Rect* rect = node.GetComponent<Rect>();
  // A node without a rectangle cannot be hit itself, but its children have already been searched.
  if (!rect) return nullptr;
  Vec2 local = rect->UiToLocal(point);
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i));
    if (!graphic || !graphic->Enabled() || !graphic->raycast_target) continue;
    bool outside = graphic->ShowsOutsideMask() && side != MaskSide::None;
    // An ordinary graphic counts under no mask or where the mask shows it; one drawn outside its
    // mask counts under no mask or where the mask hides it. With side Hidden, an ordinary graphic
    // gives false != true and is skipped, while an outside one gives true != true and is tested.
    if (outside != (side == MaskSide::Hidden)) continue;
    if (graphic->Hits(local)) return &node;
  }
  return nullptr;
}

// Whether the masks above a nested canvas let a point through to it.
bool MasksAbovePass(const Node& node, Vec2 point) {
  // Starts at the parent, since HitNode handles a mask on the canvas's own node.
  for (const Node* n = node.Parent(); n; n = n->Parent()) {
    const Mask* mask = n->GetComponent<Mask>();
    if (mask && mask->Enabled() && !mask->Passes(point)) return false;
  }
  return true;
}

}  // namespace

void PointerTarget::DescribeMore(TypeInfo& info) { info.companions.push_back(&TypeOf<Rect>()); }

bool PointerTarget::GroupsInteractable() const { return CanvasGroup::InteractableAt(GetNode()); }

UiInput::UiInput(Engine& engine) : engine_(&engine) {}

Node* UiInput::HitTest(Vec2 window_px) {
  return HitTestUi(engine_->Service<UiSystem>().Space().WindowToUi(window_px));
}

Node* UiInput::HitTestUi(Vec2 point) {
  const std::vector<Canvas*>& canvases = engine_->Service<UiSystem>().CanvasesInDrawOrder();
  for (std::size_t i = canvases.size(); i-- > 0;) {
    Node& node = canvases[i]->GetNode();
    // HitNode starts at the canvas's node and sees nothing above it, so the groups and masks over
    // a nested canvas are checked here first.
    if (node.Parent() && (!CanvasGroup::BlocksAt(*node.Parent()) || !MasksAbovePass(node, point))) continue;
    if (Node* hit = HitNode(node, point, true)) return hit;
  }
  return nullptr;
}

Box UiInput::ScreenRectOf(const Node& node) const {
  const Rect* rect = node.GetComponent<Rect>();
  if (!rect) return {};
  const render::UiSpace& space = engine_->Service<UiSystem>().Space();
  Box ui = rect->UiBounds();
  // Window y runs down and UI y up, so the two corners swap their y order; the box is rebuilt from
  // them instead of keeping min as min.
  return Box::FromCorners(space.UiToWindow(ui.min), space.UiToWindow(ui.max));
}

// Offers the event to each active target on a node in component order, then to its parent, until
// `takes` returns true. Returns the taker, or null when none took it. The taker may have been
// destroyed by its own hook.
template <typename F>
PointerTarget* UiInput::Bubble(Node* from, F&& takes) {
  for (Node* node = from; node; node = node->Parent()) {
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
      auto* target = dynamic_cast<PointerTarget*>(&node->ComponentAt(i));
      if (!target || !target->IsActiveAndEnabled()) continue;
      Ref<Node> alive(node);
      if (takes(*target)) return target;
      if (!alive) return nullptr;  // the hook destroyed what we were walking
    }
  }
  return nullptr;
}

void UiInput::Dispatch(const window::InputEvent& event) {
  UiSystem& ui = engine_->Service<UiSystem>();
  if (event.type == window::InputType::PointerDown || event.type == window::InputType::PointerMove ||
      event.type == window::InputType::PointerUp) {
    pointer_window_px_ = event.position;
  }
  switch (event.type) {
    case window::InputType::PointerDown: PointerDown(ui.Space().WindowToUi(event.position)); break;
    case window::InputType::PointerMove: PointerMove(ui.Space().WindowToUi(event.position)); break;
    case window::InputType::PointerUp: PointerUp(ui.Space().WindowToUi(event.position)); break;
    case window::InputType::Wheel: Wheel(event.wheel); break;
    case window::InputType::Text:
      if (PointerTarget* target = focused_.Get()) target->OnText(event.text);
      break;
    case window::InputType::Key:
      if (PointerTarget* target = focused_.Get()) target->OnKey(event.key);
      break;
    case window::InputType::Back: Back(); break;
    case window::InputType::Resized:
      ui.SetWindowSize({static_cast<float>(event.width), static_cast<float>(event.height)});
      break;
    case window::InputType::FocusLost:
      // A press the window never sees end is let go, so no button stays pressed.
      if (PointerTarget* target = pressed_.Get()) target->OnPointerUp(PointerEvent{last_position_});
      pressed_.Reset();
      if (PointerTarget* target = drag_target_.Get(); target && dragging_) {
        target->OnDragEnd(PointerEvent{last_position_});
      }
      drag_target_.Reset();
      // Counted here too, so a game that polls ReleaseCount sees the held finger let go although
      // no PointerUp came.
      if (pointer_down_) ++release_count_;
      pointer_down_ = dragging_ = false;
      break;
    default: break;
  }
}

void UiInput::Focus(PointerTarget* target) {
  PointerTarget* was = focused_.Get();
  if (was == target) return;
  // Changed before the old target hears of it, so OnFocusLost already sees the new focus, and a
  // Focus call made inside the hook is not overwritten.
  focused_ = Ref<PointerTarget>(target);
  if (was) was->OnFocusLost();
}

void UiInput::PointerDown(Vec2 point) {
  if (pointer_down_) PointerUp(last_position_);  // a second press without a release ends the first
  pointer_down_ = true;
  dragging_ = false;
  press_position_ = last_position_ = point;
  ++press_count_;
  Node* hit = HitTestUi(point);
  // Kept for the whole press: a drag starts from what was pressed, even if the finger has since
  // slid onto another node.
  press_node_ = Ref<Node>(hit);
  if (PointerTarget* focused = focused_.Get()) {
    // Focus is dropped before the press is offered round, so the old field finishes its edit
    // first. A press on the focused node or below it keeps the focus.
    if (!hit || !hit->IsDescendantOf(focused->GetNode())) Focus(nullptr);
  }
  PointerEvent event{point, point};
  pressed_ = Ref<PointerTarget>(Bubble(hit, [&](PointerTarget& t) { return t.OnPointerDown(event); }));
}

void UiInput::PointerMove(Vec2 point) {
  PointerEvent event{point, press_position_, point - last_position_};
  // Updated even with no finger down, because Wheel scrolls whatever lies under the last position.
  // The delta above has to be taken first.
  last_position_ = point;
  if (!pointer_down_) return;
  // With the threshold at 12, a press at (100, 100) moved to (106, 108) is 10 away and stays a
  // press; at (109, 112) it is 15 away and may become a drag. If no target takes it, dragging_
  // stays false, so the next move asks again and a release can still click.
  if (!dragging_ && glm::length(point - press_position_) >= drag_threshold) {
    PointerTarget* target = Bubble(press_node_.Get(), [&](PointerTarget& t) { return t.OnDragBegin(event); });
    if (target) {
      dragging_ = true;
      drag_target_ = Ref<PointerTarget>(target);
      // The pressed target gets its release now and, with pressed_ cleared, no click later. A
      // target that drags itself is not released here.
      if (PointerTarget* pressed = pressed_.Get(); pressed && pressed != target) {
        pressed_.Reset();
        pressed->OnPointerUp(event);
      }
    }
  }
  if (dragging_) {
    if (PointerTarget* target = drag_target_.Get()) target->OnDrag(event);
  }
}

void UiInput::PointerUp(Vec2 point) {
  if (!pointer_down_) return;
  // A release somewhere new counts as a move first, so a quick flick can still start a drag, and a
  // running drag gets its last step before it ends.
  if (point != last_position_) PointerMove(point);
  pointer_down_ = false;
  ++release_count_;
  PointerEvent event{point, press_position_};
  if (dragging_) {
    dragging_ = false;
    PointerTarget* target = drag_target_.Get();
    drag_target_.Reset();
    if (target) target->OnDragEnd(event);
    return;
  }
  PointerTarget* pressed = pressed_.Get();
  pressed_.Reset();
  if (!pressed) return;
  Node* hit = HitTestUi(point);
  // Hit tested again at the release point, so something that now covers the target prevents the
  // click.
  event.inside = hit && (hit == &pressed->GetNode() || hit->IsDescendantOf(pressed->GetNode()));
  Ref<PointerTarget> alive(pressed);
  pressed->OnPointerUp(event);
  // OnPointerUp may destroy the target, hence the check before the click.
  if (event.inside && alive) alive->OnClick(event);
}

void UiInput::Wheel(Vec2 notches) {
  PointerEvent event{last_position_, last_position_};
  event.wheel = notches;
  Bubble(HitTestUi(last_position_), [&](PointerTarget& t) { return t.OnScroll(event); });
}

ListenerId UiInput::PushBackHandler(Lifetime owner, std::function<bool()> handler) {
  ListenerId id{++next_back_id_};
  back_.push_back({std::move(owner), std::move(handler), id});
  return id;
}

bool UiInput::RemoveBackHandler(ListenerId id) {
  return std::erase_if(back_, [&](const BackHandler& h) { return h.id.value == id.value; }) > 0;
}

bool UiInput::Back() {
  std::erase_if(back_, [](const BackHandler& h) { return !h.owner.Alive(); });
  // Newest first; a handler may push or remove handlers while it runs, so walk by id.
  std::vector<ListenerId> ids;
  for (const BackHandler& handler : back_) ids.push_back(handler.id);
  for (std::size_t i = ids.size(); i-- > 0;) {
    auto it = std::find_if(back_.begin(), back_.end(),
                           [&](const BackHandler& h) { return h.id.value == ids[i].value; });
    if (it == back_.end() || !it->owner.Alive()) continue;
    // Copied because the handler may remove itself or push another, either of which can destroy or
    // move the stored function while it runs. Handlers pushed during the walk are not in ids and
    // wait for the next back key.
    std::function<bool()> call = it->call;
    if (call()) return true;
  }
  back_unhandled.Invoke();
  return false;
}

}  // namespace ember::ui
