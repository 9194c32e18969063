/*
 * Step takes entering enemies, releases leaving ones and then moves those still held, so an enemy
 * released this frame is not dragged. Hold and LetGo add and remove one Pulled status each and
 * must stay paired, or the counted flag would drift. StepTicking wraps Step with a clock, and the
 * owner must call Begin before the first step.
 */
#include "battle/heroes/abilities/pull_hold.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"

namespace emberwall {

namespace {

void Hold(EnemyControllerBase& enemy) {
  if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->AddStatus(EEnemyStatus::Pulled);
}

void LetGo(EnemyControllerBase& enemy) {
  if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->RemoveStatus(EEnemyStatus::Pulled);
}

}  // namespace

ember::Vec2 PullStep(ember::Vec2 from, ember::Vec2 centre, ember::Vec2 area, const PullSpeeds& speeds,
                     float dt) {
  const ember::Vec2 d = centre - from;
  const float dist = std::sqrt(d.x * d.x + d.y * d.y);
  if (dist <= 1) return from;
  const ember::Vec2 n = d / dist;
  const float a = area.x / 2;
  const float b = area.y / 2;
  // Gives the distance from the centre to the ellipse's edge along n. For an area of 8 by 4 the
  // rim is 4 away along x and 2 along y. An area without width or height falls back to a rim of 1.
  const float inverse = a > 0 && b > 0 ? n.x * n.x / (a * a) + n.y * n.y / (b * b) : 1;
  const float rim = 1 / std::sqrt(std::max(inverse, 1e-8f));
  // Capped at 1 because a hit circle can meet the ellipse while the enemy's position is outside
  // it. With the default speeds, an enemy halfway to the rim has t 0.5 and speed 15 + 0.5 * (5 -
  // 15) = 10.
  const float t = std::min(dist / rim, 1.0f);
  const float speed = speeds.nearCentre + t * (speeds.atRim - speeds.nearCentre);
  const float step = speed * dt;
  if (step > dist) return centre;
  return from + n * step;
}

void PullHold::Begin() {
  held_.Begin([](EnemyControllerBase& enemy) { LetGo(enemy); });
}

void PullHold::Step(ember::Vec2 centre, ember::Vec2 area, const PullSpeeds& speeds, float dt) {
  const auto meets = [centre, area](const EnemyControllerBase& enemy) {
    return CollisionGeometry::CircleVsEllipse(enemy.CenterPosition(), enemy.Size(), centre, area);
  };
  held_.TakeEntering(ember::Box::Around(centre, area), meets, Hold);
  held_.ReleaseLeaving(meets, LetGo);
  for (EnemyControllerBase* enemy : held_.Alive()) {
    ember::Node& body = enemy->GetNode();
    body.SetWorldPosition(PullStep(body.WorldPosition(), centre, area, speeds, dt));
  }
}

bool PullHold::StepTicking(HeroAbilityDelivery& hole, ember::Vec2 area, const PullSpeeds& speeds,
                           PullTicks& ticks, float dt, std::vector<EnemyControllerBase*>& heldAtEnd) {
  ticks.life -= dt;
  ticks.untilTick -= dt;
  Step(hole.WorldPosition(), area, speeds, dt);
  // Life is tested before the tick, so a tick falling due on the last frame does not strike; the
  // caller gets the held enemies instead.
  if (ticks.life > 0) {
    if (ticks.untilTick <= 0) {
      // Adding the interval keeps the overshoot: a clock at -0.1 with an interval of 0.5 goes to
      // 0.4. At most one tick strikes per frame, even after a long one.
      ticks.untilTick += ticks.interval;
      StrikeEach(hole, Alive());
    }
    return true;
  }
  // Copied before ReleaseAll, which leaves nothing in the hold to list.
  heldAtEnd = Alive();
  ReleaseAll();
  return false;
}

void PullHold::ReleaseAll() { held_.ReleaseAll(LetGo); }

}  // namespace emberwall
