// What every area of a hero ability repeats: finding the live enemies near a shape, holding on to an enemy
// across frames, and striking one. An area asks the battlefield's space for a box around its shape, then
// tests each live enemy's hit circle (centre and size) against the shape itself.
// Enemies kept across frames are KeptEnemy (kept_enemy.h).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/heroes/abilities/kept_enemy.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/event_dispatcher.h"

namespace ember {
class Node;
}

namespace emberwall {

class EnemyControllerBase;
class HeroAbilityDelivery;
class SkeletonController;
class EffectData;
using EffectDataList = std::vector<std::shared_ptr<EffectData>>;

// The live enemies whose collider meets the box, in the space's order; a snapshot, so a hit that kills or
// spawns while the caller walks it changes nothing in it.
std::vector<ember::Ref<EnemyControllerBase>> LiveEnemiesIn(const ember::Box& box);

// The live enemies whose hit circle meets the ellipse of full size `area` about `centre`; a snapshot.
std::vector<ember::Ref<EnemyControllerBase>> LiveEnemiesInEllipse(ember::Vec2 centre, ember::Vec2 area);

// Each live enemy whose hit circle meets the rectangle of full size `area` about `centre`, handed to `act`.
// The enemies come from a snapshot and each is judged as it stands when its turn comes, so one slain or
// moved by an earlier turn is passed over or tested where it now is.
void ForEachEnemyInRect(ember::Vec2 centre, ember::Vec2 area,
                        const std::function<void(EnemyControllerBase&)>& act);

// Whether a live enemy's hit circle meets that rectangle.
bool AnyEnemyInRect(ember::Vec2 centre, ember::Vec2 area);

// One hit of an area on one live enemy: the delivery's damage, then its effects, then the hero's one-hit
// damage reset (skipped when the hero is gone).
void StrikeWithDelivery(HeroAbilityDelivery& delivery, EnemyControllerBase& enemy);

// Each of `enemies` struck once by the delivery as an area strikes (StrikeInArea), from a snapshot: a hit
// that kills or spawns changes nothing in the list walked.
void StrikeEach(HeroAbilityDelivery& delivery, const std::vector<EnemyControllerBase*>& enemies);

// Every live enemy whose hit circle meets the cone at `origin` (radius, full opening, direction), found in
// `box`, struck once by the delivery.
void StrikeCone(HeroAbilityDelivery& delivery, const ember::Box& box, ember::Vec2 origin, float radius,
                float angleDeg, ember::Vec2 direction);

// Every live enemy whose hit circle meets the circle of `radius` about `centre`, struck once by the delivery.
void StrikeCircle(HeroAbilityDelivery& delivery, ember::Vec2 centre, float radius);

// A new list: the first's entries, then the second's (how ability records stack their effects).
EffectDataList Joined(const EffectDataList& first, const EffectDataList& second);

// v / |v|, or zero for a vector of length 1e-5 or less.
ember::Vec2 Normalized(ember::Vec2 v);

// The enemies an area holds for as long as they stand in it (the slowing grounds): each live enemy that
// enters is taken and handed to `onEnter`, each that no longer stays is let go through `onLeave`, and a
// slain one is forgotten (and handed to `onSlain`, when given, which may tidy the dead). Letting go of all
// ends the hold: the area's end or its return to the pool.
class HeldEnemies {
 public:
  using Touches = std::function<bool(const EnemyControllerBase&)>;
  using Act = std::function<void(EnemyControllerBase&)>;

  HeldEnemies();
  ~HeldEnemies();
  HeldEnemies(const HeldEnemies&) = delete;
  HeldEnemies& operator=(const HeldEnemies&) = delete;

  // Starts an empty hold that listens for the slain.
  void Begin(Act onSlain = {});
  // Takes the live enemies found in the box that `enters` accepts and are not held yet.
  void TakeEntering(const ember::Box& box, const Touches& enters, const Act& onEnter);
  // Lets go of the held live enemies that `stays` no longer accepts.
  void ReleaseLeaving(const Touches& stays, const Act& onLeave);
  // Lets go of every enemy still held (the live ones through `onLeave`) and stops listening.
  void ReleaseAll(const Act& onLeave);
  // The held enemies that are alive, in the order they came.
  std::vector<EnemyControllerBase*> Alive() const;
  const KeptEnemies& List() const { return held_; }

 private:
  void Forget(const std::any& payload);
  void StopListening();

  KeptEnemies held_;
  Act on_slain_;
  EventDispatcher::Handle slain_listener_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace emberwall
