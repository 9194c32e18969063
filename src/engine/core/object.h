// Every node and component is an Object: it has a slot in one table, and a generation that changes when it
// dies. Game code never stores a raw pointer to an Object; it keeps a Ref<T>, which turns false once the
// object is gone.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/error.h"
#include "engine/core/slot_table.h"

namespace ember {

struct TypeInfo;

struct ObjectId {
  std::uint32_t index = 0;  // 0 is no object
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
  friend auto operator<=>(const ObjectId&, const ObjectId&) = default;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Every node and component is allocated from the object arena (engine/core/object_arena.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  ObjectId Id() const { return id_; }
  virtual const TypeInfo& Type() const;

  // The live object for an id, or null once it has been destroyed. Every Ref, listener and component list
  // asks, so it reads the table's slots here rather than through a call. Slot 0 never holds an object, so
  // the null id finds nothing without a test of its own.
  static Object* Find(ObjectId id) {
    if (id.index >= slots_.count) return nullptr;
    const auto& slot = slots_.slots[id.index];
    return slot.generation == id.generation ? slot.item : nullptr;
  }
  static std::size_t LiveCount();

 private:
  // The object table's slots, renewed whenever an object joins (the only time they can move).
  static inline constinit SlotTable<Object, ObjectId>::View slots_{};

  ObjectId id_;
};

// A weak, generation-checked handle. False once its object is destroyed; usable as a map key; `->` on a dead
// one throws DeadReferenceError.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
  Ref(T& object) : id_(static_cast<const Object&>(object).Id()) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : id_(other.Id()) {}

  // Null when dead or when the object is not a T.
  T* Get() const {
    Object* object = Object::Find(id_);
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return object ? static_cast<T*>(object) : nullptr;
    }
  }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Alive() const { return Get() != nullptr; }

  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
  friend auto operator<=>(const Ref& a, const Ref& b) { return a.id_ <=> b.id_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

  // Builds a Ref from an id already known to name a T (cloning and loading use it).
  static Ref FromId(ObjectId id) {
    Ref ref;
    ref.id_ = id;
    return ref;
  }

 private:
  T& Checked() const {
    T* object = Get();
    if (!object) throw DeadReferenceError("dereferenced a Ref to a destroyed object");
    return *object;
  }

  ObjectId id_;
};

// Checked downcast for Refs: null unless the object is a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace ember

template <>
struct std::hash<ember::ObjectId> {
  std::size_t operator()(const ember::ObjectId& id) const noexcept {
    return std::hash<std::uint64_t>()((std::uint64_t{id.generation} << 32) | id.index);
  }
};

template <typename T>
struct std::hash<ember::Ref<T>> {
  std::size_t operator()(const ember::Ref<T>& ref) const noexcept {
    return std::hash<ember::ObjectId>()(ref.Id());
  }
};
