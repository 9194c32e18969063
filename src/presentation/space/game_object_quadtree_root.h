// GameObjectQuadtreeRoot is the gameplay scene's spatial index of hittable units, and QuadtreeHelper::Root()
// the way everyone reaches it. Combat code takes the root (none, or not initialised: it finds nothing), asks
// Find with a box around the point of interest (for a delivery of radius r at p: Box::Around(p, {2r, 2r})),
// keeps the live enemies among the answer and applies its exact shape test. Heroes and the wall sit at the
// origin with empty bounds and are dropped by that filter.
//
// The index is the engine's hashed grid, which has no edges, so no spawn point can fall outside it. The root
// (re)builds it when it starts and whenever it is switched on, and then tells every item below it in the
// scene; items elsewhere join when they are next switched on. Answers come in the order the items joined.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/space/space_index.h"
#include "presentation/cached_behaviour.h"
#include "presentation/space/game_object_quadtree.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class GameObjectQuadtreeRoot : public CachedBehaviour, public QuadtreeNode<GameObjectQuadtree> {
 public:
  // World units; about the half-size of a typical query box.
  float cellSize = 4;

  bool Initialized() const { return initialized_; }
  // A second insert of the same item moves it and keeps one entry; a root that is not initialised takes
  // nothing.
  void Insert(GameObjectQuadtree& item);
  void Remove(GameObjectQuadtree& item) override;
  void Update(GameObjectQuadtree& item, bool forceInsertionEvaluation,
              bool hasOriginallyContainedItem) override;
  // Items whose bounds intersect `box` (touching edges count), appended to `out`.
  void Find(const ember::Box& box, std::vector<GameObjectQuadtree*>& out) const;
  std::vector<GameObjectQuadtree*> Find(const ember::Box& box) const;
  void GetAllItems(std::vector<GameObjectQuadtree*>& out) const;
  std::vector<GameObjectQuadtree*> GetAllItems() const;
  std::size_t Count() const { return index_.Count(); }
  bool Contains(const GameObjectQuadtree& item) const;

 protected:
  using CachedBehaviour::Update;  // the frame hook, beside the index's
  void OnEnable() override;
  void Start() override { Initialize(); }
  void OnDisable() override;

 private:
  void Initialize();
  // Forgets every item, telling each it is out.
  void Forget();
  void Collect(std::vector<GameObjectQuadtree*>& out) const;

  ember::SpaceIndex index_{4};
  bool initialized_ = false;
  // The item of each index slot; null where none.
  std::vector<GameObjectQuadtree*> by_slot_;
  mutable std::vector<ember::SpaceHandle> scratch_;
  std::vector<GameObjectQuadtree*> below_;

 public:
  DESCRIBE(GameObjectQuadtreeRoot, CachedBehaviour, cellSize)
};

class QuadtreeHelper {
 public:
  // The first root switched on that is still on, or null. Roots say when they are switched on and off, so
  // asking costs no search of the scenes, also on a field that has none.
  static GameObjectQuadtreeRoot* Root();
};

}  // namespace emberwall
