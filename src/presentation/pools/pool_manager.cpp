/*
 * Spawning turns a request into a template node, a key of type name and template name, and a pool
 * under that key, which hands out a held copy or clones a new one. The object is then switched on,
 * placed and recorded as active. Releasing looks the pool up by the same key, or by the recorded
 * one, clears the record and switches the object off. Hooks run by switching may call back into
 * the service, so keys, records and map contents are settled or copied before such a step.
 */
#include "presentation/pools/pool_manager.h"

#include <algorithm>
#include <utility>

#include "engine/anim/skeleton.h"
#include "engine/core/error.h"
#include "engine/data/clone.h"
#include "engine/data/templates.h"
#include "engine/scene/world_draw.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "foundation/object_pool.h"

namespace emberwall {

namespace {
// Not owned here, and shared by every instance because it is static; while it is null,
// ResolveTemplate can answer only with an entry's own node or an instance built earlier.
ember::Templates* g_templates = nullptr;
}  // namespace

// One key's copies: switched off while held, the most recently released handed out first.
class ComponentPool {
 public:
  ComponentPool(const ember::TypeInfo& type, ember::Node& prefab, ember::Node& parent, ember::Node& staging,
                int capacity, int max_size)
      : type_(type), prefab_(prefab), parent_(parent), staging_(staging), max_size_(std::max(0, max_size)) {
    // Only storage for the references is reserved and no copies are made ahead. A negative
    // capacity is raised to 0 first, since the cast would turn it into a huge size.
    held_.reserve(static_cast<std::size_t>(std::max(0, capacity)));
  }
  const ember::TypeInfo& Type() const { return type_; }
  std::size_t CountHeld() const { return held_.size(); }

  // A live object switched on, or null when the one taken had been destroyed meanwhile (it is dropped).
  ember::Component* Get() {
    ember::Component* got = nullptr;
    if (!held_.empty()) {
      ember::Ref<ember::Component> ref = held_.back();
      held_.pop_back();
      got = ref.Get();
      // One dead reference uses up one call; GetFromPool does the retrying.
      if (!got || got->IsDestroying()) return nullptr;
    } else {
      got = Create();
      if (!got) return nullptr;
    }
    got->GetNode().SetActive(true);
    return got;
  }
  // Switching off comes before the object is stored, so a disable hook that spawns from this pool
  // cannot be given the object being released. With a maximum of 20, the copy released while 20
  // are held is destroyed; a maximum of 0 destroys each one.
  void Release(ember::Component& object) {
    object.GetNode().SetActive(false);
    if (held_.size() < static_cast<std::size_t>(max_size_)) {
      held_.emplace_back(object);
    } else {
      object.GetNode().Destroy();
    }
  }
  // Reaches held copies only; objects still handed out are unknown to the pool and are destroyed
  // by CleanUp through the active sets.
  void Clear() {
    for (const auto& ref : held_) {
      if (ember::Component* object = ref.Get()) object->GetNode().Destroy();
    }
    held_.clear();
  }

 private:
  ember::Component* Create() {
    ember::Node* prefab = prefab_.Get();
    ember::Node* parent = parent_.Get();
    ember::Node* staging = staging_.Get();
    // The three nodes are weak references, so a template destroyed after the pool was made gives
    // null here and a log line in GetFromPool.
    if (!prefab || !parent || !staging) return nullptr;
    // Copied under a switched-off parent, so the copy wakes first when it is handed out.
    ember::Node& copy = ember::Clone(*prefab, *staging);
    copy.SetName(prefab->Name());  // an instance's name is always its template's, which keys its release
    // Must come before SetParent: once the copy leaves the switched-off staging node, only its own
    // switch keeps it from waking.
    copy.SetActive(false);
    copy.SetParent(*parent);
    // Only the root is searched, and a component derived from the pool's type counts as a match.
    for (std::size_t i = 0; i < copy.ComponentCount(); ++i) {
      if (copy.ComponentAt(i).Type().IsA(type_)) return &copy.ComponentAt(i);
    }
    // A copy without the wanted component is of no use to a caller, so it is destroyed rather than
    // left under the service.
    copy.Destroy();
    return nullptr;
  }

  // Held by reference because GetFromPool compares type descriptions by address.
  const ember::TypeInfo& type_;
  ember::Ref<ember::Node> prefab_;
  ember::Ref<ember::Node> parent_;
  ember::Ref<ember::Node> staging_;
  int max_size_;
  std::vector<ember::Ref<ember::Component>> held_;
};

// The order of components on the root decides the answer. Awake names a scene pool after this
// component's type, and SpawnByType accepts an entry only when this component has exactly the type
// asked for, so a second behaviour on the same root is not found that way.
ember::Component* FirstBehaviour(const ember::Node& root) {
  for (std::size_t i = 0; i < root.ComponentCount(); ++i) {
    ember::Component& component = root.ComponentAt(i);
    const ember::TypeInfo& type = component.Type();
    if (type.IsA(ember::TypeOf<ember::scene::WorldRenderer>()) ||
        type.IsA(ember::TypeOf<ember::ui::Graphic>()) || type.IsA(ember::TypeOf<ember::ui::Rect>()) ||
        type.IsA(ember::TypeOf<PooledObject>()))
      continue;
    return &component;
  }
  return nullptr;
}

namespace {
ember::Component* FindOfType(const ember::Node& root, const ember::TypeInfo& type) {
  for (std::size_t i = 0; i < root.ComponentCount(); ++i) {
    if (root.ComponentAt(i).Type().IsA(type)) return &root.ComponentAt(i);
  }
  return nullptr;
}
}  // namespace

// Constructor and destructor are defined here, where ComponentPool is complete: the header only
// declares it, and a unique_ptr needs the full type to delete it.
PoolManager::PoolManager() = default;
PoolManager::~PoolManager() = default;

void PoolManager::SetTemplates(ember::Templates* templates) { g_templates = templates; }

ember::Templates* PoolManager::Templates() { return g_templates; }

// A type named "Enemy" with a template named "Orc" gives "Enemy_Orc". ScratchKey must build the
// same text, or lookups would miss pools made under this key.
std::string PoolManager::GetKey(const ember::TypeInfo& type, std::string_view template_name) {
  return std::string(type.name) + "_" + std::string(template_name);
}

// Reuses the string's storage between calls. The next call overwrites the text behind every
// reference returned earlier.
const std::string& PoolManager::ScratchKey(const ember::TypeInfo& type, std::string_view template_name) {
  scratch_key_.assign(type.name);
  scratch_key_ += '_';
  scratch_key_ += template_name;
  return scratch_key_;
}

namespace {
// A set of ids kept ordered: true when it was not there yet.
bool InsertId(std::vector<ember::ObjectId>& set, ember::ObjectId id) {
  // The ids must stay sorted, because the insert, the erase and the lookup all use binary search.
  auto at = std::lower_bound(set.begin(), set.end(), id);
  if (at != set.end() && *at == id) return false;
  set.insert(at, id);
  return true;
}
// The answer tells ReleaseToPool whether the object was still recorded as handed out.
bool EraseId(std::vector<ember::ObjectId>& set, ember::ObjectId id) {
  auto at = std::lower_bound(set.begin(), set.end(), id);
  if (at == set.end() || *at != id) return false;
  set.erase(at);
  return true;
}
bool HasId(const std::vector<ember::ObjectId>& set, ember::ObjectId id) {
  return std::binary_search(set.begin(), set.end(), id);
}
}  // namespace

// A faulty entry is logged and skipped, and the remaining entries still get their pools.
void PoolManager::Awake() {
  for (const PoolEntry& entry : prefabEntries) {
    ember::Node* prefab = entry.HasTemplate() ? ResolveTemplate(entry) : nullptr;
    if (!prefab) {
      ember::LogError("[PoolManager] Pool entry or prefab is missing.");
      continue;
    }
    ember::Component* behaviour = FirstBehaviour(*prefab);
    if (!behaviour) {
      ember::LogError("[PoolManager] Prefab '" + prefab->Name() +
                      "' must carry a behaviour component on its root.");
      continue;
    }
    // The pool takes the behaviour's actual type. If two entries lead to the same key, the later
    // one's pool, with its capacity and maximum, replaces the earlier one.
    CreatePool(behaviour->Type(), GetKey(behaviour->Type(), prefab->Name()), prefab, entry.defaultCapacity,
               entry.maxSize);
  }
}

void PoolManager::OnDestroy() { poolMap_.clear(); }

// Made on first need, and made again if the node has been destroyed since, as the weak reference
// then gives null.
ember::Node& PoolManager::TemplateHolder() {
  if (ember::Node* holder = template_holder_.Get()) return *holder;
  ember::Node& holder = GetNode().AddChild("[Templates]");
  holder.SetActive(false);  // instances kept here never wake: they are only copied
  template_holder_ = holder;
  return holder;
}

// An entry's own node wins over its path. A path is looked up among the instances already built,
// and only then instantiated.
ember::Node* PoolManager::ResolveTemplate(const PoolEntry& entry) {
  if (ember::Node* node = entry.prefabNode.Get()) return node;
  if (entry.prefab.empty()) return nullptr;
  if (auto found = templates_by_path_.find(entry.prefab); found != templates_by_path_.end()) {
    if (ember::Node* node = found->second.Get()) return node;
  }
  if (!g_templates || !g_templates->Has(entry.prefab)) return nullptr;
  ember::Node* made = nullptr;
  // On failure nothing is remembered for the path, so a later request tries again.
  if (!ember::Guarded("PoolManager: " + entry.prefab,
                      [&] { made = &g_templates->Instantiate(entry.prefab, TemplateHolder()); }))
    return nullptr;
  templates_by_path_[entry.prefab] = made;
  return made;
}

PoolManager::PoolSlot* PoolManager::CreatePool(const ember::TypeInfo& type, const std::string& key,
                                               ember::Node* prefab, int capacity, int max_size) {
  if (!prefab) {
    ember::LogError("[PoolManager] Cannot create pool '" + key + "': prefab is missing.");
    return nullptr;
  }
  // Checked once up front, so a wrong type is reported when the pool is made and not on each
  // clone.
  if (!FindOfType(*prefab, type)) {
    ember::LogError("[PoolManager] Cannot create pool '" + key + "': prefab '" + prefab->Name() +
                    "' does not contain " + std::string(type.name) + " on its root object.");
    return nullptr;
  }
  auto pool = std::make_unique<ComponentPool>(type, *prefab, GetNode(), TemplateHolder(), capacity, max_size);
  // Map elements do not move when others are added, so the returned pointer stays valid until this
  // element is erased.
  auto [slot, added] = poolMap_.try_emplace(key);
  slot->second = std::move(pool);
  return &*slot;
}

ember::Component* PoolManager::GetFromPool(const ember::TypeInfo& type, const std::string& key,
                                           ember::Node* prefab, int capacity, int max_size,
                                           ember::Vec2 position, float rotation) {
  PoolSlot* slot = nullptr;
  if (auto found = poolMap_.find(key); found != poolMap_.end() && found->second) slot = &*found;
  // Capacity and maximum matter only here: a pool that exists already keeps the values it was made
  // with.
  if (!slot) slot = CreatePool(type, key, prefab, capacity, max_size);
  if (!slot) return nullptr;
  // From here on the key is the map's own: enable hooks may spawn, and reuse the scratch key.
  const std::string& pool_key = slot->first;
  ComponentPool* pool = slot->second.get();
  // Different types can share a key: type "A_B" with template "C" and type "A" with template "B_C"
  // both give "A_B_C". The check keeps Spawn's static_cast from being applied to the wrong type.
  if (&pool->Type() != &type) {
    ember::LogError("[PoolManager] Pool type mismatch for key '" + pool_key + "'");
    return nullptr;
  }
  ember::Component* got = nullptr;
  // Each held reference may turn out dead, and one more try creates a copy: with 3 held there are
  // at most 4 tries.
  for (std::size_t attempts = pool->CountHeld() + 1; attempts > 0 && !got; --attempts) got = pool->Get();
  if (!got) {
    ember::LogError("[PoolManager] Pool '" + pool_key + "' failed to create a valid " +
                    std::string(type.name) + ".");
    return nullptr;
  }
  // Switched on first, then placed: enable hooks see the old place, as callers of the pools expect.
  got->GetNode().SetWorldPosition(position);
  got->GetNode().SetRotation(rotation);
  TrackActiveObject(got->Id(), pool_key);
  return got;
}

void PoolManager::TrackActiveObject(ember::ObjectId object, const std::string& key) {
  // The element's address is kept in the slot table below, which works because map elements stay
  // in place while other keys are added.
  ActiveSet& set = *activeObjectsByPool_.try_emplace(key).first;
  InsertId(set.second, object);
  // The table is indexed by the id's slot number, so an object in slot 7 needs a size of 8. The
  // whole id is stored too, since a slot number alone does not identify an object.
  if (activePoolKeyByObject_.size() <= object.index) activePoolKeyByObject_.resize(object.index + 1);
  activePoolKeyByObject_[object.index] = {object, &set};
}

ember::Component* PoolManager::SpawnFromEntry(const ember::TypeInfo& type, const PoolEntry& entry,
                                              ember::Vec2 position, float rotation) {
  ember::Node* prefab = entry.HasTemplate() ? ResolveTemplate(entry) : nullptr;
  if (!prefab) {
    ember::LogError("[PoolManager] Cannot spawn " + std::string(type.name) +
                    ": pool entry or prefab is missing.");
    return nullptr;
  }
  // The scratch key is built after the template is resolved, because instantiating one may run
  // code that spawns and overwrites the key.
  return GetFromPool(type, ScratchKey(type, prefab->Name()), prefab, entry.defaultCapacity, entry.maxSize,
                     position, rotation);
}

ember::Component* PoolManager::SpawnByType(const ember::TypeInfo& type, ember::Vec2 position,
                                           float rotation) {
  for (const PoolEntry& entry : prefabEntries) {
    ember::Node* prefab = entry.HasTemplate() ? ResolveTemplate(entry) : nullptr;
    if (!prefab) continue;
    ember::Component* behaviour = FirstBehaviour(*prefab);
    // The types are compared by address, so a derived behaviour does not match. The first fitting
    // entry wins, and its template is resolved a second time, normally from the node found just
    // now.
    if (behaviour && &behaviour->Type() == &type) return SpawnFromEntry(type, entry, position, rotation);
  }
  ember::LogError("[PoolManager] No prefab entry found for type " + std::string(type.name));
  return nullptr;
}

ember::Component* PoolManager::SpawnFromPath(const ember::TypeInfo& type, std::string_view path,
                                             ember::Vec2 position, float rotation, int capacity,
                                             int max_size) {
  PoolEntry entry{std::string(path)};
  ember::Node* prefab = ResolveTemplate(entry);
  if (!prefab) {
    ember::LogError("[PoolManager] Failed to load prefab at Resources/" + std::string(path));
    return nullptr;
  }
  return GetFromPool(type, ScratchKey(type, prefab->Name()), prefab, capacity, max_size, position, rotation);
}

// Tries the slot table first, in constant time; if the slot is empty or holds another object,
// every active set is searched.
const std::string* PoolManager::GetActivePoolKey(ember::ObjectId object) const {
  if (object.index < activePoolKeyByObject_.size()) {
    const ActiveKey& kept = activePoolKeyByObject_[object.index];
    if (kept.object == object && kept.set) return &kept.set->first;
  }
  for (const auto& [key, objects] : activeObjectsByPool_) {
    if (HasId(objects, object)) return &key;
  }
  return nullptr;
}

void PoolManager::ReleaseAs(const ember::TypeInfo& type, ember::Component* object) {
  if (!object || object->IsDestroying()) return;
  auto found = poolMap_.find(ScratchKey(type, object->Name()));
  // The type is the one the caller released through. An object spawned as "Enemy_Orc" but released
  // as a base "Unit" looks for "Unit_Orc", finds no pool, and is then traced by its recorded key.
  if (found == poolMap_.end()) {
    if (const std::string* key = GetActivePoolKey(object->Id())) found = poolMap_.find(*key);
  }
  if (found == poolMap_.end() || !found->second) {
    // Released again through a base type, whose key names no pool: a switched-off copy of ours is held
    // already, and must not be destroyed under its pool.
    if (!object->GetNode().ActiveSelf() && object->GetNode().Parent() == &GetNode()) return;
    ember::LogWarning("[PoolManager] No pool found for key '" + GetKey(type, object->Name()) + "'");
    object->GetNode().Destroy();
    return;
  }
  ReleaseToPool(found->first, *found->second, *object);
}

void PoolManager::ReleaseToPool(const std::string& key, ComponentPool& pool, ember::Component& object) {
  // Both records are cleared before the pool switches the object off, so a disable hook that
  // releases the same object again no longer finds it recorded as active.
  const ember::ObjectId id = object.Id();
  if (id.index < activePoolKeyByObject_.size() && activePoolKeyByObject_[id.index].object == id)
    activePoolKeyByObject_[id.index] = {};
  bool was_active = false;
  if (auto set = activeObjectsByPool_.find(key); set != activeObjectsByPool_.end())
    was_active = EraseId(set->second, id);
  if (!was_active && !object.GetNode().ActiveSelf()) return;  // released twice: it is held already
  pool.Release(object);
}

void PoolManager::ReleaseAllOfType(const ember::TypeInfo* type) {
  if (!type) {
    ember::LogError("[PoolManager] ReleaseAllOfType failed: type is null.");
    return;
  }
  if (!type->IsA(ember::TypeOf<ember::Component>())) {
    ember::LogError("[PoolManager] ReleaseAllOfType failed: " + std::string(type->name) +
                    " is not a component type.");
    return;
  }
  // Collected first: a disable hook may spawn or release and so change the sets walked here.
  std::vector<std::pair<std::string, ember::Ref<ember::Component>>> found;
  for (const auto& [key, objects] : activeObjectsByPool_) {
    for (ember::ObjectId id : objects) {
      auto ref = ember::Ref<ember::Component>::FromId(id);
      if (ember::Component* object = ref.Get(); object && object->Type().IsA(*type))
        found.emplace_back(key, ref);
    }
  }
  for (const auto& [key, ref] : found) {
    // Looked up afresh for each object, since the hooks of an earlier release may have destroyed
    // this one or removed its pool.
    ember::Component* object = ref.Get();
    auto pool = poolMap_.find(key);
    if (object && pool != poolMap_.end()) ReleaseToPool(key, *pool->second, *object);
  }
}

void PoolManager::CleanUp() {
  // The ids are copied out first because switching objects off runs hooks that may change the
  // active sets.
  std::vector<ember::Ref<ember::Component>> handed_out;
  for (const auto& [key, objects] : activeObjectsByPool_) {
    for (ember::ObjectId id : objects) handed_out.push_back(ember::Ref<ember::Component>::FromId(id));
  }
  for (const auto& ref : handed_out) {
    if (ember::Component* object = ref.Get()) {
      object->GetNode().SetActive(false);
      object->GetNode().Destroy();
    }
  }
  // Moved out first: a disable hook may reach the service while its pools are cleared.
  auto pools = std::move(poolMap_);
  // A moved-from map has no guaranteed content, so it is emptied explicitly.
  poolMap_.clear();
  for (auto& [key, pool] : pools) pool->Clear();
  // The template instances and their holder are kept, so a later spawn makes new pools without
  // instantiating those paths again.
  activeObjectsByPool_.clear();
  activePoolKeyByObject_.clear();
}

int PoolManager::CountInactive(const std::string& key) const {
  auto found = poolMap_.find(key);
  return found == poolMap_.end() ? -1 : static_cast<int>(found->second->CountHeld());
}

// Gives 0 both for an unknown key and for a pool with nothing handed out, whereas CountInactive
// tells the two apart.
std::size_t PoolManager::CountActive(const std::string& key) const {
  auto found = activeObjectsByPool_.find(key);
  return found == activeObjectsByPool_.end() ? 0 : found->second.size();
}

}  // namespace emberwall
