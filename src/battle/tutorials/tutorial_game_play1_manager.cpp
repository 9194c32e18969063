/*
 * Keeps the state of the tutorial's run that outlives a single step: the place in the scripted
 * hero list, the spin count, the enemies cached from the scripted waves and the spawner of those
 * waves. Init copies the hero list from the config table and then hands a fresh step list to the
 * runner, so the table has to be loaded by then. The spin tests read the table again at every
 * call, and the hero methods look up HeroManager when called and leave the heroes alone without
 * one.
 */
#include "battle/tutorials/tutorial_game_play1_manager.h"

#include <algorithm>
#include <memory>

#include "battle/enemies/boss_raid_dragon_lord.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/tutorials/tutorial_game_play1_steps.h"
#include "battle/waves/mode_mob_managers.h"
#include "config/global_data_config_loader.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/core/error.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"

namespace emberwall {

namespace {

const TutorialGamePlayGlobalDataConfigV2* Config() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->TutorialGamePlayV2Config() : nullptr;
}

// Absent user data or tutorial data counts as not done, so IsCompleted() then rests on the runner
// alone.
bool SavedAsDone() {
  UserDataManager* users = UserDataManager::Find();
  UserData* data = users ? users->GetUserData() : nullptr;
  return data && data->TutorialData && data->TutorialData->isCompletedGamePlayTutorial1.Value();
}

}  // namespace

bool TutorialGamePlay1Manager::IsTutorialRun() {
  const GameManager* game = GameManager::Find();
  return game && game->GamePlayMode() == EGamePlayMode::Tutorial;
}

void TutorialGamePlay1Manager::CompleteStepIfLive(std::string_view step) {
  if (TutorialGamePlay1Manager* tutorial = Find()) tutorial->CompleteCurrentStepIf(step);
}

void TutorialGamePlay1Manager::Init() {
  Singleton::Init();
  // Without a table heroIds keeps what it held before, and Begin() still runs.
  if (const TutorialGamePlayGlobalDataConfigV2* config = Config()) heroIds = config->heroIdsTut1;
  // The reference is dropped first because GetActiveMobManager() looks the spawner up only while
  // none is held.
  mobManager = nullptr;
  GetActiveMobManager();
  Begin();
}

void TutorialGamePlay1Manager::Begin() {
  // The hero list restarts with the steps, while firstSpinCount stays as it is.
  heroIdIndex = 0;
  runner_.Begin(ember::Ref<ember::Component>(this), TutorialGamePlayTut1::MakeSteps());
}

bool TutorialGamePlay1Manager::IsCompleted() const { return runner_.IsFinished() || SavedAsDone(); }

// ---- Scripted spins and heroes

std::string TutorialGamePlay1Manager::GetNextHeroId() {
  if (heroIds.empty()) {
    ember::LogWarning("TutorialGamePlay1Manager: heroIdsTut1 is empty.");
    return {};
  }
  // The index is wrapped before use, not after: with three ids the calls give 0, 1, 2, and the
  // fourth finds 3 and returns to 0.
  if (heroIdIndex < 0 || heroIdIndex >= static_cast<int>(heroIds.size())) heroIdIndex = 0;
  return heroIds[static_cast<std::size_t>(heroIdIndex++)];
}

// With a spinCount of 3 this turns true at the third counted spin, and IsSecondSpinDone() at the
// fourth.
bool TutorialGamePlay1Manager::IsFirstSpinDone() const {
  const TutorialGamePlayGlobalDataConfigV2* config = Config();
  return config && firstSpinCount >= config->spinCount;
}

bool TutorialGamePlay1Manager::IsSecondSpinDone() const {
  const TutorialGamePlayGlobalDataConfigV2* config = Config();
  return config && firstSpinCount >= config->spinCount + 1;
}

bool TutorialGamePlay1Manager::IsNotFixedSpinResult() const {
  const TutorialGamePlayGlobalDataConfigV2* config = Config();
  // A missing table means nothing is scripted, so the answer is true, the opposite of the two
  // tests above.
  return !config || firstSpinCount >= static_cast<int>(config->spinResults.size());
}

// ---- The scripted waves' enemies

TutorialMobManager* TutorialGamePlay1Manager::GetActiveMobManager() {
  // A failed lookup is not remembered: the next call tries again. A spawner of another kind fails
  // the cast and counts as none.
  if (!mobManager) {
    const GameManager* game = GameManager::Find();
    mobManager = game ? dynamic_cast<TutorialMobManager*>(game->GetMobManager()) : nullptr;
  }
  return mobManager.Get();
}

bool TutorialGamePlay1Manager::AreAllEnemiesDead() {
  // Enemies that no longer exist are dropped first, since an emptied cache switches the test to
  // the spawner's own count of living enemies.
  cachedEnemies.RemoveGone();
  TutorialMobManager* mob = GetActiveMobManager();
  if (!cachedEnemies.Any())
    return mob && mob->IsFullySpawned() && !mob->IsSpawning() && mob->GetAllEnemyAliveAmount() < 1;
  // Before the wave is complete, dead cached enemies prove nothing, as more may still come.
  if (mob && !mob->IsFullySpawned()) return false;
  return cachedEnemies.AllDead();
}

void TutorialGamePlay1Manager::KillAllEnemies() {
  if (AreAllEnemiesDead()) return;
  // A kill can start the next wave's spawns: walk a copy.
  const std::vector<ember::Ref<EnemyControllerBase>> cached = cachedEnemies.Enemies();
  for (const ember::Ref<EnemyControllerBase>& ref : cached) {
    if (EnemyControllerBase* enemy = ref.Get(); enemy && !enemy->IsDead()) enemy->Kill();
  }
  ClearCachedEnemies();
}

// ---- Heroes

void TutorialGamePlay1Manager::BossDisappear() {
  if (!cachedEnemies.Any()) return;
  const std::vector<ember::Ref<EnemyControllerBase>> cached = cachedEnemies.Enemies();
  for (const ember::Ref<EnemyControllerBase>& ref : cached) {
    EnemyControllerBase* enemy = ref.Get();
    if (!enemy) continue;
    // Only an enemy with the dragon's animation controller plays the come-out; the status effects
    // go from every cached enemy.
    if (auto* dragon = dynamic_cast<DragonLordAnimationController*>(enemy->AnimationController()))
      dragon->PlayAnimComeOut();
    if (EnemyStatusApplier* statuses = enemy->StatusApplier()) statuses->ClearAllEffects();
  }
  HeroManager* heroes = HeroManager::Find();
  if (!heroes) return;
  for (const HeroManager::Hero& ref : heroes->heroesSummoned) {
    if (HeroBase* hero = ref.Get()) {
      hero->ChangeToStaticState();
      hero->ResetTargets();
    }
  }
}

void TutorialGamePlay1Manager::SetHeroStateBlocked(bool blocked) {
  HeroManager* heroes = HeroManager::Find();
  if (!heroes) return;
  for (const HeroManager::Hero& ref : heroes->heroesSummoned) {
    HeroBase* hero = ref.Get();
    if (HeroAbilityCaster* caster = hero ? hero->AbilityCaster() : nullptr) caster->SetStatusBlocked(blocked);
  }
}

void TutorialGamePlay1Manager::SummonCustomHero() {
  const TutorialGamePlayGlobalDataConfigV2* config = Config();
  HeroManager* heroes = HeroManager::Find();
  if (!config || !heroes) return;
  for (const std::string& id : config->mythicIds) {
    HeroManager::Hero prefab = heroes->GetHeroToSummonById(id);
    if (!prefab) {
      ember::LogWarning("TutorialGamePlay1Manager: Cannot find mythic hero prefab " + id + ".");
      // An unknown id costs only its own hero; the rest of the list is still summoned.
      continue;
    }
    heroes->SummonCustomHero(prefab, heroes->summonStartPos, 1, 10);
  }
}

}  // namespace emberwall
