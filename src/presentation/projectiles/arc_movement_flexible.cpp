/*
 * Launch points the object at the world origin and starts a delayed task; until that task sets the
 * flying flag, Step keeps steering for the stored point. Afterwards Step refreshes the point from
 * the target before each move.
 */
#include "presentation/projectiles/arc_movement_flexible.h"

#include <cmath>

#include "engine/async/waits.h"
#include "foundation/random_draw.h"
#include "presentation/movers/path_math.h"

namespace emberwall {
namespace {

constexpr float kDegrees = 57.29577951308232f;

// Rotation 0 points along +Y and 90 along -X, which is why headings from AngleOf are reduced by
// 90.
ember::Vec2 UpAxis(float degrees) {
  const float radians = degrees / kDegrees;
  return {-std::sin(radians), std::cos(radians)};
}

// The signed turn from `from` to `to` the shorter way, in (-180, 180].
float DeltaAngle(float from, float to) {
  // From 170 to -170 the raw difference is -340, which becomes a turn of 20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return delta;
}

}  // namespace

void ArcMovementFlexible::RefreshTargetPoint() {
  // The automatic search for a missing target finds nothing that the flight would use, so none is made.
  if (ember::Node* node = target.Get()) {
    target_position_ = node->WorldPosition();
  } else {
    // Without a live target the point lies one unit ahead, so the flight goes straight on.
    target_position_ = WorldPosition() + UpAxis(Rotation());
  }
}

void ArcMovementFlexible::Step(std::uint64_t frame, float deltaTime) {
  if (frame % 2 != 0) return;
  if (isFlyingToTarget) RefreshTargetPoint();
  const ember::Vec2 to_target = target_position_ - WorldPosition();
  if (Length(to_target) > kPathEpsilon) {
    const float wanted = AngleOf(to_target) - 90;
    const float turn = DeltaAngle(Rotation(), wanted);
    // At 360 degrees a second and a 0.02 s frame, the turn is limited to 7.2 degrees.
    const float most = rotateSpeed * deltaTime;
    SetRotation(std::fabs(turn) <= most ? wanted : Rotation() + std::copysign(most, turn));
  }
  SetWorldPosition(WorldPosition() + UpAxis(Rotation()) * flySpeed * deltaTime);
}

void ArcMovementFlexible::Launch(ember::Node& new_target) {
  target = new_target;
  GetNode().SetActive(true);
  isFlyingToTarget = false;
  target_position_ = {0, 0};
  const ember::Vec2 to_origin = target_position_ - WorldPosition();
  if (Length(to_origin) > kPathEpsilon) SetRotation(AngleOf(to_origin) - 90);
  TakeUpTarget(RandomReal(0.2f, 0.5f));
}

ember::Task<void> ArcMovementFlexible::TakeUpTarget(float delay) {
  co_await ember::Delay(delay);
  RefreshTargetPoint();
  isFlyingToTarget = true;
}

}  // namespace emberwall
