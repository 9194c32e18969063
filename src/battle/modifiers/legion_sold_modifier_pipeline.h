// The hero option panel's sell button: whenever the panel shows it, every provider in ascending priority may
// switch it on or off (a cap on sales per floor), and the panel shows it as the last one left it.
#pragma once

#include <memory>

namespace emberwall {

class ILegionSoldModifierProvider {
 public:
  virtual ~ILegionSoldModifierProvider() = default;
  virtual int Priority() const = 0;
  virtual void Modify(bool& sell_enabled) = 0;
};

class LegionSoldModifierPipeline {
 public:
  static void Register(std::shared_ptr<ILegionSoldModifierProvider> provider);
  static bool Unregister(const ILegionSoldModifierProvider* provider);
  // Whether the sell button is on, given how the panel would show it without any rule.
  static bool Modify(bool sell_enabled);
  static std::size_t Count();
};

}  // namespace emberwall
