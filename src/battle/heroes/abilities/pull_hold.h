// An area that drags the enemies standing in it towards its centre and holds them there: a black hole, a
// vortex. Each enemy it takes is Pulled once, so it neither walks nor attacks, and is let go once: when it
// leaves the area, when it is slain, or when the hold ends, whichever comes first. An enemy that another
// pull still holds therefore stays Pulled when this one lets go (the flag is counted).
#pragma once

#include <vector>

#include "battle/heroes/abilities/delivery_sweep.h"
#include "engine/core/math.h"

namespace emberwall {

class EnemyControllerBase;
class HeroAbilityDelivery;

// How fast a pull drags: at the rim of its area and right at its centre, in units per second; speeds in
// between follow the enemy's distance to the centre as a share of the area's radius in its direction.
struct PullSpeeds {
  float nearCentre = 15;
  float atRim = 5;
};

// Where one frame of a pull moves a point at `from` towards `centre`, for an ellipse of full size `area`.
// A point within 1 unit of the centre stays; one whose step would pass the centre lands on it.
ember::Vec2 PullStep(ember::Vec2 from, ember::Vec2 centre, ember::Vec2 area, const PullSpeeds& speeds,
                     float dt);

// The clock of a hole that strikes what it holds on a tick: seconds of life left, seconds to the next tick
// (0 or below: this frame) and the time between ticks.
struct PullTicks {
  float life = 0;
  float untilTick = 0;
  float interval = 0.5f;
};

class PullHold {
 public:
  // Starts an empty hold.
  void Begin();
  // One frame: takes the live enemies whose hit circle meets the ellipse of full size `area` about `centre`,
  // lets go of those it no longer meets, then drags every held one by PullStep.
  void Step(ember::Vec2 centre, ember::Vec2 area, const PullSpeeds& speeds, float dt);
  // One frame of a hole that strikes what it holds on a tick: the clock runs down by dt and the hold steps
  // about the hole; while life is left, a tick that falls due strikes every held enemy once with `hole`.
  // Once the life is up it lets go of all and answers false, `heldAtEnd` the enemies it still held (for a
  // closing burst: one that kills leaves no hold behind).
  bool StepTicking(HeroAbilityDelivery& hole, ember::Vec2 area, const PullSpeeds& speeds, PullTicks& ticks,
                   float dt, std::vector<EnemyControllerBase*>& heldAtEnd);
  // Lets go of every enemy still held; a second call lets go of nothing.
  void ReleaseAll();
  // The held enemies that are alive, in the order they came.
  std::vector<EnemyControllerBase*> Alive() const { return held_.Alive(); }
  const KeptEnemies& List() const { return held_.List(); }

 private:
  HeldEnemies held_;
};

}  // namespace emberwall
