/*
 * Serves the tutorial's scripted values from its counters and the config tables. Init copies the
 * hero list, finds the wave spawner and starts the steps; the spin and lucky checks read their
 * limits from the table at each call. The steps poll these checks, so a missing table decides
 * whether they wait or move on.
 */
#include "battle/tutorials/tutorial_game_play2_manager.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/flow/game_manager.h"
#include "battle/tutorials/tutorial_game_play2_steps.h"
#include "battle/ui/in_run_tutorials.h"
#include "battle/waves/tutorial_mob_manager.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/core/error.h"

namespace emberwall {

namespace {

const TutorialGamePlayGlobalDataConfigV2* Config() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->TutorialGamePlayV2Config() : nullptr;
}

}  // namespace

bool TutorialGamePlay2Manager::IsTutorialRun() {
  const GameManager* game = GameManager::Find();
  return game && game->GamePlayMode() == EGamePlayMode::Tutorial2 && !IsGamePlayTutorial2Done();
}

TutorialGamePlay2Manager* TutorialGamePlay2Manager::Live() { return IsTutorialRun() ? Find() : nullptr; }

void TutorialGamePlay2Manager::Init() {
  Singleton::Init();
  if (const TutorialGamePlayGlobalDataConfigV2* config = Config()) heroIds = config->heroIdsTut2;
  // Cleared first, because GetActiveMobManager looks for a spawner only while this is null.
  mobManager = nullptr;
  GetActiveMobManager();
  Begin();
}

void TutorialGamePlay2Manager::Begin() {
  heroIdIndex = 0;
  runner_.Begin(ember::Ref<ember::Component>(this), TutorialGamePlayTut2::MakeSteps());
}

// ---- Scripted spins, heroes and rolls

std::string TutorialGamePlay2Manager::GetNextHeroId(HeroTier fallbackTier) {
  std::string id;
  if (heroIds.empty()) {
    ember::LogError("TutorialGamePlay2Manager: heroIdsTut2 is empty.");
  } else {
    // With three ids the fourth call finds index 3, wraps to 0, returns the first id and leaves 1.
    if (heroIdIndex < 0 || heroIdIndex >= static_cast<int>(heroIds.size())) heroIdIndex = 0;
    id = heroIds[static_cast<std::size_t>(heroIdIndex++)];
  }
  if (!id.empty()) return id;
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
  return heroes ? heroes->GetRandomHeroIdByTier(fallbackTier) : std::string();
}

// Without a table this stays false, so the spin step waits, while the two checks below answer
// true.
bool TutorialGamePlay2Manager::IsFirstSpinDone() const {
  const TutorialGamePlayGlobalDataConfigV2* config = Config();
  return config && firstSpinCount >= config->spinCountTut2;
}

// With three rows, counts 0 to 2 are scripted and count 3 is random.
bool TutorialGamePlay2Manager::IsNotFixedSpinResult() const {
  const TutorialGamePlayGlobalDataConfigV2* config = Config();
  return !config || firstSpinCount >= static_cast<int>(config->spinResultsTut2.size());
}

bool TutorialGamePlay2Manager::IsCompleteLuckySpin() const {
  const TutorialGamePlayGlobalDataConfigV2* config = Config();
  return !config || luckyCount >= config->luckyCount;
}

// ---- The scripted waves' enemies

TutorialMobManager* TutorialGamePlay2Manager::GetActiveMobManager() {
  // A failed lookup or cast leaves null, so the next call tries again.
  if (!mobManager) {
    const GameManager* game = GameManager::Find();
    mobManager = game ? dynamic_cast<TutorialMobManager*>(game->GetMobManager()) : nullptr;
  }
  return mobManager.Get();
}

// The spawn check keeps a lull, with the early enemies dead and others still to come, from
// counting as victory.
bool TutorialGamePlay2Manager::AreAllEnemiesDead() {
  TutorialMobManager* mob = GetActiveMobManager();
  return mob && mob->IsFullySpawned() && cachedEnemies.AllDead();
}

}  // namespace emberwall
