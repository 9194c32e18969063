// The enabled components of one kind that a system walks each frame (renderers to draw, skeletons to pose),
// kept by id so that one destroyed or switched off during the walk is skipped rather than dangling. What
// joins during a walk waits for the next one; the list compacts when no walk is running.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/object.h"

namespace ember::scene {

template <typename T>
class ComponentList {
 public:
  void Add(T& component) { ids_.push_back(static_cast<Object&>(component).Id()); }
  void Remove(T& component) {
    ObjectId id = static_cast<Object&>(component).Id();
    for (ObjectId& entry : ids_) {
      if (entry == id) entry = {};
    }
    dirty_ = true;
    if (walking_ == 0) Compact();
  }
  // Calls `visit(T&)` for each member present when the walk began and still alive.
  template <typename F>
  void ForEach(F&& visit) {
    ++walking_;
    std::size_t count = ids_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!ids_[i]) continue;
      if (Object* object = Object::Find(ids_[i])) visit(static_cast<T&>(*object));
    }
    if (--walking_ == 0 && dirty_) Compact();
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
  std::size_t Size() const { return ids_.size(); }

 private:
  void Compact() {
    std::erase_if(ids_, [](ObjectId id) { return !id || !Object::Find(id); });
    dirty_ = false;
  }

  std::vector<ObjectId> ids_;
  int walking_ = 0;
  bool dirty_ = false;
};

}  // namespace ember::scene
