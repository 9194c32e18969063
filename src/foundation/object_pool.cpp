#include "foundation/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/data/clone.h"

namespace emberwall {
namespace {

GameObjectPoolController::CopyMaker& DefaultCopyMaker() {
  static GameObjectPoolController::CopyMaker maker = [](const ember::Node& prefab,
                                                        ember::Node& parent) -> ember::Node& {
    return ember::Clone(prefab, parent);
  };
  return maker;
}

}  // namespace

void GameObjectPoolController::SetDefaultCopyMaker(CopyMaker maker) { DefaultCopyMaker() = std::move(maker); }

void GameObjectPoolController::SetFactory(Factory factory, std::string name) {
  factory_ = std::move(factory);
  factory_name_ = std::move(name);
}

std::string GameObjectPoolController::PrefabName() const {
  if (ember::Node* prefab = prefab_.Get()) return prefab->Name();
  return factory_name_;
}

std::uint32_t GameObjectPoolController::PrefabId() const {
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
  if (!prefab && factory_) return factory_(parent);
  if (!prefab) throw std::logic_error("pool " + GetNode().Path() + " has no template to copy");
  const CopyMaker& maker = DefaultCopyMaker();
  return maker(*prefab, parent);
}

ember::Node& GameObjectPoolController::GetObjectFromPool() {
  ember::Node* chosen = nullptr;
  for (const auto& ref : objects_) {
    ember::Node* copy = ref.Get();
    if (copy && !copy->IsDestroying() && !copy->ActiveInHierarchy()) {
      chosen = copy;
      break;
    }
  }
  if (!chosen) {
    chosen = &MakeCopy(Container());
    objects_.push_back(chosen);
  }
  PooledObject* pooled = chosen->GetComponent<PooledObject>();
  if (!pooled) pooled = &chosen->AddComponent<PooledObject>();
  ++pooled->lives_;
  return *chosen;
}

void GameObjectPoolController::PutObjectToPool(ember::Node& object) {
  ember::Ref<ember::Node> ref(&object);
  if (std::find(objects_.begin(), objects_.end(), ref) == objects_.end()) objects_.push_back(ref);
  object.SetActive(false);
}

void GameObjectPoolController::DisableAllObjectInPool() {
  for (const auto& ref : objects_) {
    if (ember::Node* copy = ref.Get()) copy->SetActive(false);
  }
}

void GameObjectPoolController::ClearAllObjectInPool() {
  for (const auto& ref : objects_) {
    if (ember::Node* copy = ref.Get()) copy->Destroy();
  }
  objects_.clear();
}

}  // namespace emberwall
