// Property<T>: an observable value. A subscriber gets the current value at once, then synchronously on each
// change. Save records and run state hold these; screens subscribe to them.
#pragma once

#include <utility>

#include "engine/core/event.h"

namespace ember {

template <typename T>
class Property {
 public:
  Property() = default;
  explicit Property(T value) : value_(std::move(value)) {}
  // A copy has the value and none of the subscribers.
  Property(const Property& other) : value_(other.value_) {}
  Property& operator=(const Property& other) {
    Set(other.value_);
    return *this;
  }

  const T& Value() const { return value_; }
  operator const T&() const { return value_; }
  // Notifies only when the value really changes.
  void Set(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    changed_.Invoke(value_);
  }
  // Notifies even when equal (a redraw).
  void SetAndNotify(T value) {
    value_ = std::move(value);
    changed_.Invoke(value_);
  }

  template <typename F>
  ListenerId Subscribe(Lifetime owner, F&& on_value) {
    std::function<void(const T&)> call(std::forward<F>(on_value));
    bool alive = owner.Alive();
    ListenerId id = changed_.Add(std::move(owner), call);
    if (alive) call(value_);
    return id;
  }
  bool Unsubscribe(ListenerId id) { return changed_.Remove(id); }
  bool HasObservers() const { return changed_.Count() > 0; }
  Event<const T&>& Changed() { return changed_; }

 private:
  T value_{};
  Event<const T&> changed_;
};

}  // namespace ember
