// The run's pool service for every short-lived object: deliveries, projectiles, enemies, effects, positional
// sound players and trails. Callers ask for a template by the component type they want back and get it
// placed and switched on; they hand it back with Release and nothing is destroyed between uses. A pool is
// keyed by the component type and the template's name, made on first demand and kept until CleanUp, which
// the gameplay scene's teardown calls.
//
// Every fault is a log line and a null answer, never an exception. A spawned object is switched on before it
// is moved, so its enable hooks still see where it stood before.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "foundation/singleton.h"
#include "presentation/pools/pool_entry.h"

namespace ember {
class Templates;
}

namespace emberwall {

class ComponentPool;

class PoolManager final : public Singleton<PoolManager> {
 public:
  PoolManager();
  ~PoolManager() override;

  // Where template paths are read; the start-up sets the game's, tests their own. Without one, only entries
  // built from nodes spawn.
  static void SetTemplates(ember::Templates* templates);
  // The catalogue set there, or null.
  static ember::Templates* Templates();

  // Scene entries: their pools are built when the service wakes; Spawn<T>(position, rotation) searches them.
  std::vector<PoolEntry> prefabEntries;

  static std::string GetKey(const ember::TypeInfo& type, std::string_view template_name);
  template <typename T>
  static std::string GetKey(std::string_view template_name) {
    return GetKey(ember::TypeOf<T>(), template_name);
  }

  template <typename T>
  T* Spawn(const PoolEntry& entry, ember::Vec2 position, float rotation = 0) {
    return static_cast<T*>(Spawn(ember::TypeOf<T>(), entry, position, rotation));
  }
  // The same for a behaviour type known only at run time: the component of exactly `type`.
  ember::Component* Spawn(const ember::TypeInfo& type, const PoolEntry& entry, ember::Vec2 position,
                          float rotation = 0) {
    return SpawnFromEntry(type, entry, position, rotation);
  }
  // The first scene entry whose template's behaviour component is exactly T.
  template <typename T>
  T* Spawn(ember::Vec2 position, float rotation = 0) {
    return static_cast<T*>(SpawnByType(ember::TypeOf<T>(), position, rotation));
  }
  template <typename T>
  T* Spawn(std::string_view template_path, ember::Vec2 position, float rotation, int capacity, int max_size) {
    return static_cast<T*>(
        SpawnFromPath(ember::TypeOf<T>(), template_path, position, rotation, capacity, max_size));
  }

  // Hands a spawned object back; a second release of the same object does nothing. An object no pool knows
  // is destroyed, so it cannot linger.
  template <typename T>
  void Release(T* object) {
    ReleaseAs(ember::TypeOf<T>(), object);
  }
  template <typename T>
  void ReleaseAllOfType() {
    ReleaseAllOfType(&ember::TypeOf<T>());
  }
  void ReleaseAllOfType(const ember::TypeInfo* type);

  // Destroys every handed-out and held object and forgets every pool.
  void CleanUp() override;

  // Switched-off copies held under a key; -1 when there is no pool.
  int CountInactive(const std::string& key) const;
  std::size_t CountActive(const std::string& key) const;
  bool HasPool(const std::string& key) const { return poolMap_.contains(key); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ember::Component* SpawnFromEntry(const ember::TypeInfo& type, const PoolEntry& entry, ember::Vec2 position,
                                   float rotation);
  ember::Component* SpawnByType(const ember::TypeInfo& type, ember::Vec2 position, float rotation);
  ember::Component* SpawnFromPath(const ember::TypeInfo& type, std::string_view path, ember::Vec2 position,
                                  float rotation, int capacity, int max_size);
  // The template node of an entry: its own node, or a switched-off instance of its path kept under the
  // service (built once per path).
  ember::Node* ResolveTemplate(const PoolEntry& entry);
  using PoolSlot = std::pair<const std::string, std::unique_ptr<ComponentPool>>;
  // The objects handed out under a key, as a set ordered by id.
  using ActiveSet = std::pair<const std::string, std::vector<ember::ObjectId>>;
  PoolSlot* CreatePool(const ember::TypeInfo& type, const std::string& key, ember::Node* prefab, int capacity,
                       int max_size);
  ember::Component* GetFromPool(const ember::TypeInfo& type, const std::string& key, ember::Node* prefab,
                                int capacity, int max_size, ember::Vec2 position, float rotation);
  void ReleaseAs(const ember::TypeInfo& type, ember::Component* object);
  void ReleaseToPool(const std::string& key, ComponentPool& pool, ember::Component& object);
  // The key an object was handed out under, or null.
  const std::string* GetActivePoolKey(ember::ObjectId object) const;
  void TrackActiveObject(ember::ObjectId object, const std::string& key);
  // The key in the scratch string: spawning and releasing build no string of their own. Hooks may spawn,
  // so it is read only before any runs.
  const std::string& ScratchKey(const ember::TypeInfo& type, std::string_view template_name);
  ember::Node& TemplateHolder();

  std::map<std::string, std::unique_ptr<ComponentPool>, std::less<>> poolMap_;
  std::map<std::string, std::vector<ember::ObjectId>, std::less<>> activeObjectsByPool_;
  // By the object's slot: the object handed out there and the set it was taken under. A slot that holds
  // another object, or none, says nothing.
  struct ActiveKey {
    ember::ObjectId object;
    const ActiveSet* set = nullptr;
  };
  std::vector<ActiveKey> activePoolKeyByObject_;
  std::map<std::string, ember::Ref<ember::Node>> templates_by_path_;
  ember::Ref<ember::Node> template_holder_;
  std::string scratch_key_;

  DESCRIBE(PoolManager, ember::Component, prefabEntries)
};

// The first component on a template's root that gives it behaviour: not a drawing component and not the
// pool's own life counter. Null when there is none.
ember::Component* FirstBehaviour(const ember::Node& root);

}  // namespace emberwall
