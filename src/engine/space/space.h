// The space of one engine: every enabled collider, for box and circle queries, point picks, and the trigger
// contacts it works out after each fixed step (Phase::FixedStep). Queries copy their answer into the caller's
// vector, as weak references in a deterministic order (the order colliders joined the space; picks put the
// topmost first), so a callback that adds, moves or removes colliders never changes what is being walked.
//
// Places are re-read from the nodes at each fixed step and at the first query of each frame; code that
// moves a collider and queries in the same frame calls Sync() in between.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/space/space_index.h"

namespace ember {

class Collider;
class Component;
class Engine;

class Space {
 public:
  // The engine's space, made on first use (an engine service).
  static Space& For(Engine& engine);
  static Space& Current();

  explicit Space(Engine& engine);
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  // Re-reads every collider's place.
  void Sync();

  // Colliders whose shape overlaps the box (or circle) and whose layer is in `mask`.
  void Overlap(const Box& box, std::vector<Ref<Collider>>& out, std::uint32_t mask = ~0u);
  void OverlapCircle(Vec2 centre, float radius, std::vector<Ref<Collider>>& out, std::uint32_t mask = ~0u);
  // Overlap's answer walked in its order until `visit` answers false, each collider looked at only when its
  // turn comes: for a walk that usually stops early, the colliders after the stop are never fetched. The
  // answer is Overlap's while no visit switches a collider on or syncs the space, which would have the rest
  // of the walk see those colliders where they are then. A collider for which `pass_over` answers true (asked
  // with its object's id, at its turn) is passed over unvisited and never fetched: a walk that knows most of
  // the area already spends nothing on those.
  void OverlapUntil(const Box& box, const std::function<bool(Collider&)>& visit, std::uint32_t mask = ~0u,
                    const std::function<bool(ObjectId)>& pass_over = {});
  // Colliders whose shape holds the point, topmost first.
  void PickAll(Vec2 point, std::vector<Ref<Collider>>& out, std::uint32_t mask = ~0u);
  Ref<Collider> Pick(Vec2 point, std::uint32_t mask = ~0u);

  std::size_t ColliderCount() const { return index_.Count(); }
  std::size_t ContactCount() const { return contacts_.size(); }
  const SpaceIndex& Index() const { return index_; }

  // Works out the contacts of this fixed step and delivers them (the FixedStep hook).
  void StepContacts();

 private:
  friend class Collider;

  enum class Kind : std::uint8_t { Enter, Stay, Exit };
  struct Contact {
    std::uint64_t first_order, second_order;  // first joined the space earlier
    Ref<Collider> first, second;
    bool entered;  // its enter was delivered
  };
  struct Notice {
    Kind kind;
    std::uint64_t first_order, second_order;
    Ref<Collider> first, second;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void SyncIfStale();
  void SyncOne(Collider& collider);
  Collider* ColliderAt(SpaceHandle handle) const;
  Contact* FindContact(std::uint64_t first_order, std::uint64_t second_order);
  void Deliver(const Notice& notice);
  void Tell(Collider& self, Collider& other, Kind kind);
  void GatherShapes(const Box& box, std::uint32_t mask);

  Engine& engine_;
  SpaceIndex index_;
  struct Member {
    Ref<Collider> collider;
    SpaceHandle handle;  // stale once the collider left (and perhaps joined again)
  };
  std::vector<Member> members_;
  std::vector<Ref<Collider>> triggers_;  // dead or moved-out entries are skipped
  std::vector<Contact> contacts_, next_contacts_;
  std::vector<Notice> notices_;
  std::vector<SpaceHandle> handles_;
  // The objects each OverlapUntil walks, one list a depth: a visit may query again.
  std::deque<std::vector<ObjectId>> walks_;
  std::size_t walk_depth_ = 0;
  std::vector<Ref<Component>> listeners_;
  std::uint64_t joined_ = 0;
  std::uint64_t synced_frame_ = ~0ull;
  bool delivering_ = false;
};

}  // namespace ember
