// BusEvent<Args...> is one listener list of the combat event bus. A listener is a pair (target object,
// method): subscribing the same pair twice makes it run twice, and unsubscribing removes the last equal one.
// An emit walks the list as it stood when the emit began, so a listener that subscribes or unsubscribes
// (itself or others) changes the next emit, not this one. Emitting allocates nothing: the list is an
// immutable sequence, replaced whole by each change.
//
// The bus holds its listeners' targets as plain pointers: a subscriber unsubscribes before it dies, and every
// way out of a run unhooks its rules.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace emberwall {

template <typename... Args>
class BusEvent {
 public:
  using Fn = void (*)(void* target, Args... args);
  struct Listener {
    void* target = nullptr;
    Fn fn = nullptr;
    friend bool operator==(const Listener&, const Listener&) = default;
  };

  constexpr BusEvent() = default;
  BusEvent(const BusEvent&) = delete;
  BusEvent& operator=(const BusEvent&) = delete;

  // A member function of an object: Subscribe<&Rule::OnPreDamage>(this).
  template <auto Method, typename C>
  void Subscribe(C* object) {
    Subscribe(Listener{object, &Call<Method, C>});
  }
  template <auto Method, typename C>
  void Unsubscribe(C* object) {
    Unsubscribe(Listener{object, &Call<Method, C>});
  }
  void Subscribe(Listener listener) {
    auto next = std::make_shared<std::vector<Listener>>();
    if (_listeners) *next = *_listeners;
    next->push_back(listener);
    _listeners = std::move(next);
  }
  void Unsubscribe(Listener listener) {
    if (!_listeners) return;
    auto last = std::find(_listeners->rbegin(), _listeners->rend(), listener);
    if (last == _listeners->rend()) return;
    auto next = std::make_shared<std::vector<Listener>>(*_listeners);
    next->erase(next->begin() + (std::distance(last, _listeners->rend()) - 1));
    _listeners = next->empty() ? nullptr : std::move(next);
  }

  // Calls every listener of the list as it stands now, in subscription order. One that throws stops the rest;
  // the error reaches the caller.
  template <typename... Given>
  void Invoke(Given&&... args) const {
    std::shared_ptr<const std::vector<Listener>> snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener.fn(listener.target, args...);
  }

  std::size_t Count() const { return _listeners ? _listeners->size() : 0; }
  bool Empty() const { return Count() == 0; }

 private:
  template <auto Method, typename C>
  static void Call(void* target, Args... args) {
    (static_cast<C*>(target)->*Method)(static_cast<Args>(args)...);
  }

  std::shared_ptr<const std::vector<Listener>> _listeners;
};

}  // namespace emberwall
