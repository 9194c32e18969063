// A hit on the wall, after the wall-damaged event and before the wall loses hit points: providers in
// ascending priority change the hit's damage (a cap at a share of the wall's current hit points, say), and
// the wall takes the hit they leave. That hit still carries at least 1, so that a capped wall can fall.
#pragma once

#include <memory>

namespace emberwall {

class BigNumber;
struct DamageInfo;

class IPlayerWallHealthModifierProvider {
 public:
  virtual ~IPlayerWallHealthModifierProvider() = default;
  virtual int Priority() const = 0;
  // `current_wall_hp` is what the wall has before this hit.
  virtual void Modify(const BigNumber& current_wall_hp, DamageInfo& damage_info) = 0;
};

class PlayerWallHealthModifierPipeline {
 public:
  static void Register(std::shared_ptr<IPlayerWallHealthModifierProvider> provider);
  static bool Unregister(const IPlayerWallHealthModifierProvider* provider);
  // The hit a wall of `current_wall_hp` takes instead of `hit`: what the providers leave, at least 1.
  static DamageInfo Modify(const BigNumber& current_wall_hp, DamageInfo hit);
  static std::size_t Count();
};

}  // namespace emberwall
