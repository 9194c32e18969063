#include "presentation/space/game_object_quadtree.h"

#include "presentation/space/game_object_quadtree_root.h"

namespace emberwall {
namespace {

// Closer than 1e-5 in each of centre and size: the same bounds.
bool Same(const ember::Box& a, const ember::Box& b) {
  const ember::Vec2 dc = a.Centre() - b.Centre();
  const ember::Vec2 ds = a.Size() - b.Size();
  // Half sizes, as the extents the comparison is written for.
  return dc.x * dc.x + dc.y * dc.y < 1e-10f && 0.25f * (ds.x * ds.x + ds.y * ds.y) < 1e-10f;
}

}  // namespace

void GameObjectQuadtree::Init() {
  ItemInitialized = true;
  const ember::Box bounds = GetBounds();
  last_bounds_ = safe_bounds_ = bounds;
  if (!root_) {
    if (GameObjectQuadtreeRoot* found = QuadtreeHelper::Root(); found && found->Initialized()) root_ = found;
  }
  if (GameObjectQuadtreeRoot* root = root_.Get()) root->Insert(*this);
}

void GameObjectQuadtree::QuadTree_Root_Initialized(GameObjectQuadtreeRoot& root) {
  root_ = &root;
  if (!ItemInitialized) return;
  // Placed where it stands: that is the box later moves are told against.
  last_bounds_ = safe_bounds_ = GetBounds();
  root.Insert(*this);
}

void GameObjectQuadtree::OnDisable() {
  if (GameObjectQuadtreeRoot* root = root_.Get()) root->Remove(*this);
  if (parent_node_) parent_node_->Remove(*this);
  root_ = nullptr;
  parent_node_ = nullptr;
  ItemInitialized = false;
}

void GameObjectQuadtree::LateUpdate() {
  // Outside an index there is nobody to tell; joining one places the item by its bounds of that moment.
  if (!parent_node_) return;
  const ember::Box bounds = GetBounds();
  if (Same(bounds, last_bounds_)) return;
  bool force = false;
  if (!bounds.Overlaps(safe_bounds_) || bounds.Size() != last_bounds_.Size()) {
    safe_bounds_ = bounds;
    force = true;
  }
  last_bounds_ = bounds;  // what the node reads
  if (parent_node_) parent_node_->Update(*this, force, true);
}

}  // namespace emberwall
