// The refund of a sold hero: every provider in ascending priority may change the run resource in place. A
// provider registered twice changes it twice.
#pragma once

#include <memory>

namespace emberwall {

class InGameResource;

class ILegionSoldResourceModifierProvider {
 public:
  virtual ~ILegionSoldResourceModifierProvider() = default;
  virtual int Priority() const = 0;
  virtual void Modify(InGameResource& resource) = 0;
};

class LegionSoldResourceModifierPipeline {
 public:
  static void Register(std::shared_ptr<ILegionSoldResourceModifierProvider> provider);
  static bool Unregister(const ILegionSoldResourceModifierProvider* provider);
  static void Modify(InGameResource& resource);
  static std::size_t Count();
};

}  // namespace emberwall
