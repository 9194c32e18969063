// The enabled components of one kind that a system walks each frame (renderers to draw, skeletons to pose),
// kept by id so that one destroyed or switched off during the walk is skipped rather than dangling. What
// joins during a walk waits for the next one. A member that leaves leaves a hole, found through its slot
// without a search, and the holes close after a walk or once they are half the list; the order of those
// that stay never changes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefetch.h"

namespace ember::scene {

template <typename T>
class ComponentList {
 public:
  void Add(T& component) {
    ObjectId id = static_cast<Object&>(component).Id();
    if (where_.size() <= id.index) where_.resize(id.index + 1, 0);
    ids_.push_back(id);
    where_[id.index] = static_cast<std::uint32_t>(ids_.size());
  }
  void Remove(T& component) {
    ObjectId id = static_cast<Object&>(component).Id();
    std::uint32_t place = id.index < where_.size() ? where_[id.index] : 0;
    if (place != 0 && ids_[place - 1] == id) {
      ids_[place - 1] = {};
      where_[id.index] = 0;
      ++holes_;
    }
    if (walking_ == 0 && holes_ * 2 > ids_.size()) Compact();
  }
  // Calls `visit(T&)` for each member present when the walk began and still alive.
  template <typename F>
  void ForEach(F&& visit) {
    ++walking_;
    std::size_t count = ids_.size();
    for (std::size_t i = 0; i < count; ++i) {
      PrefetchAhead(ids_, i, Object::Find);
      if (!ids_[i]) continue;
      if (Object* object = Object::Find(ids_[i])) visit(static_cast<T&>(*object));
    }
    if (--walking_ == 0 && holes_ > 0) Compact();
  }
  // The first member `accept` takes, or null.
  template <typename F>
  T* FindIf(F&& accept) const {
    for (ObjectId id : ids_) {
      Object* object = id ? Object::Find(id) : nullptr;
      if (object && accept(static_cast<T&>(*object))) return static_cast<T*>(object);
    }
    return nullptr;
  }
  // Members and holes.
  std::size_t Size() const { return ids_.size(); }

 private:
  // Drops the holes and keeps the rest in order, each at its new place.
  void Compact() {
    std::size_t kept = 0;
    for (ObjectId id : ids_) {
      if (!id || !Object::Find(id)) continue;
      if (where_[id.index] == 0 || ids_[where_[id.index] - 1] != id) continue;  // a stale copy
      ids_[kept++] = id;
      where_[id.index] = static_cast<std::uint32_t>(kept);
    }
    ids_.resize(kept);
    holes_ = 0;
  }

  std::vector<ObjectId> ids_;
  std::vector<std::uint32_t> where_;  // by an id's slot, its place in ids_ plus one; 0 when not listed
  std::size_t holes_ = 0;
  int walking_ = 0;
};

}  // namespace ember::scene
