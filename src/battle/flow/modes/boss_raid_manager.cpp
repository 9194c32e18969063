/*
 * Runs the picking of heroes before a raid and puts them on the board. Init loads the rules,
 * activates the week's buffs and draws the first candidates; ticks then fill the round's list, and
 * each further round moves that list into the raid's picks before drawing again. BattleInternal
 * moves the last round's list the same way, summons all the picks with their abilities blocked,
 * and ReleaseSummonedHero later unblocks them. The mythic allowance is shared by all rounds, so
 * each draw takes from it and a refresh puts that round's part back.
 */
#include "battle/flow/modes/boss_raid_manager.h"

#include <algorithm>

#include "battle/flow/modes/boss_raid_buffs.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/ui/canvas_select_legion.h"
#include "config/blood_path_global_data_config.h"
#include "config/boss_raid_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "player/boss_raid_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"

namespace emberwall {

namespace {

// `count` distinct ids of `from`, in random order; all of them when it holds fewer.
std::vector<std::string> DrawDistinct(const std::vector<std::string>& from, int count) {
  std::vector<std::string> drawn;
  // The caller's remainder can be zero or negative when the mythic draw already fills the row.
  if (count <= 0) return drawn;
  for (std::size_t i : RandomUniqueIndexes(from.size(), count)) drawn.push_back(from[i]);
  return drawn;
}

}  // namespace

const BossRaidGlobalDataConfig* BossRaidManager::BossRaidConfig() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().BossRaidConfig() : nullptr;
}

BossRaidData* BossRaidManager::Save() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->BossRaidData.get() : nullptr;
}

void BossRaidManager::Init() {
  Singleton::Init();
  roundSelectedCount.Set(0);
  currentRefresh.Set(0);
  currentSelectionRound.Set(1);
  _selectedLegionIds.clear();
  _roundSelectedLegionIds.clear();
  _summonedHeroes.clear();
  UserDataManager* users = UserDataManager::Find();
  const UserData* data = users ? users->GetUserData() : nullptr;
  _mythicOwnedIds =
      data && data->LegionData ? data->LegionData->GetOwnedMythicHeroIds() : std::vector<std::string>{};
  const BossRaidGlobalDataConfig* table = BossRaidConfig();
  _mythicCanSummon = table ? table->GetRandomMythicCanSummon() : 0;
  _maxSelectedLegionPerRound = table ? table->selectLegionPerSelectionRound : 0;
  _maxRefresh = table ? table->maxRefresh : 0;
  _selectionRoundCount = table ? table->selectionRoundCount : 0;
  const class BossRaidData* save = Save();
  _buffIds = save ? save->buffIds : std::vector<std::string>{};
  // Must be set before ActivateBuffs, because each effect asks this manager for the element as it
  // acts.
  _buffedElementType = save ? save->buffedElement : ElementType::None;
  ActivateBuffs();
  GetRandomSummonLegionIds();
  if (CanvasSelectLegion* screen = OpenRunScreen<CanvasSelectLegion>()) screen->SetupPreSelectLegion();
}

void BossRaidManager::ActivateBuffs() {
  const BossRaidGlobalDataConfig* table = BossRaidConfig();
  if (!table) return;
  // Ids without a row and kinds the factory does not know are skipped. The effect object lives for
  // one pass of the loop only; what lasts is the hero buff it handed to HeroBuffManager.
  for (const std::string& id : _buffIds) {
    const BossRaidBuffDataConfig* row = table->GetBossRaidBuffDataConfigById(id);
    if (!row) continue;
    std::unique_ptr<BossRaidBuffEffectBase> buff = BossRaidBuffFactory::Create(row->buffEffectType);
    if (!buff) continue;
    buff->Setup(*row);
    buff->Active();
  }
}

void BossRaidManager::GetRandomSummonLegionIds() {
  _roundRandomLegionIds.clear();
  roundSelectedCount.Set(0);
  // Cleared even when no mythic is drawn, so that a refresh gives back this round's share and not
  // an earlier round's.
  _cachedMythicCount = 0;
  const BossRaidGlobalDataConfig* table = BossRaidConfig();
  if (!table) return;
  if (_mythicCanSummon > 0) {
    // The allowance pays for the amount rolled, not for the heroes found. With an allowance of 3,
    // a roll of 2 and one mythic owned, the allowance drops to 1, one mythic is offered, and a row
    // of 5 is filled with 4 heroes from the raid's list.
    const int amount = std::min(table->GetRangeMythicSummonCountPerSelectionRound(), _mythicCanSummon);
    _mythicCanSummon -= amount;
    _cachedMythicCount = amount;
    _roundRandomLegionIds = DrawDistinct(_mythicOwnedIds, amount);
  }
  const int normal =
      table->GetSummonLegionCountPerSelectionRound() - static_cast<int>(_roundRandomLegionIds.size());
  for (std::string& id : DrawDistinct(table->heroIds, normal)) _roundRandomLegionIds.push_back(std::move(id));
}

void BossRaidManager::TellScreenQuota() {
  CanvasSelectLegion* screen = OpenRunScreen<CanvasSelectLegion>();
  if (!screen) return;
  if (IsMaxSelectedLegion()) {
    screen->ReadyToNextRound();
  } else {
    screen->PendingNextRound();
  }
}

void BossRaidManager::RefillScreen() {
  if (CanvasSelectLegion* screen = OpenRunScreen<CanvasSelectLegion>()) screen->SetupPreSelectLegion();
}

void BossRaidManager::AddSelectedLegion(const std::string& id) {
  _roundSelectedLegionIds.push_back(id);
  roundSelectedCount.Set(roundSelectedCount.Value() + 1);
  TellScreenQuota();
}

void BossRaidManager::RemoveSelectedLegion(const std::string& id) {
  auto found = std::find(_roundSelectedLegionIds.begin(), _roundSelectedLegionIds.end(), id);
  // An id that is not ticked leaves both list and count alone, which keeps the count equal to the
  // list's size.
  if (found == _roundSelectedLegionIds.end()) return;
  _roundSelectedLegionIds.erase(found);
  roundSelectedCount.Set(roundSelectedCount.Value() - 1);
  TellScreenQuota();
}

// Leaves roundSelectedCount as it is; the next draw sets it back to 0.
void BossRaidManager::CommitRound() {
  for (const std::string& id : _roundSelectedLegionIds) _selectedLegionIds.push_back(id);
  _roundSelectedLegionIds.clear();
  _roundRandomLegionIds.clear();
}

void BossRaidManager::NextSelectionRoundInternal() {
  if (IsLastSelectionRound()) return;
  // Has to come before the draw: it empties the candidate list, so the other way round the new
  // candidates would be lost.
  CommitRound();
  currentSelectionRound.Set(currentSelectionRound.Value() + 1);
  GetRandomSummonLegionIds();
  RefillScreen();
}

void BossRaidManager::BattleInternal() {
  CommitRound();
  if (CanvasSelectLegion* screen = GetRunScreen<CanvasSelectLegion>()) screen->CloseDirectly();
  _summonedHeroes.clear();
  HeroManager* heroes = HeroManager::Find();
  if (!heroes) return;
  for (const std::string& id : _selectedLegionIds) {
    HeroBase* hero = heroes->SummonAndReturnHeroWithId(id);
    if (!hero) continue;
    _summonedHeroes.emplace_back(hero);
    // Held until the raid boss has made its entrance, which frees every hero.
    if (HeroAbilityCaster* caster = hero->AbilityCaster()) caster->SetStatusBlocked(true);
  }
}

// Unlike the step to the next round, this does not call RefillScreen; true tells the caller that
// there are new candidates.
bool BossRaidManager::TryConsumeRefresh() {
  if (!CanRefresh()) return false;
  currentRefresh.Set(currentRefresh.Value() + 1);
  Refresh();
  return true;
}

void BossRaidManager::Refresh() {
  // Given back before the new draw. If the round took 2 of 3, the allowance goes from 1 to 3
  // again; otherwise every refresh would use up mythics that were never fielded.
  _mythicCanSummon += _cachedMythicCount;
  _roundSelectedLegionIds.clear();
  GetRandomSummonLegionIds();
}

void BossRaidManager::ReleaseSummonedHero() {
  for (const ember::Ref<HeroBase>& hero : _summonedHeroes) {
    // The references are tested because a summoned hero may be gone by now.
    if (HeroAbilityCaster* caster = hero ? hero->AbilityCaster() : nullptr) caster->SetStatusBlocked(false);
  }
}

}  // namespace emberwall
