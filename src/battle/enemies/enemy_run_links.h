// What an enemy asks of the run around it: the wall it walks to, the artifact values that weaken it, the
// element multipliers, the hero behind a hit, the damage texts, and the death and hit
// effects. The run's managers fill these in when they start and clear them at the end of the run; an
// empty link answers the neutral value (no wall, no artifact, multiplier 1, no hero), so an enemy works
// alone in a test and in the tools.
//
// They are plain function slots rather than look-ups, because the road of a hit passes several of them
// thousands of times a second.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "config/enemy_basic_stat_global_data_config.h"
#include "config/table_enums.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"

namespace emberwall {

class AliveObject;
class PlayerWallController;
class EnemyControllerBase;
class HeroBase;
class HeroDamageInfo;
struct EnemyBasicStatDataConfig;

struct EnemyRunLinks {
  // The current level's wall, or null outside a level.
  std::function<AliveObject*()> wall;
  // The owned artifact's value at its level (a percent for the enemy ones), 0 when not owned.
  std::function<float(EArtifactType)> artifact_value;
  // (multiplier, relation) of an attacker's element against a stat row.
  std::function<std::pair<float, EElementRelation>(const EnemyBasicStatDataConfig&, ElementType)>
      element_multiplier;
  // The first summoned hero with that id, or null.
  std::function<HeroBase*(const std::string& hero_id)> find_hero;
  // A hero's damage number over an enemy; `status` is None unless a status effect made the hit.
  std::function<void(ember::Vec2 position, const HeroDamageInfo&, const BigNumber& damage,
                     ElementType element, EEnemyStatus status, EnemyType type)>
      show_damage_text;
  std::function<void(ember::Vec2 position)> show_miss_text;
  // The death effect of an ordinary enemy (chosen by its id) and of a boss.
  std::function<void(const std::string& enemy_id, ember::Vec2 position, float scale)> play_fx_die;
  std::function<void(ember::Vec2 position)> play_fx_boss_die;
  // The hit spark of an enemy's attack on the wall, its look chosen by the enemy id.
  std::function<void(ember::Vec2 position, const std::string& enemy_id)> play_fx_enemy_attack;
  std::function<void(ember::Vec2 position, float scale)> play_fx_heal;
  std::function<void()> camera_shake;
  std::function<void()> haptic;
  // True when the current play mode is this one.
  std::function<bool(EGamePlayMode)> is_game_mode;

  // The run's links; a test may set and reset them.
  static EnemyRunLinks& Current();
  // Back to all empty (every way out of a run, and every test, calls it).
  static void Reset();

  AliveObject* Wall() const { return wall ? wall() : nullptr; }
  float ArtifactValue(EArtifactType type) const { return artifact_value ? artifact_value(type) : 0.0f; }
};

// The wall as the combat bus names it. The link answers the wall's living-target side; the two are one
// object.
ember::Ref<PlayerWallController> WallRef(const AliveObject* wall);

}  // namespace emberwall
