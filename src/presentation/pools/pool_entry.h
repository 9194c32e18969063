// What a pool copies and how many copies it keeps: a template by its path under templates/, or a node built
// in code (the wave spawners build enemies that way). Several callers that name the same template and ask
// for the same component type share one pool.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct PoolEntry {
  PoolEntry() = default;
  explicit PoolEntry(std::string template_path) : prefab(std::move(template_path)) {}
  explicit PoolEntry(ember::Node& template_node) : prefabNode(template_node) {}

  std::string prefab;       // a template path, "Fx/HealFx"; unused when prefabNode is set
  int defaultCapacity = 1;  // storage reserved up front
  int maxSize = 20;         // the most switched-off copies kept for reuse; more are destroyed
  ember::Ref<ember::Node> prefabNode;

  bool HasTemplate() const { return prefabNode.Alive() || !prefab.empty(); }

  DESCRIBE(PoolEntry, void, prefab, defaultCapacity, maxSize)
};

// A pooled object that ends its own life: it cleans up, then hands itself back to the pool service under
// its own type.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  virtual void ReturnToPool() = 0;
};

}  // namespace emberwall
