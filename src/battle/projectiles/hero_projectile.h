// The pooled shot that most hero attacks fire: it flies along a pluggable flight path for a life time and,
// each frame, tests the enemies near it. The first live enemy whose hit circle touches its own and that does
// not dodge takes the hit, and the shot goes back to its pool. An enemy that dodged is passed over for the
// rest of that flight, so one shot draws one dodge per enemy.
//
// A shot outlives a hero that is sold or merged while it flies: it still hits with the damage and critical
// fixed at set-up, and skips the calls into the hero that is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/enemies/projectile_move_type.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/projectiles/projectile_flight.h"

namespace ember::scene {
class TrailRenderer;
}

namespace emberwall {

class EnemyControllerBase;

class HeroProjectile : public HeroAbilityDelivery, public IProjectile {
 public:
  float size = 0.2f;                   // radius of the hit circle, world units
  ember::Ref<ember::Node> goRenderer;  // optional: the picture
  ember::Ref<ember::Node> tfRenderer;  // optional: the node flight paths turn
  EProjectileMoveType moveType = EProjectileMoveType::TowardY;
  float flySpeed = 0;  // world units a second
  float lifeTime = 0;  // seconds
  bool hasRenderEffect = false;
  ember::Ref<ember::scene::TrailRenderer> trail;  // optional; emptied on return to the pool
  ember::Vec2 startPosition{0, 0};
  bool isMoving = false;
  bool isActive = false;
  // Called after each hit with the enemy hit; cleared on return to the pool.
  std::function<void(EnemyControllerBase*)> ImpactCallback;

  // ---- IProjectile
  ember::Node* Tf() const override { return &GetNode(); }
  ember::Node* TfRenderer() const override { return tfRenderer.Get(); }
  ember::Node* GoRenderer() const { return goRenderer.Get(); }
  EProjectileMoveType MoveType() const { return moveType; }
  ember::Vec2 WorldPos() const override { return WorldPosition(); }
  void SetWorldPos(ember::Vec2 position) override { SetWorldPosition(position); }
  float FlySpeed() const override { return flySpeed; }
  void SetFlySpeed(float speed) override { flySpeed = speed; }

  // owner = hero, not expired, no mana regeneration; 100 % of the hero's damage, critical allowed, as a
  // normal attack; the effects.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  // Places the shot at `startPos` and turns its up axis along the path's direction (unless that is zero).
  void SetMovement(std::unique_ptr<IProjectileMovement> movement, ember::Vec2 startPos);
  IProjectileMovement* Movement() const { return _movement.get(); }
  // From now on it flies and tests for hits every frame.
  void SetupProjectile(float speed, float time);
  void SetRegenMana(bool regen) { _isRegenMana = regen; }
  bool IsRegenMana() const { return _isRegenMana; }
  void EnableMovement(bool enable) { isMoving = enable; }
  void SetLifeTimeCounter(float time) { lifeTimeCounter = time; }
  void AddLifeTime(float value) { lifeTimeCounter += value; }
  // A normal attack's send-off: the flight path of `moveType` from the muzzle to the target, or, for None,
  // an instant hit on the target point.
  void Launch(const HeroProjectileLaunch& launch) override;

  // One frame of life and flight; expires and returns at the end of its life or of its path.
  void Move();
  virtual void CheckHit();
  // Hits the first live enemy in the box around the shot: no circle test and no dodge.
  void ImpactImmediate();
  virtual void ImpactWithEnemy(EnemyControllerBase* enemy);
  void ReturnToPool() override;
  bool TryMissEnemy(EnemyControllerBase* enemy);

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;
  // The live enemies whose bounds touch the shot's square of half-size `size`, in the space's order.
  std::vector<EnemyControllerBase*> EnemiesNear() const;
  // Effects, damage and the hero's one-hit damage reset: the part of a hit that every kind shares.
  void StrikeEnemy(EnemyControllerBase& enemy);
  bool HasDodged(const EnemyControllerBase& enemy) const;

  bool _isRegenMana = false;
  std::unique_ptr<IProjectileMovement> _movement;

 private:
  struct Dodge {
    ember::Ref<EnemyControllerBase> enemy;
    std::uint32_t life = 0;
  };
  std::vector<Dodge> dodged_;  // this flight's dodges

  DESCRIBE(HeroProjectile, HeroAbilityDelivery, size, moveType, flySpeed, lifeTime, hasRenderEffect)
};

}  // namespace emberwall
