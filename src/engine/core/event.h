// Event<Args...>: listeners called in the order they were added, over a snapshot (a listener added during a
// call waits for the next one; one removed during a call is skipped if not yet called). A listener has an
// owner: a node or component, or a shared record. When the owner dies its listeners drop by themselves.
// Duplicates are allowed; removing an (owner, method) pair removes the last equal one.
// Re-entrancy is normal: a listener may raise the same event again, or destroy its own owner.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/object.h"

namespace ember {

// Who a listener belongs to: an Object (by id), a shared record (weakly), or nobody (lives as long as the
// event).
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Object& owner) : id_(owner.Id()) {}
  template <typename T>
  Lifetime(const std::shared_ptr<T>& owner) : weak_(owner), has_weak_(true) {}
  static Lifetime Static() { return {}; }

  bool Alive() const {
    if (id_) return Object::Find(id_) != nullptr;
    if (has_weak_) return !weak_.expired();
    return true;
  }
  bool Is(const Object& owner) const { return id_ == owner.Id(); }
  const void* Key() const { return id_ ? static_cast<const void*>(Object::Find(id_)) : weak_.lock().get(); }

 private:
  ObjectId id_;
  std::weak_ptr<void> weak_;
  bool has_weak_ = false;
};

// Returned by Add for a listener that is not an (owner, method) pair, to remove it later.
struct ListenerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

template <typename... Args>
class Event {
 public:
  // (owner, method): the owner's method is called while the owner lives.
  template <typename Owner>
  ListenerId Add(Owner& owner, void (Owner::*method)(Args...)) {
    Owner* target = &owner;
    Listener& listener =
        Push(Lifetime(owner), [target, method](Args... args) { (target->*method)(args...); });
    std::memcpy(listener.method.data(), &method, sizeof(method));
    listener.has_method = true;
    return listener.id;
  }
  // (owner, callable).
  template <typename F>
  ListenerId Add(Lifetime owner, F&& callable) {
    return Push(std::move(owner), std::function<void(Args...)>(std::forward<F>(callable))).id;
  }

  // Removes the last listener equal to (owner, method); false when there is none.
  template <typename Owner>
  bool Remove(Owner& owner, void (Owner::*method)(Args...)) {
    std::array<unsigned char, kMethodBytes> key{};
    std::memcpy(key.data(), &method, sizeof(method));
    for (std::size_t i = listeners_.size(); i-- > 0;) {
      Listener& listener = listeners_[i];
      if (!listener.removed && listener.has_method && listener.owner.Is(owner) && listener.method == key) {
        Drop(i);
        return true;
      }
    }
    return false;
  }
  bool Remove(ListenerId id) {
    for (std::size_t i = listeners_.size(); i-- > 0;) {
      if (!listeners_[i].removed && listeners_[i].id.value == id.value) {
        Drop(i);
        return true;
      }
    }
    return false;
  }
  // Removes every listener of an owner.
  void RemoveAll(const Object& owner) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
      if (!listeners_[i].removed && listeners_[i].owner.Is(owner)) Drop(i);
    }
  }
  void Clear() {
    for (std::size_t i = 0; i < listeners_.size(); ++i) Drop(i);
  }

  // Calls every live listener present when the call began. Nothing is copied: while a call runs, a removed
  // listener keeps its callable and a full list grows into new storage, keeping the old, so the callable that
  // runs stays where it is until the outermost call ends. A listener that throws is reported, as a hook
  // would be, and the others still run.
  void Invoke(Args... args) {
    ++depth_;
    struct Finish {
      Event& event;
      ~Finish() { event.EndCall(); }
    } finish{*this};
    std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].removed) continue;
      if (!listeners_[i].owner.Alive()) {
        Drop(i);
        continue;
      }
      try {
        listeners_[i].call(args...);
      } catch (...) {
        ReportCurrentException("event listener");
      }
    }
  }
  void operator()(Args... args) { Invoke(args...); }

  // Live listeners whose owners are alive.
  std::size_t Count() const {
    std::size_t count = 0;
    for (const Listener& listener : listeners_) count += !listener.removed && listener.owner.Alive();
    return count;
  }

 private:
  static constexpr std::size_t kMethodBytes = 16;  // a member function pointer, on the platforms we build for

  struct Listener {
    Lifetime owner;
    std::function<void(Args...)> call;
    ListenerId id;
    std::array<unsigned char, kMethodBytes> method{};
    bool has_method = false;
    bool removed = false;
  };

  Listener& Push(Lifetime owner, std::function<void(Args...)> call) {
    if (depth_ == 0 && dirty_) Compact();
    if (depth_ > 0 && listeners_.size() == listeners_.capacity()) {
      // A running call may be inside one of these callables: copy them into larger storage and keep the
      // old storage whole until the outermost call ends.
      std::vector<Listener> grown;
      grown.reserve(std::max<std::size_t>(4, listeners_.capacity() * 2));
      grown.insert(grown.end(), listeners_.begin(), listeners_.end());
      retired_.push_back(std::move(listeners_));
      listeners_ = std::move(grown);
    }
    listeners_.push_back(Listener{std::move(owner), std::move(call), ListenerId{++next_id_}});
    return listeners_.back();
  }
  void Drop(std::size_t index) {
    listeners_[index].removed = true;
    dirty_ = true;
    if (depth_ == 0) Compact();  // else the callable may be running: it goes when the outermost call ends
  }
  void EndCall() {
    if (--depth_ > 0) return;
    retired_.clear();
    if (dirty_) Compact();
  }
  void Compact() {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.removed; });
    dirty_ = false;
  }

  std::vector<Listener> listeners_;
  // Storage outgrown during a call, kept until the outermost call ends.
  std::vector<std::vector<Listener>> retired_;
  std::uint64_t next_id_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace ember
