// The mythic recipes of a run: which owned mythics the board can make now, how far each one is, the slot
// view of one recipe, and the summon that takes the ingredients and brings the mythic after its banner.
#include <algorithm>
#include <map>

#include "battle/board/character_group.h"
#include "battle/board/slot_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/run/hero_recipe_eval.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "foundation/extension_text.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

// Null covers a missing table, a mythic without a recipe, and a recipe with neither ids nor tiers,
// so callers need one test and a mythic that asks for nothing never counts as complete.
const HeroRecipeRequirement* RecipeOf(const std::string& mythicId) {
  const HeroBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroStatConfig();
  const HeroRecipeRequirement* recipe = table ? table->GetHeroRecipeRequirement(mythicId) : nullptr;
  if (!recipe || (recipe->requiredIds.empty() && recipe->requiredTiers.empty())) return nullptr;
  return recipe;
}

// Three heroes merge into one of the next tier, so a tier numbered 2 weighs 3 * 3 = 9, as much as
// three heroes of tier 1.
int Pieces(HeroTier tier) { return Pow3(static_cast<int>(tier)); }

}  // namespace

// The limit holds in BloodPath alone, where 0 lifts it; with a limit of 2, the third mythic is
// refused. Mythics still waiting for a cell are not in the count.
bool HeroManager::CanSummonedMythicHero() const {
  const GameManager* game = GameManager::Find();
  if (!game || !game->IsGameMode(EGamePlayMode::BloodPath)) return true;
  return maxMythicHeroCanSummon == 0 || mythicHeroSummoned < maxMythicHeroCanSummon;
}

void HeroManager::SetMaxMythicHeroCanSummon() {
  maxMythicHeroCanSummon =
      BloodPathManager::Ins().ApplyIntStat(EStatKey::LimitMythicHero, maxMythicHeroCanSummon);
}

// Judges each owned mythic against the whole board, as if it were the only one to be made. One
// hero can therefore count for two mythics, and mythicCanMerge may be 2 although making the first
// uses up the second's ingredients. Once the limit is reached the loop is skipped, leaving the
// cache empty and the count at 0.
void HeroManager::CheckHeroRecipeCompletion() {
  _eval->BuildOwned(heroesSummoned);
  mythicCanMerge.Set(0);
  _mythicRecipeCache.clear();
  std::vector<std::string> mergeable;
  std::map<std::string, float> percents;
  const HeroBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroStatConfig();
  if (CanSummonedMythicHero() && table) {
    for (const std::string& mythicId : ownedMythicIds) {
      const HeroRecipeRequirement* recipe = RecipeOf(mythicId);
      if (!recipe) continue;
      _eval->ResetUsage();
      int totalPieces = 0;
      int totalOwned = 0;
      bool complete = true;
      for (const std::string& id : recipe->requiredIds) {
        if (id.empty()) continue;
        totalPieces += Pieces(table->GetHeroTierById(id));
        if (HeroBase* hero = _eval->TryPickById(id)) {
          totalOwned += Pieces(hero->GetTier());
        } else {
          complete = false;
        }
      }
      for (HeroTier tier : recipe->requiredTiers) totalPieces += Pieces(tier);
      // Must come after the id picks, so that tier slots draw on what those left. Say a recipe
      // wants hero A, of tier 2, and any hero of tier 2, and the board has A alone: A fills the id
      // slot, the tier slot stays empty, and progress is 9 / 18 = 0.5.
      _eval->BuildFreeTierCount();
      for (HeroTier tier : recipe->requiredTiers) {
        if (HeroBase* hero = _eval->TryConsumeExactTier(tier)) {
          totalOwned += Pieces(hero->GetTier());
        } else {
          complete = false;
        }
      }
      const float percent =
          totalPieces < 1 ? 0.f
                          : std::min(static_cast<float>(totalOwned) / static_cast<float>(totalPieces), 1.f);
      if (complete) mergeable.push_back(mythicId);
      percents[mythicId] = percent;
      _mythicRecipeCache[mythicId] = MythicRecipeProgress{percent, complete, totalOwned, totalPieces};
    }
  }
  mythicCanMerge.Set(static_cast<int>(mergeable.size()));
  if (auto* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->ShowNotifyMythicHeroCanMerges(mergeable, percents, favoriteMythicId);
}

// Picks in the same order as CheckHeroRecipeCompletion, ids first and tiers after, so both choose
// the same heroes from the same board.
const std::vector<HeroManager::RecipeSlotInfo>& HeroManager::BuildRecipeSlotsById(
    const std::string& mythicId) {
  _tmpRecipeSlots.clear();
  const HeroRecipeRequirement* recipe = RecipeOf(mythicId);
  if (!recipe) return _tmpRecipeSlots;
  _eval->BuildOwned(heroesSummoned);
  _eval->ResetUsage();
  for (const std::string& id : recipe->requiredIds) {
    HeroBase* picked = id.empty() ? nullptr : _eval->TryPickById(id);
    _tmpRecipeSlots.push_back(RecipeSlotInfo::ForId(id, picked != nullptr, Hero(picked)));
  }
  if (!recipe->requiredTiers.empty()) {
    _eval->BuildFreeTierCount();
    for (HeroTier tier : recipe->requiredTiers) {
      HeroBase* picked = _eval->TryConsumeExactTier(tier);
      _tmpRecipeSlots.push_back(RecipeSlotInfo::ForTier(tier, picked != nullptr, Hero(picked)));
    }
  }
  return _tmpRecipeSlots;
}

// Answers from the last check, not from the live board; nothing comes back for a mythic that was
// not owned, had no recipe, or was past the limit then.
std::optional<HeroManager::MythicRecipeProgress> HeroManager::TryGetMythicRecipeProgress(
    const std::string& mythicId) const {
  auto found = _mythicRecipeCache.find(mythicId);
  if (found == _mythicRecipeCache.end()) return std::nullopt;
  return found->second;
}

void HeroManager::SummonMythicHeroInGame(const std::string& mythicId) {
  if (_isSummoningMythic) return;
  if (!CanSummonedMythicHero()) {
    CheckHeroRecipeCompletion();
    if (auto* notices = OpenRunScreen<CanvasNotificationInGame>()) notices->ShowNotifyCantSummonMythic();
    return;
  }
  // The slot list is shared and the removal below checks the recipes again: keep the picks apart.
  std::vector<Hero> picked;
  for (const RecipeSlotInfo& slot : BuildRecipeSlotsById(mythicId)) {
    if (!slot.owned || !slot.pickedHero) return;
    picked.push_back(slot.pickedHero);
  }
  if (picked.empty()) return;  // a mythic without a recipe is never free
  Hero prefab = GetHeroToSummonById(mythicId);
  if (!prefab) return;
  if (!HasRoomAfterRemoving(picked)) {
    ShowFullSlotNotice();
    return;
  }
  // Raised after the last refusal and before the heroes leave, so a second request during the
  // removal or the banner is turned away at the top. CompleteMythicSummon lowers it.
  _isSummoningMythic = true;
  RemoveHeroes(picked);
  ember::Ref<HeroManager> self(this);
  auto complete = [self, prefab] {
    if (self) self->CompleteMythicSummon(prefab);
  };
  if (auto* notices = OpenRunScreen<CanvasNotificationInGame>()) {
    notices->ShowNotifyMythicHero(mythicId, complete);
  } else {
    // With no screen to play the banner, nothing else would run this, and the flag would stay up
    // and block later mythics.
    complete();
  }
}

bool HeroManager::HasRoomAfterRemoving(const std::vector<Hero>& picked) const {
  // With 20 heroes, a maximum of 18 and 3 picks, 17 remain and the check goes on; with 2 picks, 18
  // remain and it refuses.
  if (static_cast<int>(heroesSummoned.size() - picked.size()) >= maxHeroCanSummon.Value()) return false;
  const SlotManager::Cells& cells = SlotManager::Ins().CharacterGroups();
  std::vector<int> left;
  for (const ember::Ref<CharacterGroup>& cell : cells)
    left.push_back(cell ? cell->GetHeroInGroupQueueCount() : 0);
  // The same choice as the removal: of the cells headed by the id, the first holding the fewest heroes.
  for (const Hero& hero : picked) {
    if (!hero) continue;
    int source = -1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const CharacterGroup* cell = cells[i].Get();
      if (!cell || left[i] < 1 || !cell->HeroRepresentative() || cell->HeroRepresentative()->id != hero->id)
        continue;
      // Strictly fewer keeps the first of equal cells. If two cells of the id hold 3 and 1 heroes,
      // one pick leaves 3 and 0, and the second cell comes free.
      if (source < 0 || left[i] < left[static_cast<std::size_t>(source)]) source = static_cast<int>(i);
    }
    if (source >= 0) --left[static_cast<std::size_t>(source)];
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CharacterGroup* cell = cells[i].Get();
    if (cell && left[i] == 0 && !cell->IsLocked() && !cell->IsStatusLocked()) return true;
  }
  return false;
}

void HeroManager::CompleteMythicSummon(const Hero& prefab) {
  // Lowers the flag on every way out, the queued one included, so a waiting mythic does not block
  // the next request.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{_isSummoningMythic};
  if (!prefab) return;
  // A summon that landed during the banner may have taken the room: the mythic waits for the next cell.
  if (IsReachMaxHeroCanSummon() || !SlotManager::Ins().GetGroupCanPutHero(prefab->InstanceId)) {
    _pendingMythics.push_back(prefab);
    return;
  }
  if (SummonHero(prefab, summonStartPos)) {
    ++mythicHeroSummoned;
    CheckHeroRecipeCompletion();
  }
}

void HeroManager::SummonPendingMythics() {
  if (_summoningPending || _pendingMythics.empty()) return;
  _summoningPending = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{_summoningPending};
  while (!_pendingMythics.empty()) {
    // A copy, since the erase below destroys the queue's own element.
    const Hero prefab = _pendingMythics.front();
    if (!prefab) {
      _pendingMythics.erase(_pendingMythics.begin());
      continue;
    }
    // The oldest goes first; when it finds no room it keeps its place, and those behind it wait
    // too.
    if (IsReachMaxHeroCanSummon() || !SlotManager::Ins().GetGroupCanPutHero(prefab->InstanceId)) return;
    _pendingMythics.erase(_pendingMythics.begin());
    if (SummonHero(prefab, summonStartPos)) ++mythicHeroSummoned;
  }
}

}  // namespace emberwall
