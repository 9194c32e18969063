/*
 * Chooses where an enemy's base stats come from and refreshes the on-body bar after each full
 * calculation. Golems ask the challenge first and fall back to the common lookup; the resource
 * boss has its own table and gets null when the table or the owner is absent.
 */
#include "battle/enemies/major_enemy_stat_modifier.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/ui/ui_enemy_hp_bar.h"
#include "battle/waves/golem_challenge_manager.h"
#include "config/boss_raid_global_data_config.h"
#include "config/global_data_config_loader.h"

namespace emberwall {

const EnemyBasicStatDataConfig* GolemStatModifier::ResolveDataConfig() {
  GolemChallengeManager* golems = GolemChallengeManager::Find();
  if (owner && golems) {
    if (const EnemyBasicStatDataConfig* row = golems->GetGolemStatDataConfig(owner->Id())) return row;
  }
  return EnemyStatModifier::ResolveDataConfig();
}

void MajorEnemyStatModifier::CalculateFinalStats() {
  EnemyStatModifier::CalculateFinalStats();
  if (ember::Node* node = uiHpBar.Get()) {
    if (auto* bar = node->GetComponent<UIEnemyHpBar>()) bar->Setup(this);
  }
  // The order is setup, switch on, then fill, so SetBarHp works on an active node already tied to
  // these stats. A node without a UIEnemyHpBar is still switched on.
  EnableHpBar(true);
  if (ember::Node* node = uiHpBar.Get()) {
    if (auto* bar = node->GetComponent<UIEnemyHpBar>()) bar->SetBarHp();
  }
}

void MajorEnemyStatModifier::EnableHpBar(bool enable) {
  if (uiHpBar) uiHpBar->SetActive(enable);
}

void MajorEnemyStatModifier::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&MajorEnemyStatModifier::uiHpBar>("uiHpBar", true));
}

const EnemyBasicStatDataConfig* BossResourceStatModifier::ResolveDataConfig() {
  const auto* table = GlobalDataConfigLoader::Ins().BossResourceStatConfig();
  return table && owner ? table->GetEnemyBasicStatDataConfig(owner->Id()) : nullptr;
}

}  // namespace emberwall
