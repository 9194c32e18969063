// Coins or gems that burst from a point and fly to their counter: each item scatters to a random spot
// near the start, then flies to the slot, calls back once on landing and hides, ready for the next burst.
// Items are made from the template as needed and reused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ember {
class Templates;
}

namespace emberwall {

class ItemFlyToSlotController final : public ember::Component {
 public:
  ember::Ref<ember::Node> slotTarget;
  ember::Ref<ember::Node> objectContainer;
  std::string itemTemplate;  // a template path; items are made under objectContainer

  // Where item templates are read; the start-up sets the game's, tests their own.
  static void UseTemplates(ember::Templates* templates);

  // Calls onEndFly once per item as it lands.
  void PlayFlyToSlot(ember::Vec2 startPos, int amount, std::function<void()> onEndFly);
  std::size_t MadeItems() const { return items_.size(); }

 private:
  ember::Node* TakeItem();
  std::vector<ember::Ref<ember::Node>> items_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(ItemFlyToSlotController, ember::Component, itemTemplate)
};

}  // namespace emberwall
