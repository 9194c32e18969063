#include "battle/enemies/major_enemy_stat_modifier.h"

#include "battle/enemies/enemy_controller_base.h"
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
  // TODO(in-run-screens): the bar widget follows CurrentHp() and shows its boss icon for Boss and MiniBoss;
  // until it exists the bar's node is only shown.
  EnableHpBar(true);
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
