// EffectBase<T> carries the life cycle of a status effect on an enemy, T being the effect's description (an
// EffectData). An effect is made with MakeEffect<Effect>(...): construction sets the owner, the description
// and the flags, then the most derived OnStart runs (marking the enemy with the effect's status, subscribing
// to events through SafeListen), and only then do the timed bases store their durations, so OnStart sees a
// remaining time of 0. Remove undoes the status and the subscriptions once.
//
// The owner is held weakly: a pooled enemy may die or be reused while its effects are still listed. An owner
// type needs IsDead() and a `statusApplier` (a Ref or pointer, may be empty) with AddStatus and RemoveStatus;
// the default is the enemy unit.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/combat/i_hero_ability_effect.h"
#include "engine/core/object.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {

class EffectData;
class EnemyControllerBase;
enum class EEnemyStatus : int;

namespace effect_detail {
// The raw pointer behind a Ref, a smart pointer or a plain pointer.
template <typename P>
auto* RawOf(const P& p) {
  if constexpr (requires { p.Get(); }) {
    return p.Get();
  } else if constexpr (requires { p.get(); }) {
    return p.get();
  } else {
    return p;
  }
}
}  // namespace effect_detail

template <typename T, typename TOwner = EnemyControllerBase>
class EffectBase : public IHeroAbilityEffect {
 public:
  using Description = T;
  using OwnerType = TOwner;

  bool IsActive() const final { return _isActive; }
  bool IsExpired() const final { return _isExpired; }
  // Runs UpdateCore only while the effect runs.
  void Update(float delta_time) final {
    if (_isActive && !_isExpired) UpdateCore(delta_time);
  }
  std::optional<EEnemyStatus> PrimaryStatus() const override { return std::nullopt; }
  void Stack(const std::shared_ptr<EffectData>& data) override {}
  virtual void Apply() {}
  void Remove() override {
    if (_isExpired) return;
    _isActive = false;
    _isExpired = true;
    if (std::optional<EEnemyStatus> status = PrimaryStatus()) {
      // A dead or vanished enemy keeps its marks: its death clears them.
      if (Alive())
        if (auto* applier = effect_detail::RawOf(OwnerRef()->statusApplier)) applier->RemoveStatus(*status);
    }
    std::vector<std::pair<EventID, EventDispatcher::Handle>> subs = std::move(_eventSubs);
    _eventSubs.clear();
    for (auto& [id, handle] : subs) EventDispatcher::Instance().RemoveListener(id, handle);
    OnRemoved();
  }

  // Called once by MakeEffect, right after construction: the most derived OnStart, then the bases' times.
  void Begin() {
    OnStart();
    OnBegun();
  }

  const ember::Ref<TOwner>& Owner() const { return _owner; }
  const std::shared_ptr<T>& Data() const { return _data; }

 protected:
  EffectBase(TOwner& owner, std::shared_ptr<T> data) : _owner(owner), _data(std::move(data)) {}

  // Marks the enemy with the primary status while it lives and has a status applier.
  virtual void OnStart() {
    if (std::optional<EEnemyStatus> status = PrimaryStatus(); status && Alive())
      if (auto* applier = effect_detail::RawOf(OwnerRef()->statusApplier)) applier->AddStatus(*status);
  }
  // Where the timed bases store what construction was given.
  virtual void OnBegun() {}
  virtual void OnRemoved() {}
  virtual void UpdateCore(float delta_time) = 0;

  // The enemy still exists and is not dead.
  bool Alive() const {
    TOwner* owner = _owner.Get();
    return owner && !owner->IsDead();
  }
  // Subscribes to the process-wide bus until the effect is removed.
  void SafeListen(EventID id, EventDispatcher::Callback handler) {
    _eventSubs.emplace_back(id, EventDispatcher::Instance().RegisterListener(id, std::move(handler)));
  }
  std::size_t ListenerCount() const { return _eventSubs.size(); }

 private:
  TOwner* OwnerRef() const { return _owner.Get(); }

  ember::Ref<TOwner> _owner;
  std::shared_ptr<T> _data;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> _eventSubs;
  bool _isActive = true;
  bool _isExpired = false;
};

// Makes an effect and starts it. Keep the shared pointer through each Update: a tick may kill the owner,
// whose death clears its effects.
template <typename E, typename... Args>
std::shared_ptr<E> MakeEffect(Args&&... args) {
  auto effect = std::make_shared<E>(std::forward<Args>(args)...);
  effect->Begin();
  return effect;
}

}  // namespace emberwall
