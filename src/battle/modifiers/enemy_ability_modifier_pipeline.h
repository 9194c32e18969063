// Boss abilities: each provider in registration order (never sorted, duplicates allowed) that accepts the
// enemy may add to its abilities, after the boss's ability caster is set up.
#pragma once

#include <memory>

namespace emberwall {

class EnemyControllerBase;

class IEnemyAbilityModifierProvider {
 public:
  virtual ~IEnemyAbilityModifierProvider() = default;
  virtual int Priority() const = 0;  // never read: this pipeline keeps registration order
  virtual bool CanApply(EnemyControllerBase& enemy) = 0;
  virtual void Modify(EnemyControllerBase& enemy) = 0;
};

class EnemyAbilityModifierPipeline {
 public:
  static void Register(std::shared_ptr<IEnemyAbilityModifierProvider> provider);
  static bool Unregister(const IEnemyAbilityModifierProvider* provider);
  static void Modify(EnemyControllerBase& enemy);
  static std::size_t Count();
};

}  // namespace emberwall
