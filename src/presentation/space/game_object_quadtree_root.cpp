/*
 * Keeps three records in step for an indexed item: its entry in the grid, its pointer in by_slot_,
 * and the handle and parent node stored on the item itself. Insert sets them, while Remove and
 * Forget clear them. A query lets the grid fill scratch_ with handles, which Collect turns back
 * into item pointers through by_slot_. Enabled roots also list themselves in a shared vector,
 * where QuadtreeHelper::Root looks them up.
 */
#include "presentation/space/game_object_quadtree_root.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace emberwall {
namespace {

// The roots switched on, in that order.
std::vector<ember::Ref<GameObjectQuadtreeRoot>>& EnabledRoots() {
  static std::vector<ember::Ref<GameObjectQuadtreeRoot>> roots;
  return roots;
}

}  // namespace

void GameObjectQuadtreeRoot::OnEnable() {
  EnabledRoots().emplace_back(this);
  Initialize();
}

void GameObjectQuadtreeRoot::Initialize() {
  // Items are let go before the grid is replaced, so none keeps a handle issued by the old one.
  Forget();
  // A cell size of zero or below falls back to 4.
  index_ = ember::SpaceIndex(cellSize > 0 ? cellSize : 4);
  initialized_ = true;
  below_.clear();
  GetNode().GetComponentsInChildren(below_);
  // A copy: an item told may switch others on or off.
  const std::vector<GameObjectQuadtree*> told = below_;
  for (GameObjectQuadtree* item : told) item->QuadTree_Root_Initialized(*this);
}

void GameObjectQuadtreeRoot::OnDisable() {
  std::erase(EnabledRoots(), ember::Ref<GameObjectQuadtreeRoot>(this));
  Forget();
  initialized_ = false;
}

void GameObjectQuadtreeRoot::Forget() {
  for (GameObjectQuadtree*& item : by_slot_) {
    if (!item) continue;
    item->handle = {};
    item->SetParentNode(nullptr);
    item = nullptr;
  }
  index_.Clear();
}

bool GameObjectQuadtreeRoot::Contains(const GameObjectQuadtree& item) const {
  // The slot must point back at this very item, so a stale handle does not pass for another item's
  // entry. The size test comes before the read: index 5 with three slots is refused.
  return item.handle && item.handle.index < by_slot_.size() && by_slot_[item.handle.index] == &item &&
         index_.Contains(item.handle);
}

void GameObjectQuadtreeRoot::Insert(GameObjectQuadtree& item) {
  if (!initialized_) return;  // switched off: it announces itself again when switched on
  if (Contains(item)) {
    index_.Move(item.handle, item.GetBounds());
    return;
  }
  item.handle = index_.Insert(item.Id(), item.GetBounds());
  // Slots grow to fit the handle: index 7 with five slots resizes to eight, the new ones null
  // until filled.
  if (item.handle.index >= by_slot_.size()) by_slot_.resize(item.handle.index + 1, nullptr);
  by_slot_[item.handle.index] = &item;
  item.SetParentNode(this);
}

void GameObjectQuadtreeRoot::Remove(GameObjectQuadtree& item) {
  if (!Contains(item)) return;
  index_.Remove(item.handle);
  // The slot is cleared while the handle still holds its index; resetting the handle first would
  // lose it.
  by_slot_[item.handle.index] = nullptr;
  item.handle = {};
  item.SetParentNode(nullptr);
}

// Reads the box the item stored, not a fresh GetBounds, so the item must set its last bounds
// before it calls.
void GameObjectQuadtreeRoot::Update(GameObjectQuadtree& item, bool, bool) {
  // The grid places by bounds alone: a forced re-placement is the same move.
  if (Contains(item)) index_.Move(item.handle, item.LastBounds());
}

void GameObjectQuadtreeRoot::Collect(std::vector<GameObjectQuadtree*>& out) const {
  for (const ember::SpaceHandle handle : scratch_) {
    if (handle.index < by_slot_.size() && by_slot_[handle.index]) out.push_back(by_slot_[handle.index]);
  }
}

void GameObjectQuadtreeRoot::Find(const ember::Box& box, std::vector<GameObjectQuadtree*>& out) const {
  // Both queries share scratch_ and Collect walks all of it, so it is emptied first; `out` keeps
  // what the caller already had in it.
  scratch_.clear();
  index_.Query(box, scratch_);
  Collect(out);
}

std::vector<GameObjectQuadtree*> GameObjectQuadtreeRoot::Find(const ember::Box& box) const {
  std::vector<GameObjectQuadtree*> out;
  Find(box, out);
  return out;
}

void GameObjectQuadtreeRoot::GetAllItems(std::vector<GameObjectQuadtree*>& out) const {
  scratch_.clear();
  index_.All(scratch_);
  Collect(out);
}

std::vector<GameObjectQuadtree*> GameObjectQuadtreeRoot::GetAllItems() const {
  std::vector<GameObjectQuadtree*> out;
  GetAllItems(out);
  return out;
}

GameObjectQuadtreeRoot* QuadtreeHelper::Root() {
  std::vector<ember::Ref<GameObjectQuadtreeRoot>>& roots = EnabledRoots();
  // Dead references go first, so the loop below can dereference each one left.
  std::erase_if(roots, [](const ember::Ref<GameObjectQuadtreeRoot>& root) { return !root; });
  for (const ember::Ref<GameObjectQuadtreeRoot>& root : roots) {
    if (!root->IsDestroying()) return root.Get();
  }
  return nullptr;
}

}  // namespace emberwall
