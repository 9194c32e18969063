// The spatial index's items: every unit that can be hit (enemies, heroes, the fortress wall) is an item of
// the gameplay scene's index while it is enabled, so that combat code can ask cheaply for the units near a
// point. GameObjectQuadtreeBase registers the unit when it is switched on (Init, which runs again at its
// start and must leave one entry) and keeps its place current after every frame; GameObjectQuadtree is the
// item class the units derive from, with empty bounds at the origin unless a subclass gives real ones (only
// enemies do). The index and its root are in game_object_quadtree_root.h.
//
// Bounds are world-unit boxes. A unit that stands still costs one GetBounds and two comparisons a frame and
// never calls the index; a moving one costs a box move in the index, which allocates nothing once the cells
// it crosses exist.
#pragma once

#include "engine/core/math.h"
#include "engine/space/space_index.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class GameObjectQuadtreeRoot;

// What holds an item in the index and is told when the item moves or leaves.
template <typename TItem>
class QuadtreeNode {
 public:
  virtual ~QuadtreeNode() = default;
  // The item's bounds changed; `forceInsertionEvaluation` when it left the box of its last re-placement or
  // changed size.
  virtual void Update(TItem& item, bool forceInsertionEvaluation, bool hasOriginallyContainedItem) = 0;
  virtual void Remove(TItem& item) = 0;
};

template <typename TItem, typename TNode>
class GameObjectQuadtreeBase : public CachedBehaviour {
 public:
  bool ItemInitialized = false;

  GameObjectQuadtreeRoot* Root() const { return root_.Get(); }
  TNode* ParentNode() const { return parent_node_; }
  void SetParentNode(TNode* node) { parent_node_ = node; }
  // One per unit, so that the index keeps one entry for it.
  std::size_t GetHashCode() const { return static_cast<std::size_t>(Id().index); }

  // The root (re)built its index: remember it, and join it when this item is registered.
  virtual void QuadTree_Root_Initialized(GameObjectQuadtreeRoot& root) = 0;
  virtual ember::Box GetBounds() const = 0;
  virtual ember::Node& GetGameObject() { return GetNode(); }
  // Registers the item: with the root it has, else with the scene's initialised root, else it waits for a
  // root to announce itself.
  virtual void Init() = 0;
  virtual TItem& This() = 0;

  const ember::Box& LastBounds() const { return last_bounds_; }
  const ember::Box& SafeBounds() const { return safe_bounds_; }

 protected:
  ember::Ref<GameObjectQuadtreeRoot> root_;
  TNode* parent_node_ = nullptr;
  ember::Box last_bounds_;
  ember::Box safe_bounds_;

  DESCRIBE(GameObjectQuadtreeBase, CachedBehaviour)
};

class GameObjectQuadtree
    : public GameObjectQuadtreeBase<GameObjectQuadtree, QuadtreeNode<GameObjectQuadtree>> {
 public:
  void QuadTree_Root_Initialized(GameObjectQuadtreeRoot& root) override;
  // Empty, at the origin.
  ember::Box GetBounds() const override { return {}; }
  void Init() override;
  GameObjectQuadtree& This() override { return *this; }

  // The index's handle while the item is in it; set and cleared by the root.
  ember::SpaceHandle handle;

 protected:
  void OnEnable() override { Init(); }
  void Start() override { Init(); }
  void OnDisable() override;
  void LateUpdate() override;

  DESCRIBE(GameObjectQuadtree, GameObjectQuadtreeBase)
};

}  // namespace emberwall
