// What a hero asks of the run around it that the run's own managers answer: the owned artifacts, the wall
// that an ultimate heals, the board cell that shows a status lock, and the board's counts that buff
// conditions read. The run's managers fill these in when they start and clear them at its end; an empty
// link answers the neutral value (no artifact, no wall, no cell, no hero), so a hero works alone in a test
// and in the tools.
//
// They are function slots rather than look-ups by name, because several lie on the road of a hit.
#pragma once

#include <functional>

#include "foundation/game_enums.h"

namespace emberwall {

class HeroBase;

struct HeroRunLinks {
  // The owned artifact's value at its saved level, 0 when not owned.
  std::function<float(EArtifactType)> artifact_value;
  // The artifact kind's extra value (the Pot's interval in seconds), 0 when the table has none.
  std::function<float(EArtifactType)> artifact_addition_value;
  // The run's wall restores this percent of its maximum hit points, capped at the maximum.
  std::function<void(float percent)> restore_wall_hp_percent;
  // The hero's board cell refreshes its status lock and hides its pre-select background.
  std::function<void(HeroBase& hero)> status_changed;
  // At least `count` heroes of the tier stand on the board.
  std::function<bool(HeroTier tier, int count)> has_heroes_with_tier;
  // The run's buffs are applied to a hero that is being set up (permanent totals, then timed ones).
  std::function<void(HeroBase& hero)> apply_run_buffs;

  static HeroRunLinks& Get();
  // Empties every link: the end of a run, and every test.
  static void Clear();

  float ArtifactValue(EArtifactType type) const { return artifact_value ? artifact_value(type) : 0.f; }
  float ArtifactAdditionValue(EArtifactType type) const {
    return artifact_addition_value ? artifact_addition_value(type) : 0.f;
  }
};

}  // namespace emberwall
