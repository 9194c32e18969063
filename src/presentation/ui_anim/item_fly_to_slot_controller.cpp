/*
 * Runs a burst as one independent tween sequence per item, drawn from a pool that grows on demand.
 * TakeItem hands out a hidden item or makes a new one, and the end of the flight hides the item,
 * which returns it to the pool. The template source is shared by all controllers and must be set
 * before a new item is needed.
 */
#include "presentation/ui_anim/item_fly_to_slot_controller.h"

#include "engine/anim/tween.h"
#include "engine/core/error.h"
#include "engine/data/templates.h"
#include "foundation/random_draw.h"

namespace emberwall {

namespace {
ember::Templates*& TemplateSource() {
  static ember::Templates* templates = nullptr;
  return templates;
}

// A world-position tween from where it is asked to where it must go.
ember::Tween MoveWorld(ember::Node& node, ember::Vec2 from, ember::Vec2 to, double seconds) {
  ember::Ref<ember::Node> target = &node;
  return ember::TweenVec2(node, from, to, seconds, [target](ember::Vec2 at) {
    if (ember::Node* alive = target.Get()) alive->SetWorldPosition(at);
  });
}
}  // namespace

void ItemFlyToSlotController::UseTemplates(ember::Templates* templates) { TemplateSource() = templates; }

void ItemFlyToSlotController::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&ItemFlyToSlotController::slotTarget>("slotTarget", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&ItemFlyToSlotController::objectContainer>(
      "objectContainer", /*optional=*/true));
}

ember::Node* ItemFlyToSlotController::TakeItem() {
  for (const ember::Ref<ember::Node>& item : items_) {
    // Hidden means free; references to destroyed nodes come back null and are passed over.
    if (ember::Node* node = item.Get(); node && !node->ActiveInHierarchy()) return node;
  }
  ember::Templates* templates = TemplateSource();
  // Reached only when no pooled item is free, so reuse works without a template source.
  if (!templates)
    throw ember::ContentError(GetNode().Path(), "itemTemplate", "no templates to make items from");
  ember::Node& parent = objectContainer ? *objectContainer : GetNode();
  ember::Node& made = templates->Instantiate(itemTemplate, parent);
  items_.push_back(&made);
  return &made;
}

void ItemFlyToSlotController::PlayFlyToSlot(ember::Vec2 startPos, int amount,
                                            std::function<void()> onEndFly) {
  // An amount of zero or less starts no flight and never calls onEndFly.
  for (int i = 0; i < amount; ++i) {
    ember::Node* item = TakeItem();
    item->SetWorldPosition(startPos);
    // Shown before the next round asks for an item, or TakeItem would hand out this one again.
    item->SetActive(true);
    auto a = static_cast<float>(RandomInt(-200, 200));
    auto b = static_cast<float>(RandomInt(-200, 200));
    // Offsets are in world units: a start of (100, 50) with draws of -120 and 80 scatters to (-20,
    // 130).
    ember::Vec2 scatter = startPos + ember::Vec2(a, b);
    // The slot's place is read at launch, so a slot that moves later is not followed; without a
    // slot the item returns to its start.
    ember::Vec2 slot = slotTarget ? slotTarget->WorldPosition() : startPos;
    ember::Sequence fly(*item);
    fly.Append(MoveWorld(*item, startPos, scatter, RandomReal(0.2f, 0.4f)));
    ember::Ref<ember::Node> held = item;
    fly.Append(MoveWorld(*item, scatter, slot, RandomReal(0.4f, 0.6f)));
    fly.AppendCallback([held, onEndFly] {
      // Called while the item is still shown, so a burst started from inside the callback cannot
      // take it.
      if (onEndFly) onEndFly();
      if (ember::Node* alive = held.Get()) alive->SetActive(false);
    });
  }
}

}  // namespace emberwall
