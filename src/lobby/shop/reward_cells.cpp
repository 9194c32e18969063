/*
 * Builds and tears down a widget's reward cells, keeping a reference to each clone so that the
 * next build can destroy it.
 */
#include "lobby/shop/reward_cells.h"

#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

void RewardCells::Clear() {
  // A kept reference may no longer resolve to a node, so each one is tested before Destroy.
  for (const auto& cell : cells_)
    if (ember::Node* node = cell.Get()) node->Destroy();
  cells_.clear();
}

void RewardCells::Show(const GameResourceList& rewards, const ember::Ref<ember::Node>& prefab,
                       ember::Node* parent, EResourceType skip) {
  // Clearing comes before the guard, so a call without a prefab or parent still empties the
  // widget.
  Clear();
  if (!prefab || !parent) return;
  for (const GameResourcePtr& reward : rewards) {
    if (!reward || reward->IsType(EResourceType::None) || reward->IsType(skip)) continue;
    ember::Node& node = ember::Clone(*prefab, *parent);
    node.SetActive(true);
    if (UIGameResource* cell = node.GetComponent<UIGameResource>()) cell->Setup(ShownResourceOf(*reward));
    cells_.emplace_back(node);
  }
}

}  // namespace emberwall
