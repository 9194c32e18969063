/*
 * Flies an enemy's shot from launch to its return to the pool. Init sets the owner, Setup then
 * prepares the damage, and one of the flight setters picks the movement that StepFlight carries
 * out each frame. The shot ends when its life runs out, when it reaches an optional target, or
 * when it touches the wall without being told to ignore it. Being pooled, it must shed its path,
 * target and flags between flights.
 */
#include "battle/enemies/enemy_projectile.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/alive_object.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/wall/player_wall_controller.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Degrees in one radian: Facing multiplies by it, StepFlight divides by it to get back to radians.
constexpr float kDegrees = 57.29577951308232f;

float Length(ember::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The rotation that turns the up axis along `heading`.
float Facing(ember::Vec2 heading) { return -std::atan2(heading.x, heading.y) * kDegrees; }

}  // namespace

void EnemyProjectile::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&EnemyProjectile::goRenderer>("goRenderer", true));
}

// Must come before Setup, which reads the owner as the attacker and as the origin of the hit.
void EnemyProjectile::Init(EnemyControllerBase* enemy) {
  owner = enemy;
  EnemyAbilityDelivery::SetupDamageDealer(100, 0, true, EAbilityKind::NormalAttack);
}

void EnemyProjectile::Setup(float speed, float time, int damage) {
  lifeTime = time;
  flySpeed_ = speed;
  SetupDamageDealer(damage);
}

void EnemyProjectile::SetupDamageDealer(int damage) {
  PreWallDamageEvent event{owner, CurrentLevelWall(), BigNumber(damage)};
  GamePlayEventBus::EmitPreWallDamage(event);
  // The origin is fixed here too: the wall later receives the place the owner stood at launch, or
  // the shot's own place if there is no owner.
  damageInfo_ = DamageInfo(event.damage.ToFloat(), owner ? owner->WorldPosition() : WorldPosition(), false);
  damageInfo_.attacker = owner;
}

void EnemyProjectile::SetupDamageDealer() {}

void EnemyProjectile::SetStraightFlight(ember::Vec2 start, ember::Vec2 end) {
  const ember::Vec2 delta = end - start;
  const float length = Length(delta);
  if (length <= 0.00001f) return;  // no direction: the shot stays where it is
  flight_ = Flight::Straight;
  flight_dir_ = delta / length;
  // A shot to the right, direction {1, 0}, gets atan2(1, 0) = 90 degrees and so a rotation of -90.
  SetRotation(Facing(flight_dir_));
  SetWorldPosition(start);
}

void EnemyProjectile::SetArcFlight(ember::Vec2 start, ember::Vec2 end, float arcHeight) {
  flight_ = Flight::Arc;
  flight_start_ = start;
  flight_end_ = end;
  // A negative height counts as 0, which makes the arc a straight line.
  arc_height_ = std::max(arcHeight, 0.0f);
  arc_travelled_ = 0;
  SetWorldPosition(start);
  SetRotation(Facing(ArcHeading(0)));
}

ember::Vec2 EnemyProjectile::ArcHeading(float t) const {
  // The derivative of the path below: the chord, and the parabola's rise or fall.
  ember::Vec2 heading = flight_end_ - flight_start_;
  // For a chord of {10, 0} and height 2 the heading is {10, 8} at the start, {10, 0} at the top
  // and {10, -8} at the end.
  heading.y += 4 * (1 - 2 * t) * arc_height_;
  return heading;
}

// Leaves the rotation alone: StepFlight reads it anew on each step, so turning the shot in flight
// also steers it.
void EnemyProjectile::SetAxisFlight(ember::Vec2 start, bool invert) {
  flight_ = invert ? Flight::AgainstAxis : Flight::AlongAxis;
  SetWorldPosition(start);
}

void EnemyProjectile::SetPathFlight(std::shared_ptr<IEnemyShotPath> path, ember::Vec2 start) {
  flight_ = path ? Flight::Path : Flight::Keep;
  path_ = std::move(path);
  SetWorldPosition(start);
}

void EnemyProjectile::SetTarget(ember::Vec2 targetPos, bool ignoreWallCollision, bool canDamageWall,
                                IEnemyProjectileArriveHandler* handler, int param, float arriveDist) {
  _arriveHandler = handler;
  // The raw pointer is for the call, this reference tells whether the handler still exists. A
  // handler that is no component casts to null and is not called.
  _arriveHandlerLife = dynamic_cast<ember::Component*>(handler);
  _targetPos = targetPos;
  _hasTarget = true;
  _ignoreWall = ignoreWallCollision;
  _canDamageWall = canDamageWall;
  _arriveParam = param;
  arriveDistance = std::max(arriveDist, 0.01f);
}

void EnemyProjectile::EnableRenderer(bool enable) {
  if (goRenderer) goRenderer->SetActive(enable);
}

void EnemyProjectile::OnEnable() {
  EnableRenderer(true);
  EnableCollider(true);
  _isMoving = true;
}

// Clears what belongs to one flight, so that the next user of this pooled shot does not follow an
// old path or report to an old handler. Damage to the wall goes back to allowed, for shots
// launched without SetTarget.
void EnemyProjectile::OnDisable() {
  if (flight_ == Flight::Path) flight_ = Flight::Keep;
  path_.reset();
  _arriveHandler = nullptr;
  _arriveHandlerLife = nullptr;
  _hasTarget = false;
  _ignoreWall = false;
  _canDamageWall = true;
  _arriveParam = 0;
}

void EnemyProjectile::Update() {
  if (_isExpired) return;
  // Scaled frame time: a pause or a card choice keeps shots in flight where they are.
  const float dt = DeltaTime();
  lifeTime -= dt;
  if (lifeTime <= 0) return ReturnToPool();
  // A halted shot still ages, as its life was reduced above. Running out of life tells the arrival
  // handler nothing.
  if (!_isMoving) return;
  // Taken before the step, to be compared with the height after it.
  const float before = WorldPosition().y - _targetPos.y;
  StepFlight(dt);
  if (_hasTarget) {
    const ember::Vec2 delta = _targetPos - WorldPosition();
    // A long step (double speed, a slow frame) may carry the shot past the point: reaching or passing the
    // target's y counts as arriving too.
    const float after = -delta.y;
    // From 0.3 above the target, a step of 0.5 down gives before = 0.3 and after = -0.2: crossed,
    // whatever the x distance. A shot that starts level with the target has before = 0 and arrives
    // by distance alone.
    const bool crossed = (before > 0 && after <= 0) || (before < 0 && after >= 0);
    if (crossed || delta.x * delta.x + delta.y * delta.y <= arriveDistance * arriveDistance) {
      _hasTarget = false;
      IEnemyProjectileArriveHandler* handler = _arriveHandlerLife ? _arriveHandler : nullptr;
      const int param = _arriveParam;
      // Called before the release, while the shot still stands where it arrived.
      if (handler) handler->OnProjectileArrived(*this, param);
      _isExpired = true;
      ReturnToPool();
    }
  }
}

void EnemyProjectile::StepFlight(float dt) {
  const float step = flySpeed_ * dt;
  switch (flight_) {
    case Flight::Keep: return;
    case Flight::AlongAxis:
    case Flight::AgainstAxis: {
      const float radians = Rotation() / kDegrees;
      // The reverse of Facing: a rotation of -90 gives the up axis {1, 0}.
      const ember::Vec2 up{-std::sin(radians), std::cos(radians)};
      SetWorldPosition(WorldPosition() + up * (flight_ == Flight::AlongAxis ? step : -step));
      return;
    }
    case Flight::Straight: SetWorldPosition(WorldPosition() + flight_dir_ * step); return;
    case Flight::Path:
      if (path_) path_->Move(*this, dt);
      return;
    case Flight::Arc: {
      // Progress is measured along the chord, not the curve: at speed 5 a chord of 10 takes 2
      // seconds whatever the arc's height. The lower bound avoids a division by zero when start
      // and end coincide.
      const float total = std::max(Length(flight_end_ - flight_start_), 0.0001f);
      arc_travelled_ += step;
      const float t = arc_travelled_ / total;
      if (t >= 1) {
        SetWorldPosition(flight_end_);
        return;  // waits there for the wall or the end of its life
      }
      ember::Vec2 at = flight_start_ + (flight_end_ - flight_start_) * t;
      // The parabola is 0 at both ends and reaches the full arc height at t = 0.5, where 4 * 0.5 *
      // 0.5 = 1.
      at.y += 4 * t * (1 - t) * arc_height_;
      SetWorldPosition(at);
      if (const ember::Vec2 heading = ArcHeading(t); Length(heading) > 0.00001f) SetRotation(Facing(heading));
      return;
    }
  }
}

bool EnemyProjectile::IsWall(const ember::Collider& other) const {
  const PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return false;
  // Climbs the parents because the collider may sit on a child of the wall's node.
  for (const ember::Node* node = &other.GetNode(); node; node = node->Parent()) {
    if (node == &wall->GetNode()) return true;
  }
  return false;
}

void EnemyProjectile::OnTriggerEnter(ember::Collider& other) {
  if (_isExpired) return;
  ImpactWithWall(other);
}

void EnemyProjectile::ImpactWithWall(ember::Collider& other) {
  if (!IsWall(other)) return;
  PlayerWallController* wall = CurrentLevelWall();
  // The two flags work separately: a shot may damage the wall and fly on, or end at the wall
  // without hurting it.
  if (_canDamageWall && wall) {
    wall->TakeDamage(damageInfo_);
    PlayEnemyAttackFx(WorldPosition());
  }
  if (!_ignoreWall) {
    _isExpired = true;
    ReturnToPool();
  }
}

void EnemyProjectile::ReturnToPool() {
  // Cleared for the next flight: a shot still marked as expired would neither move nor react to
  // the wall when reused.
  _isExpired = false;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
