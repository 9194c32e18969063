/*
 * Finds the enemies inside an area and strikes them for a hero ability's delivery, and tracks
 * enemies that stay inside a lasting area. The sweeps first collect references from a bounding
 * box, then test the exact shape and act, so that a strike which kills or removes enemies does not
 * disturb the search. HeldEnemies starts with Begin, is updated by TakeEntering and
 * ReleaseLeaving, and ends with ReleaseAll; in between it drops slain enemies through the
 * EnemySlain event.
 */
#include "battle/heroes/abilities/delivery_sweep.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "battle/combat/collision_geometry.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/hero_ability_effect_applier.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

std::vector<ember::Ref<EnemyControllerBase>> LiveEnemiesIn(const ember::Box& box) {
  std::vector<ember::Ref<EnemyControllerBase>> enemies;
  // The search takes a centre and a full size: a box from (0, 0) to (4, 2) becomes centre (2, 1)
  // and size (4, 2).
  ForEachEnemyInBox((box.min + box.max) * 0.5f, box.max - box.min, [&enemies](EnemyControllerBase& enemy) {
    if (!enemy.IsDead()) enemies.emplace_back(&enemy);
    return true;
  });
  return enemies;
}

std::vector<ember::Ref<EnemyControllerBase>> LiveEnemiesInEllipse(ember::Vec2 centre, ember::Vec2 area) {
  std::vector<ember::Ref<EnemyControllerBase>> enemies;
  ForEachEnemyInBox(centre, area, [&](EnemyControllerBase& enemy) {
    // The box also takes in the corners outside the ellipse, so each enemy is tested against the
    // ellipse itself.
    if (!enemy.IsDead() &&
        CollisionGeometry::CircleVsEllipse(enemy.CenterPosition(), enemy.Size(), centre, area))
      enemies.emplace_back(&enemy);
    return true;
  });
  return enemies;
}

void ForEachEnemyInRect(ember::Vec2 centre, ember::Vec2 area,
                        const std::function<void(EnemyControllerBase&)>& act) {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(ember::Box::Around(centre, area))) {
    EnemyControllerBase* enemy = found.Get();
    // Checked again although the list held live enemies: act on an earlier enemy may have killed
    // or removed this one.
    if (enemy && !enemy->IsDead() &&
        CollisionGeometry::CircleVsRect(enemy->CenterPosition(), enemy->Size(), centre, area))
      act(*enemy);
  }
}

bool AnyEnemyInRect(ember::Vec2 centre, ember::Vec2 area) {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(ember::Box::Around(centre, area))) {
    const EnemyControllerBase* enemy = found.Get();
    if (enemy && !enemy->IsDead() &&
        CollisionGeometry::CircleVsRect(enemy->CenterPosition(), enemy->Size(), centre, area))
      return true;
  }
  return false;
}

// Damage lands first, then the effects, which are applied even if the damage has just killed the
// enemy. The owner's damage is reset after each enemy struck, so a sweep over three enemies resets
// it three times.
void StrikeWithDelivery(HeroAbilityDelivery& delivery, EnemyControllerBase& enemy) {
  if (enemy.IsDead()) return;
  if (IDamageDealer* dealer = delivery.DamageDealer()) dealer->InflictDamage(enemy);
  if (HeroAbilityEffectApplier* applier = delivery.effectApplier.Get()) applier->ApplyEffect(&enemy);
  delivery.ResetOwnerDamage();
}

void StrikeCircle(HeroAbilityDelivery& delivery, ember::Vec2 centre, float radius) {
  for (const ember::Ref<EnemyControllerBase>& found :
       LiveEnemiesIn(ember::Box::Around(centre, {2 * radius, 2 * radius}))) {
    EnemyControllerBase* enemy = found.Get();
    if (enemy && !enemy->IsDead() &&
        CollisionGeometry::CircleVsCircle(centre, radius, enemy->CenterPosition(), enemy->Size()))
      StrikeWithDelivery(delivery, *enemy);
  }
}

void StrikeEach(HeroAbilityDelivery& delivery, const std::vector<EnemyControllerBase*>& enemies) {
  // The raw pointers become references before the first strike, since a strike can remove enemies
  // later in the list.
  const std::vector<ember::Ref<EnemyControllerBase>> kept(enemies.begin(), enemies.end());
  for (const ember::Ref<EnemyControllerBase>& enemy : kept) delivery.StrikeInArea(enemy.Get());
}

// The box must cover the whole cone: an enemy outside it is not tested, even if the cone reaches
// it.
void StrikeCone(HeroAbilityDelivery& delivery, const ember::Box& box, ember::Vec2 origin, float radius,
                float angleDeg, ember::Vec2 direction) {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(box)) {
    EnemyControllerBase* enemy = found.Get();
    if (enemy && !enemy->IsDead() &&
        CollisionGeometry::CircleVsCone(enemy->CenterPosition(), enemy->Size(), origin, radius, angleDeg,
                                        direction))
      StrikeWithDelivery(delivery, *enemy);
  }
}

EffectDataList Joined(const EffectDataList& first, const EffectDataList& second) {
  EffectDataList joined = first;
  joined.insert(joined.end(), second.begin(), second.end());
  return joined;
}

ember::Vec2 Normalized(ember::Vec2 v) {
  const float length = glm::length(v);
  // {3, 4} has length 5 and gives {0.6, 0.8}. A vector of almost no length gives zero instead of a
  // division by zero, so callers may get a result that is not of unit length.
  return length > 1e-5f ? v / length : ember::Vec2{0, 0};
}

HeldEnemies::HeldEnemies() = default;
// The flag is cleared as well as the listener removed, so a callback that still runs afterwards
// does not touch this object.
HeldEnemies::~HeldEnemies() {
  *alive_ = false;
  StopListening();
}

// Can be called again to start over: the old listener goes first, and enemies still held are
// dropped without a leave callback.
void HeldEnemies::Begin(Act onSlain) {
  StopListening();
  held_.clear();
  on_slain_ = std::move(onSlain);
  // The callback holds the flag weakly and tests it before using this.
  std::weak_ptr<bool> alive = alive_;
  slain_listener_ =
      EventDispatcher::Instance().RegisterListener(EventID::EnemySlain, [this, alive](const std::any& p) {
        if (const auto still = alive.lock(); still && *still) Forget(p);
      });
}

void HeldEnemies::TakeEntering(const ember::Box& box, const Touches& enters, const Act& onEnter) {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(box)) {
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead() || Holds(held_, enemy) || !enters(*enemy)) continue;
    // Held before onEnter runs, so that if onEnter kills the enemy, its slain event finds it in
    // the list and on_slain_ is called.
    held_.emplace_back(enemy);
    onEnter(*enemy);
  }
}

void HeldEnemies::ReleaseLeaving(const Touches& stays, const Act& onLeave) {
  // Alive returns a separate list, which lets the loop erase from held_. Dead enemies are not in
  // it and get no leave callback.
  for (EnemyControllerBase* enemy : Alive()) {
    if (stays(*enemy)) continue;
    std::erase_if(held_, [enemy](const KeptEnemy& kept) { return kept.Is(enemy); });
    onLeave(*enemy);
  }
}

void HeldEnemies::ReleaseAll(const Act& onLeave) {
  // Listening stops first, so an enemy that dies during onLeave does not also trigger on_slain_.
  // Slain events are not heard again until the next Begin.
  StopListening();
  const std::vector<EnemyControllerBase*> alive = Alive();
  held_.clear();
  for (EnemyControllerBase* enemy : alive) onLeave(*enemy);
}

std::vector<EnemyControllerBase*> HeldEnemies::Alive() const {
  std::vector<EnemyControllerBase*> alive;
  for (const KeptEnemy& kept : held_) {
    if (EnemyControllerBase* enemy = kept.Alive()) alive.push_back(enemy);
  }
  return alive;
}

void HeldEnemies::Forget(const std::any& payload) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing.
  const auto* slain = std::any_cast<EnemyControllerBase*>(&payload);
  if (!slain || !*slain || !Holds(held_, *slain)) return;
  EnemyControllerBase* enemy = *slain;
  // Erased before the callback, so a second slain event for the same enemy finds nothing and
  // on_slain_ runs once.
  std::erase_if(held_, [enemy](const KeptEnemy& kept) { return kept.Is(enemy); });
  if (on_slain_) on_slain_(*enemy);
}

void HeldEnemies::StopListening() {
  if (slain_listener_) EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, slain_listener_);
  // Resetting the handle makes a repeated call harmless, as when the destructor follows
  // ReleaseAll.
  slain_listener_.reset();
}

}  // namespace emberwall
