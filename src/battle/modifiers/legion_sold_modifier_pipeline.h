// The hero option screen: whenever it shows its sell button, every provider in ascending priority may switch
// that button (a cap on sales per floor).
#pragma once

#include <memory>

namespace emberwall {

class CanvasHeroInGameOption;

class ILegionSoldModifierProvider {
 public:
  virtual ~ILegionSoldModifierProvider() = default;
  virtual int Priority() const = 0;
  virtual void Modify(CanvasHeroInGameOption& screen) = 0;
};

class LegionSoldModifierPipeline {
 public:
  static void Register(std::shared_ptr<ILegionSoldModifierProvider> provider);
  static bool Unregister(const ILegionSoldModifierProvider* provider);
  static void Modify(CanvasHeroInGameOption& screen);
  static std::size_t Count();
};

}  // namespace emberwall
