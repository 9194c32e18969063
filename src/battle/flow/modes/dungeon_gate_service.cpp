/*
 * Draws a gate's starting heroes from the player's legion and summons them one by one, pausing
 * after each. Both gates run this code, each with its own play mode and delay. Every sequence gets
 * its own cancellation source, which is how the run's tear-down reaches a summoning that is still
 * waiting.
 */
#include "battle/flow/modes/dungeon_gate_service.h"

#include <string>
#include <vector>

#include "battle/flow/modes/dungeon_gate_level_manager.h"
#include "battle/flow/modes/golden_dwarf_manager.h"
#include "battle/flow/modes/spell_caster_archives_manager.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "config/dungeon_gate_global_data_config.h"
#include "engine/async/waits.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"

namespace emberwall {

namespace {

const UserLegionData* Legion() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->LegionData.get() : nullptr;
}

}  // namespace

template <typename Self>
void DungeonGateService<Self>::EndRun() {
  // Null until a first sequence has started, so a run torn down before that has nothing to cancel.
  if (_cts) _cts->Cancel();
}

template <typename Self>
ember::Task<> DungeonGateService<Self>::SummonStartingHeroesAsync() {
  _cts = std::make_unique<ember::CancellationSource>();
  co_await SummonHeroesWithDelayAsync().WithCancellation(_cts->Token());
}

template <typename Self>
ember::Task<> DungeonGateService<Self>::SummonHeroesWithDelayAsync() {
  const DungeonGateGlobalDataConfig* table = DungeonGateTable(Self::kMode);
  const UserLegionData* legion = Legion();
  if (!table || !legion || !HeroManager::Exists()) co_return;
  // All ids are drawn before the first summon, so the legion is not read again after a pause.
  std::vector<std::string> ids;
  for (const HeroTierCount& entry : table->listHeroesHighestTierToSummon) {
    for (std::string& id : legion->GetHighestLevelHeroIdsByTier(entry.tier, entry.count)) ids.push_back(id);
  }
  for (const HeroTierCount& entry : table->randomHeroesToSummon) {
    for (std::string& id : legion->GetRandomHeroIdsByTier(entry.tier, entry.count)) ids.push_back(id);
  }
  const float delay = static_cast<Self&>(*this).timeDelaySummonHero;
  for (const std::string& id : ids) {
    HeroBase* hero = HeroManager::Ins().SummonAndReturnHeroWithId(id);
    // The hero limit, a full board or an id without a template: the next id, without the wait.
    if (!hero) continue;
    if (HeroAbilityCaster* caster = hero->AbilityCaster()) caster->SetStatusBlocked(true);
    // The last hero is followed by a wait too: four heroes placed at 0.3 s each take about 1.2 s.
    co_await ember::Delay(delay);
  }
}

// The template's bodies live in this file, so another gate service needs its own instantiation
// here to link.
template class DungeonGateService<GoldenDwarfManager>;
template class DungeonGateService<SpellCasterArchivesManager>;

}  // namespace emberwall
