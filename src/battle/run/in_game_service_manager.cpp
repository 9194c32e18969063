/*
 * Answers the run's questions about element damage and mode stat rules, falling back to neutral
 * results where nothing is installed. Init builds the damage service from the gameplay config,
 * while the stat applier is set apart from it and starts as the shared pass-through.
 */
#include "battle/run/in_game_service_manager.h"

#include "battle/combat/element_damage_service.h"
#include "config/game_play_global_data_config.h"
#include "config/global_data_config_loader.h"

namespace emberwall {

NoOpStatApplier& NoOpStatApplier::Shared() {
  static NoOpStatApplier shared;
  return shared;
}

InGameServiceManager::InGameServiceManager() : _statApplier(&NoOpStatApplier::Shared()) {}
InGameServiceManager::~InGameServiceManager() = default;

void InGameServiceManager::Init() {
  // Dropped before the config is looked up, so a missing config means a multiplier of 1 and not an
  // older service's answer.
  elementDamageService.reset();
  if (const GamePlayGlobalDataConfig* game_play = GlobalDataConfigLoader::Ins().GamePlayConfig())
    elementDamageService = std::make_unique<ElementDamageService>(game_play->elementMultiplierRows);
}

std::pair<float, EElementRelation> InGameServiceManager::GetElementDamageMultiplier(
    const EnemyBasicStatDataConfig& enemyDataConfig, ElementType attackerElement) const {
  if (!elementDamageService) return {1.0f, EElementRelation::Neutral};
  return elementDamageService->GetMultiplier(enemyDataConfig, attackerElement);
}

void InGameServiceManager::SetStatApplier(IInGameStatApplier* applier) {
  // Null restores the pass-through, which keeps the pointer usable at all times. The applier is
  // borrowed, so its owner must keep it alive while it is installed.
  _statApplier = applier ? applier : &NoOpStatApplier::Shared();
}

void InGameServiceManager::OnDestroy() { _statApplier = &NoOpStatApplier::Shared(); }

}  // namespace emberwall
