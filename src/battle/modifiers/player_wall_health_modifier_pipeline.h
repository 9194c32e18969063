// A hit on the wall, after the wall-damaged event and before the wall loses hit points: providers in
// ascending priority change the hit's damage by reference (a cap at a share of the current hit points, say),
// and the wall takes what they leave. A changed hit still carries at least 1, so that a capped wall can fall.
#pragma once

#include <memory>

namespace emberwall {

class PlayerWallController;
struct DamageInfo;

class IPlayerWallHealthModifierProvider {
 public:
  virtual ~IPlayerWallHealthModifierProvider() = default;
  virtual int Priority() const = 0;
  virtual void Modify(PlayerWallController& wall, DamageInfo& damage_info) = 0;
};

class PlayerWallHealthModifierPipeline {
 public:
  static void Register(std::shared_ptr<IPlayerWallHealthModifierProvider> provider);
  static bool Unregister(const IPlayerWallHealthModifierProvider* provider);
  static void Modify(PlayerWallController& wall, DamageInfo& damage_info);
  static std::size_t Count();
};

}  // namespace emberwall
