// The pooled shot of an enemy ability. It flies by its own kind (up its axis, against it, straight at the
// target, or in an arc), loses life by scaled game time, and hits the wall when its trigger touches the
// wall's collider. The wall hit is prepared at launch: the run rules see a shot's damage when it leaves,
// not when it lands. An optional arrival target ends it at a point instead: within the arrival distance, or
// on the step that reaches or passes the target's y.
#pragma once

#include <memory>

#include "battle/combat/damage_info.h"
#include "battle/enemies/enemy_ability_delivery.h"
#include "battle/enemies/projectile_move_type.h"
#include "engine/space/collider.h"

namespace emberwall {

class EnemyProjectile;

// Hears that a projectile reached its arrival target. A handler is a component (an enemy's ability); one
// destroyed while its shot is still in the air, with the enemy that threw it, is told nothing.
class IEnemyProjectileArriveHandler {
 public:
  virtual ~IEnemyProjectileArriveHandler() = default;
  virtual void OnProjectileArrived(EnemyProjectile& projectile, int param) = 0;
};

class EnemyProjectile;

// A flight of a shape of its own (an orbit, say): each step places the shot itself.
class IEnemyShotPath {
 public:
  virtual ~IEnemyShotPath() = default;
  virtual void Move(EnemyProjectile& shot, float dt) = 0;
};

class EnemyProjectile : public EnemyAbilityDelivery, public ember::TriggerListener, public IPooledObject {
 public:
  ember::Ref<ember::Node> goRenderer;  // optional visual child
  EProjectileMoveType moveType = EProjectileMoveType::TowardY;
  float lifeTime = 0;  // seconds left
  bool hasRenderEffect = false;
  float arriveDistance = 0.2f;

  ember::Node* TfRenderer() const { return goRenderer.Get(); }
  ember::Vec2 WorldPos() const { return WorldPosition(); }
  void SetWorldPos(ember::Vec2 position) { SetWorldPosition(position); }
  float FlySpeed() const { return flySpeed_; }
  void SetFlySpeed(float speed) { flySpeed_ = speed; }

  void Init(EnemyControllerBase* enemy) override;
  void Setup(float speed, float time, int damage);
  // Finds the dealer and prepares the wall hit of `damage`, through the pre-wall-damage event.
  void SetupDamageDealer(int damage) override;
  void SetupDamageDealer() override;
  // The flight from `start` to `end`. Both turn the shot's up axis along their heading, an arc all the way
  // along its curve; the pictures, drawn pointing right, are turned a quarter turn on their child.
  void SetStraightFlight(ember::Vec2 start, ember::Vec2 end);
  void SetArcFlight(ember::Vec2 start, ember::Vec2 end, float arcHeight);
  void SetAxisFlight(ember::Vec2 start, bool invert);
  // The flight of `path`, from `start`, until another flight is set or the shot goes back to its pool.
  void SetPathFlight(std::shared_ptr<IEnemyShotPath> path, ember::Vec2 start);
  void SetTarget(ember::Vec2 targetPos, bool ignoreWallCollision, bool canDamageWall,
                 IEnemyProjectileArriveHandler* handler, int param, float arriveDist);
  void EnableMovement(bool enable) { _isMoving = enable; }
  void EnableRenderer(bool enable);
  void Activate() override { GetNode().SetActive(true); }
  void ReturnToPool() override;
  virtual void ImpactWithWall(ember::Collider& other);

  const DamageInfo& PreparedHit() const { return damageInfo_; }
  bool IsExpired() const { return _isExpired; }
  bool IsWall(const ember::Collider& other) const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(ember::Collider& other) override;
  void StepFlight(float dt);
  // Where an arc heads at the fraction `t` of its chord.
  ember::Vec2 ArcHeading(float t) const;

  enum class Flight : std::uint8_t { Keep, AlongAxis, AgainstAxis, Straight, Arc, Path };
  Flight flight_ = Flight::Keep;
  std::shared_ptr<IEnemyShotPath> path_;
  ember::Vec2 flight_start_{0, 0}, flight_end_{0, 0}, flight_dir_{0, 0};
  float arc_height_ = 0, arc_travelled_ = 0;

  float flySpeed_ = 0;
  bool _isExpired = false;
  bool _isMoving = false;
  bool _hasTarget = false;
  ember::Vec2 _targetPos{0, 0};
  bool _ignoreWall = false;
  bool _canDamageWall = true;
  IEnemyProjectileArriveHandler* _arriveHandler = nullptr;
  ember::Ref<ember::Component> _arriveHandlerLife;  // false once the handler is gone
  int _arriveParam = 0;
  DamageInfo damageInfo_;

  DESCRIBE(EnemyProjectile, EnemyAbilityDelivery, moveType, lifeTime, hasRenderEffect, arriveDistance)
};

}  // namespace emberwall
