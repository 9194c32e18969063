// The reward cells of an offer's widget: one copy of the widget's switched-off cell per reward, each set up
// with its reward, replaced as a whole whenever the widget shows other rewards.
#pragma once

#include <cstddef>
#include <vector>

#include "config/game_resource.h"
#include "engine/core/object.h"
#include "foundation/game_enums.h"

namespace ember {
class Node;
}

namespace emberwall {

class RewardCells {
 public:
  // Destroys the cells shown before, then makes one under `parent` per reward that is not empty and not of
  // type `skip`. Nothing is made without a prefab or a parent.
  void Show(const GameResourceList& rewards, const ember::Ref<ember::Node>& prefab, ember::Node* parent,
            EResourceType skip = EResourceType::None);
  void Clear();
  std::size_t Count() const { return cells_.size(); }

 private:
  std::vector<ember::Ref<ember::Node>> cells_;
};

}  // namespace emberwall
