// Enemy stats at set-up: every provider that accepts the enemy appends its modifiers to the list the enemy
// then adds to its stats. Running it twice on one list appends twice, so each enemy set-up runs it once.
#pragma once

#include <memory>

#include "battle/modifiers/modify_stat_data_list.h"

namespace emberwall {

class EnemyControllerBase;

class IEnemyStatModifierProvider {
 public:
  virtual ~IEnemyStatModifierProvider() = default;
  virtual int Priority() const = 0;
  virtual bool CanApply(EnemyControllerBase& enemy) = 0;
  // Worked out now, so a provider that reads the board or the wall gives that moment's value.
  virtual ModifyStatDataList GetStatModifiers() = 0;
};

class EnemyStatModifierPipeline {
 public:
  // Refuses a provider already listed.
  static void Register(std::shared_ptr<IEnemyStatModifierProvider> provider);
  static bool Unregister(const IEnemyStatModifierProvider* provider);
  static void Modify(EnemyControllerBase& enemy, ModifyStatDataList& base_stats);
  static std::size_t Count();
};

}  // namespace emberwall
