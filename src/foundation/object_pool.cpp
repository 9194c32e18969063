/*
 * Hands out switched-off copies of a template, makes new ones when none is free, and keeps spares
 * ready. Each copy carries a PooledObject that reports to its pool when it is switched on,
 * switched off or destroyed, and those reports keep first_free_ and free_copies_ right without
 * scanning the list. So a copy must be listed and tracked before the pool switches it off.
 */
#include "foundation/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/data/clone.h"

namespace emberwall {

void GameObjectPoolController::SetFactory(Factory factory, std::string name) {
  factory_ = std::move(factory);
  factory_name_ = std::move(name);
}

std::string GameObjectPoolController::PrefabName() const {
  if (ember::Node* prefab = prefab_.Get()) return prefab->Name();
  return factory_name_;
}

std::uint32_t GameObjectPoolController::PrefabId() const {
  // Index 0 means no template is set, so the pool's own id keeps the container's name distinct.
  return prefab_.Id().index ? prefab_.Id().index : Id().index;
}

ember::Node& GameObjectPoolController::Container() {
  if (ember::Node* container = container_.Get(); container && !container->IsDestroying()) return *container;
  ember::Node& scene = GetNode().Root();
  ember::Node& made = scene.AddChild("[Pool]_" + PrefabName() + "_" + std::to_string(PrefabId()));
  container_ = &made;
  return made;
}

ember::Node& GameObjectPoolController::MakeCopy(ember::Node& parent) {
  ember::Node* prefab = prefab_.Get();
  // A living template wins over the factory, which is used only while there is none.
  if (!prefab && factory_) return factory_(parent);
  if (!prefab) throw std::logic_error("pool " + GetNode().Path() + " has no template to copy");
  return ember::Clone(*prefab, parent);
}

void PooledObject::OnDisable() {
  // Moves the search start back to this slot, or the search would begin past a copy that is free
  // again. A copy being destroyed may lower it too; the search skips such copies.
  if (GameObjectPoolController* pool = pool_.Get()) pool->first_free_ = std::min(pool->first_free_, slot_);
  CountFree(!IsDestroying());
}

void PooledObject::CountFree(bool free) {
  // Repeated reports change nothing, so each copy adds at most one to the pool's total, however
  // often its hooks and destructor report.
  if (free == counted_free_) return;
  counted_free_ = free;
  if (GameObjectPoolController* pool = pool_.Get()) pool->free_copies_ += free ? 1 : -1;
}

PooledObject& GameObjectPoolController::Track(ember::Node& copy, std::size_t slot) {
  PooledObject* pooled = copy.GetComponent<PooledObject>();
  if (!pooled) pooled = &copy.AddComponent<PooledObject>();
  if (!pooled->pool_) {
    pooled->pool_ = this;
    pooled->slot_ = slot;
    pooled->counted_free_ = false;
    // A copy made from a switched-off template may never raise OnDisable, so its state is read
    // here once.
    pooled->CountFree(!copy.ActiveInHierarchy() && !copy.IsDestroying());
  } else if (pooled->pool_.Get() != this || pooled->slot_ != slot) {
    // The record can report to one pool and one slot only. From here on this pool searches its
    // whole list and makes no spares, until it is cleared.
    shared_copies_ = true;
  }
  return *pooled;
}

ember::Node& GameObjectPoolController::GetObjectFromPool() {
  ember::Node* chosen = nullptr;
  std::size_t slot = shared_copies_ ? 0 : first_free_;
  for (; slot < objects_.size(); ++slot) {
    ember::Node* copy = objects_[slot].Get();
    if (copy && !copy->IsDestroying() && !copy->ActiveInHierarchy()) {
      chosen = copy;
      break;
    }
  }
  if (!chosen) {
    chosen = &MakeCopy(Container());
    slot = objects_.size();
    objects_.push_back(chosen);
  }
  // Every copy passed over is in use or gone. The chosen one is not in use until its caller switches it on,
  // which a caller may leave for later: until then it is handed out again.
  first_free_ = slot;
  PooledObject& pooled = Track(*chosen, slot);
  // Ends the previous holder's claim: a life number saved before this no longer passes IsLife.
  ++pooled.lives_;
  return *chosen;
}

void GameObjectPoolController::MakeSpare() {
  ember::Node& copy = MakeCopy(Container());
  const std::size_t slot = objects_.size();
  objects_.push_back(&copy);
  Track(copy, slot);
  // Comes after Track, so that the record's OnDisable counts the copy as free.
  copy.SetActive(false);
  first_free_ = std::min(first_free_, slot);
}

void GameObjectPoolController::LateUpdate() {
  if (spare <= 0 || shared_copies_ || (!prefab_ && !factory_)) return;
  // The total rises as each spare is made. With spare at 10 and 3 free, one frame makes 4 and the
  // next makes the last 3.
  for (int made = 0; made < kSparesMadePerFrame && free_copies_ < spare; ++made) MakeSpare();
}

void GameObjectPoolController::PutObjectToPool(ember::Node& object) {
  ember::Ref<ember::Node> ref(&object);
  auto listed = std::find(objects_.begin(), objects_.end(), ref);
  // Taken before push_back, which may invalidate the iterator. For an unlisted object it equals
  // the old size, the very slot it is about to get.
  const auto slot = static_cast<std::size_t>(listed - objects_.begin());
  if (listed == objects_.end()) objects_.push_back(ref);
  Track(object, slot);
  first_free_ = std::min(first_free_, slot);
  object.SetActive(false);
}

void GameObjectPoolController::DisableAllObjectInPool() {
  for (const auto& ref : objects_) {
    if (ember::Node* copy = ref.Get()) copy->SetActive(false);
  }
}

void GameObjectPoolController::ClearAllObjectInPool() {
  for (const auto& ref : objects_) {
    ember::Node* copy = ref.Get();
    if (!copy) continue;
    // Forgotten now, so that their going is not counted against the copies made after.
    if (PooledObject* pooled = copy->GetComponent<PooledObject>(); pooled && pooled->pool_.Get() == this)
      pooled->pool_ = {};
    copy->Destroy();
  }
  // The template, factory and container stay set, so the next request simply starts a new list.
  objects_.clear();
  free_copies_ = 0;
  first_free_ = 0;
  shared_copies_ = false;
}

}  // namespace emberwall
