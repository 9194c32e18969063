// The wall's maximum hit points: the product of every provider's multiplier, 1 with none. A provider that
// registers then asks the wall to recalculate.
#pragma once

#include <memory>

namespace emberwall {

class IPlayerWallMaxHpModifierProvider {
 public:
  virtual ~IPlayerWallMaxHpModifierProvider() = default;
  virtual int Priority() const = 0;
  virtual float GetMultiplier() = 0;
};

class PlayerWallMaxHpModifierPipeline {
 public:
  // Refuses a provider already listed.
  static void Register(std::shared_ptr<IPlayerWallMaxHpModifierProvider> provider);
  static bool Unregister(const IPlayerWallMaxHpModifierProvider* provider);
  static float CalculateFinalMultiplier();
  static std::size_t Count();
};

}  // namespace emberwall
