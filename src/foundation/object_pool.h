// The pools of the screens and effects: a reward list, a buff list, the hit sparks of a fight. A pool hands
// out a switched-off copy of its template, or makes a new one, and takes copies back by switching them off;
// it never destroys them unless told to, so a screen that shows a varying number of identical widgets
// allocates only for its largest showing.
//
// A pool may keep spare copies: made a few a frame ahead of demand, so that a burst (a strike that hits a
// crowd shows a number over each enemy at once) takes copies already made rather than making them all in
// its own frame.
//
// A copy counts its lives: each hand-out starts a new one. Whoever keeps a pooled object keeps its life
// number beside the Ref and compares it, since the Ref stays true when the object goes back and comes out
// again for someone else.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace emberwall {

class GameObjectPoolController;

// On every object a pool has handed out.
class PooledObject : public ember::Component {
 public:
  // A copy that goes having never woken has no hook to tell it by.
  ~PooledObject() override { CountFree(false); }

  // Lives started so far; 0 before the first hand-out.
  std::uint32_t CountLives() const { return lives_; }
  bool IsLife(std::uint32_t life) const { return lives_ == life && GetNode().ActiveSelf(); }

 private:
  friend class GameObjectPoolController;
  // Tell its pool when it is free (switched off and staying) and when it is not.
  void OnEnable() override { CountFree(false); }
  void OnDisable() override;
  void CountFree(bool free);

  std::uint32_t lives_ = 0;
  bool counted_free_ = false;                  // among its pool's free copies
  ember::Ref<GameObjectPoolController> pool_;  // the pool whose list holds it, at `slot_`
  std::size_t slot_ = 0;

  DESCRIBE(PooledObject, ember::Component)
};

class GameObjectPoolController : public ember::Component {
 public:
  // Free copies kept ready: when fewer are free, a few more are made each frame. 0 makes copies only when
  // none is free.
  int spare = 0;

  ember::Node* Prefab() const { return prefab_.Get(); }
  // Copies already made stay in the pool.
  void SetPrefab(ember::Node& prefab) { prefab_ = &prefab; }
  // Copies made by `factory` instead of from a template node; `name` names the pool's container.
  using Factory = std::function<ember::Node&(ember::Node& parent)>;
  void SetFactory(Factory factory, std::string name);
  const std::vector<ember::Ref<ember::Node>>& ObjectList() const { return objects_; }
  // The number that names the pool's container: the template's, or the pool's own for a factory.
  std::uint32_t PrefabInstanceId() const { return PrefabId(); }
  // The parent of new copies: the one set, else a node "[Pool]_NAME_ID" made at the world origin.
  ember::Node& Container();
  void SetContainer(ember::Node& container) { container_ = &container; }

  // The first listed copy that lives and is switched off, else a new one (active as the template is). The
  // caller switches it on and places it; it starts a new life either way.
  ember::Node& GetObjectFromPool();
  template <typename T>
  T* GetObjectFromPool() {
    return GetObjectFromPool().GetComponent<T>();
  }
  // Adopts an object the pool did not make, and switches it off.
  void PutObjectToPool(ember::Node& object);
  void DisableAllObjectInPool();
  // Destroys every copy that still lives and forgets them all.
  void ClearAllObjectInPool();

 protected:
  void LateUpdate() override;

 private:
  friend class PooledObject;
  // Spare copies made in one frame at most, so that making them back after a burst spreads over frames.
  static constexpr int kSparesMadePerFrame = 4;

  ember::Node& MakeCopy(ember::Node& parent);
  // A new copy at the end of the list, switched off.
  void MakeSpare();
  // Gives a listed copy its record, which tells this pool when the copy is switched off.
  PooledObject& Track(ember::Node& copy, std::size_t slot);
  std::string PrefabName() const;
  std::uint32_t PrefabId() const;

  ember::Ref<ember::Node> prefab_;
  Factory factory_;
  std::string factory_name_;
  std::vector<ember::Ref<ember::Node>> objects_;
  // No listed copy before this one is free, so the search for one starts here: a copy that was passed over
  // (switched on, going or gone) only becomes free by being switched off, which its record reports. A copy
  // listed in another pool as well reports there only, so such a pool searches from the start.
  std::size_t first_free_ = 0;
  bool shared_copies_ = false;
  // Listed copies that are switched off and not going, as their records report them: a copy in another
  // pool's list as well is counted there only, so such a pool keeps no spares.
  int free_copies_ = 0;
  ember::Ref<ember::Node> container_;

  DESCRIBE(GameObjectPoolController, ember::Component, spare)
};

}  // namespace emberwall
