/*
 * Draws the debuffs of a blood path run and applies their stat changes to values other code asks
 * about. Init draws them, flattens their changes into one cache and schedules the restriction
 * screen. Until Begin runs, RefreshDebuff may replace the draw; Begin then activates the debuffs
 * and starts the first wave. Stat lookups read the cache alone, so it has to be rebuilt after each
 * draw.
 */
#include "battle/flow/modes/blood_path_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/flow/game_manager.h"
#include "battle/flow/modes/blood_path_level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/canvas_blood_path_restriction.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "foundation/big_number.h"
#include "player/blood_path_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {

namespace {

const BloodPathGlobalDataConfig* Table() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().BloodPathConfig() : nullptr;
}

BloodPathData* Save() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->BloodPathData.get() : nullptr;
}

}  // namespace

void BloodPathManager::Init() {
  InitDebuffs();
  RebuildStatCaches();
  ShowCanvasBloodPathRestriction();
}

void BloodPathManager::InitDebuffs() {
  if (BloodPathData* save = Save()) {
    currentChapter = save->SelectedChapter.Value();
    currentSubChapter = save->SelectedSubChapter.Value();
  }
  const BloodPathGlobalDataConfig* table = Table();
  _hpMultiplier = table ? table->GetHpMultiplier(currentChapter, currentSubChapter) : 0;
  // An earlier roll was never activated: its debuffs go without their clean-up.
  activeDebuffs.clear();
  debuffCount = table ? table->GetDebuffCount(currentChapter, currentSubChapter) : 0;
  debuffsTypes = table ? table->GetRandomUniqueDebuffs(debuffCount) : std::vector<EBloodPathDebuff>{};
  for (EBloodPathDebuff type : debuffsTypes) {
    std::unique_ptr<BloodPathDebuffBase> debuff = BloodPathDebuffFactory::Create(type);
    if (!debuff) continue;
    // The table cannot be null here, since without it the list of types is empty and the loop does
    // not run.
    debuff->Setup(table->GetDebuffConfig(type));
    activeDebuffs.push_back(std::move(debuff));
  }
}

void BloodPathManager::RebuildStatCaches() {
  _statCache.clear();
  // Placed first, so debuff entries for the same key work on a value that already includes it:
  // base 1 with a stage value of 0.5 and a debuff adding 2 gives 3.5.
  _statCache.push_back({EStatKey::EnemyHp, EModOp::Add, _hpMultiplier});
  for (const auto& debuff : activeDebuffs) {
    for (const StatMod& mod : debuff->GetStatMods()) _statCache.push_back(mod);
  }
}

void BloodPathManager::ShowCanvasBloodPathRestriction() {
  // Stops a showing that is still waiting. The new source is needed because a cancelled one would
  // cancel the next task as well.
  showCancellation_.Cancel();
  showCancellation_ = ember::CancellationSource();
  ShowRestrictionAsync().WithCancellation(showCancellation_.Token());
}

ember::Task<> BloodPathManager::ShowRestrictionAsync() {
  // The delay is held in milliseconds and a negative one counts as 0, so 500 waits half a second.
  co_await ember::DelayRealtime(std::max(delayShowCanvas, 0.0f) / 1000);
  if (CanvasBloodPathRestriction* screen = OpenRunScreen<CanvasBloodPathRestriction>()) {
    screen->Setup(debuffsTypes);
  } else {
    // A run whose restriction screen is not there starts as if the player had closed it.
    Begin();
  }
}

void BloodPathManager::Begin() {
  if (begun_) return;
  // Set before the debuffs run, so a repeated call cannot activate them or start a wave again. It
  // also closes the draw to RefreshDebuff.
  begun_ = true;
  // Comes before NextWave, so the first wave starts with the debuffs already active.
  for (const auto& debuff : activeDebuffs) debuff->ActivateDebuff();
  GameManager* game = GameManager::Find();
  if (auto* level = game ? dynamic_cast<BloodPathLevelManager*>(game->GetLevelManager()) : nullptr)
    level->NextWave();
}

void BloodPathManager::RefreshDebuff() {
  if (begun_) return;
  InitDebuffs();
  RebuildStatCaches();
  if (CanvasBloodPathRestriction* screen = GetRunScreen<CanvasBloodPathRestriction>())
    screen->Refresh(debuffsTypes);
}

bool BloodPathManager::HasDebuff(EBloodPathDebuff type) const {
  return std::find(debuffsTypes.begin(), debuffsTypes.end(), type) != debuffsTypes.end();
}

float BloodPathManager::ApplyFloatStat(EStatKey key, float baseValue) {
  return ApplyStatMods(_statCache, key, baseValue);
}

int BloodPathManager::ApplyIntStat(EStatKey key, int baseValue) {
  // Halves round to the even neighbour: a base of 5 at a factor of 0.5 gives 2.5 and returns 2.
  const double value = RoundHalfEven(ApplyFloatStat(key, static_cast<float>(baseValue)));
  // NaN and values outside the int range have no defined cast, so NaN becomes 0 and the rest is
  // clamped to the limits.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

int BloodPathManager::IntStatOrBase(EStatKey key, int baseValue) {
  BloodPathManager* path = Find();
  return path ? path->ApplyIntStat(key, baseValue) : baseValue;
}

float BloodPathManager::FloatStatOrBase(EStatKey key, float baseValue) {
  BloodPathManager* path = Find();
  return path ? path->ApplyFloatStat(key, baseValue) : baseValue;
}

void BloodPathManager::CleanUp() {
  // Cancelled first, so a restriction screen still waiting does not open, or begin the level,
  // after the run has ended.
  showCancellation_.Cancel();
  // Runs even when Begin was never called, so a debuff's CleanUp must cope with not having been
  // activated.
  for (const auto& debuff : activeDebuffs) debuff->CleanUp();
}

}  // namespace emberwall
