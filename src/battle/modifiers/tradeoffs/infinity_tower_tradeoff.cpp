/*
 * Looks up a trade-off's table row, asks the element families for the matching rule and gives
 * those rules their shared tests on hits, enemies and the wall. A rule's constructor fetches its
 * row once and keeps a raw pointer into the loaded config, so that config has to outlive the rule.
 * The lookups in the tradeoff namespace answer null, false or EnemyType::None when a link on the
 * way is absent, so callers test the result rather than each step.
 */
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"

#include "battle/combat/damage_events.h"
#include "battle/combat/damage_info.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/wall/player_wall_controller.h"
#include "config/global_data_config_loader.h"

namespace emberwall {

InfinityTowerTradeoffBase::InfinityTowerTradeoffBase(EInfinityTowerTradeoffType type) : tradeoffType(type) {
  // Without a loader or a table, config stays null; Buff and Debuff then answer null too, so the
  // rule is still built but finds no parameters.
  const InfinityTowerGlobalDataConfig* table =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().InfinityTowerConfig() : nullptr;
  config = table ? table->GetTradeoffConfig(type) : nullptr;
}

std::unique_ptr<InfinityTowerTradeoffBase> InfinityTowerTradeoffFactory::Create(
    EInfinityTowerTradeoffType type) {
  // Were two families to claim one kind, the earlier in this list would win.
  for (auto* family : {&CreateFireTradeoff, &CreateIceTradeoff, &CreatePoisonTradeoff, &CreateThunderTradeoff,
                       &CreateNeutralTradeoff}) {
    if (std::unique_ptr<InfinityTowerTradeoffBase> rule = family(type)) return rule;
  }
  return nullptr;
}

namespace tradeoff {

PlayerWallController* CurrentWall() {
  GameManager* game = GameManager::Find();
  LevelManager* level = game ? game->GetLevelManager() : nullptr;
  return level ? level->PlayerWall() : nullptr;
}

HeroBase* HeroAttacker(const PreDamageEvent& e) { return dynamic_cast<HeroBase*>(e.attacker.Get()); }

bool IsHeroHit(const PreDamageEvent& e, ElementType element) {
  return e.element == element && HeroAttacker(e) != nullptr;
}

EnemyControllerBase* EnemyOf(ITakeDamageAble* target) { return dynamic_cast<EnemyControllerBase*>(target); }

EnemyType TypeOf(const EnemyControllerBase& enemy) {
  const EnemyStatModifier* stats = enemy.StatModifier();
  return stats ? stats->GetEnemyType() : EnemyType::None;
}

void HurtWall(PlayerWallController& wall, float amount) {
  wall.TakeDamage(DamageInfo(amount, wall.GetNode().WorldPosition(), false));
}

void Scale(PreDamageEvent& e, double factor) { e.finalDmg = e.finalDmg * BigNumber(factor); }

}  // namespace tradeoff
}  // namespace emberwall
