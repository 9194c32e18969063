/*
 * Carries the parts of a level that the modes share. The end passes one gate: EndLevel stores the
 * status once and only then starts EndLevelAsync, and RequestEndLevelOnline puts a latch of its
 * own in front of that gate. During the run, kills and summons add up in levelResult, and
 * SetLevelResult later turns those sums into quest and achievement progress. The settlement looks
 * its helpers up through Find, Current or Exists and leaves out what is absent.
 */
#include "battle/flow/level_manager.h"

#include <algorithm>
#include <set>
#include <vector>

#include "battle/flow/game_manager.h"
#include "battle/flow/game_mode_controller.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/ui/canvas_revive.h"
#include "battle/wall/player_wall_controller.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_revive_blessing_global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/async/waits.h"
#include "player/quest_progress.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/screens/ui_manager.h"
#include "shell/game_service_manager.h"

namespace emberwall {

std::string LevelManager::GetLevelStartAnalyticsKey() const { return std::string(Type().name); }

// A level that goes with its scene before its clean-up ran hears nothing more.
void LevelManager::Listen(EventID id, EventDispatcher::Callback callback) {
  // The Ref gives null once the level is gone, so the wrapped callback is not run for a level that
  // no longer exists.
  const ember::Ref<LevelManager> self(this);
  auto guarded = [self, callback = std::move(callback)](const std::any& payload) {
    if (self.Get()) callback(payload);
  };
  // The id is kept beside the handle because removing a listener needs both.
  listeners_.emplace_back(id, EventDispatcher::Instance().RegisterListener(id, std::move(guarded)));
}

void LevelManager::RemoveEventListeners() {
  for (auto& [id, handle] : listeners_) EventDispatcher::Instance().RemoveListener(id, handle);
  listeners_.clear();
}

std::shared_ptr<EnemyWaveDataConfig> LevelManager::CopySubChapterWave(
    const SubChapterWaveDataConfig* subChapter, int wave) {
  if (!subChapter) return nullptr;
  const EnemyWaveDataConfig* row = subChapter->GetEnemyWaveDataConfig(wave);
  if (!row) return nullptr;
  totalWave = subChapter->GetTotalWaves();
  return std::make_shared<EnemyWaveDataConfig>(row->Clone());
}

// Asks GetSummonPrice rather than the stored price, so a mode that overrides the price is checked
// against its own. A missing coin resource counts as not enough.
bool LevelManager::IsEnoughCoinsToSummon() const {
  const InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin);
  return coins && coins->IsEnough(BigNumber(GetSummonPrice()));
}

// Raises the stored price by a fixed step: a price of 10 with a step of 2 becomes 12, then 14. A
// step left at 0 keeps the price as it is.
void LevelManager::IncreaseSummoningCost() { summonPrice->Set(summonPrice->Value() + summonPriceIncrease); }

// The first status wins: Lose after Win returns false and leaves Win in place. EndLevel relies on
// this answer to start the end steps once.
bool LevelManager::TrySetEndLevelStatus(ELevelStatus status) {
  if (status == ELevelStatus::None || levelStatus != ELevelStatus::None) return false;
  levelStatus = status;
  return true;
}

void LevelManager::EndLevel(ELevelStatus status) {
  if (!TrySetEndLevelStatus(status)) return;
  // The speed goes back to 1 before the end steps start, so that waits counted in game time are
  // not shortened by a sped-up run.
  GameManager::Ins().SetGameSpeed(1);
  // The task is not awaited, so a caller must not take the end steps as done when EndLevel
  // returns.
  EndLevelAsync();
}

void LevelManager::RequestEndLevelOnline(ELevelStatus status) {
  // IsEndgame covers a level that was ended directly through EndLevel, which leaves
  // requestedEndStatus_ at None.
  if (status == ELevelStatus::None || requestedEndStatus_ != ELevelStatus::None || IsEndgame()) return;
  requestedEndStatus_ = status;
  // The action can run after the level is gone, so it holds a Ref and does nothing once that gives
  // null.
  ember::Ref<LevelManager> self(this);
  auto end = [self, status] {
    if (LevelManager* level = self.Get()) level->EndLevel(status);
  };
  if (GameServiceManager* services = GameServiceManager::Find()) {
    services->ExecuteOnlineAction(*this, end);
  } else {
    // With no service manager there is no online check to go through, and the level ends at once.
    end();
  }
}

ember::Task<> LevelManager::EndLevelAsync() { co_await ember::Delay(1); }

// The number of revives already used picks the offer: 0 asks the table for the first one, 1 for
// the next. An empty answer means there is no offer at this count.
std::optional<ReviveOption> LevelManager::TryGetCurrentReviveOption() const {
  if (reviveCount < 0 || !GlobalDataConfigLoader::Exists()) return std::nullopt;
  const auto* table = GlobalDataConfigLoader::Ins().InGameReviveBlessingConfig();
  return table ? table->TryGetReviveOption(reviveCount) : std::nullopt;
}

bool LevelManager::TryShowReviveOption() {
  if (levelStatus != ELevelStatus::None) return false;
  // A repeated call while the offer is open neither opens the screen again nor pauses again.
  if (isShowingReviveOption) return true;
  std::optional<ReviveOption> option = TryGetCurrentReviveOption();
  if (!option) return false;
  // Without the revive screen there is no offer to wait for: the level is lost at once.
  CanvasRevive* screen = OpenRunScreen<CanvasRevive>();
  if (!screen) return false;
  // Set before ShowReviveOption, because the offer can be settled inside that call, which clears
  // the flag. Setting it afterwards would mark a closed offer as open and pause the game for it.
  isShowingReviveOption = true;
  screen->ShowReviveOption();
  // The offer may have given up at once and settled the level.
  if (isShowingReviveOption) GameManager::Ins().SetPauseState(true);
  return true;
}

// Moves the count on, so the next request asks for the following option. The pause set by
// TryShowReviveOption is not lifted here.
void LevelManager::ConfirmReviveUsed() {
  isShowingReviveOption = false;
  ++reviveCount;
  isRevived = true;
}

void LevelManager::ResetReviveState() {
  isRevived = false;
  reviveCount = 0;
  isShowingReviveOption = false;
}

void LevelManager::SaveEndLevelUserData() {
  // A running level writes nothing, so this has to come after the status is stored.
  if (levelStatus == ELevelStatus::None) return;
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserDataImmediate("SaveEndLevelUserData");
}

void LevelManager::AddPlayTimeAnalyticsField(ember::platform::AnalyticsFields& fields) const {
  GameManager* game = GameManager::Find();
  if (GameModeController* controller = game ? game->GetGameModeController() : nullptr)
    fields["play_time_seconds"] = std::int64_t{controller->GetPlayTimeSeconds()};
}

void LevelManager::StoreEnemyCodexData(const std::string& enemyId, int amount) {
  levelResult->SetEnemySlain(enemyId, amount);
}

// The payload is one hero or the whole board. With the whole board, heroes that left it (sold, merged, used
// by a recipe) drop out of the tracked set, so a later summon that reuses nothing is counted afresh.
void LevelManager::TrackSummonedLegion(const std::any& payload) {
  // The pointer form of any_cast gives null for another type instead of throwing, so the payload
  // forms can be tried in turn. A single hero returns before the pruning below, since it says
  // nothing about who left the board.
  if (const auto* one = std::any_cast<HeroBase*>(&payload)) {
    TrackSummonedHero(*one);
    return;
  }
  std::set<ember::Ref<HeroBase>> current;
  auto track = [&](HeroBase* hero) {
    if (!hero) return;
    current.insert(ember::Ref<HeroBase>(hero));
    TrackSummonedHero(hero);
  };
  if (const auto* board = std::any_cast<std::vector<ember::Ref<HeroBase>>>(&payload)) {
    for (const ember::Ref<HeroBase>& hero : *board) track(hero.Get());
  } else if (const auto* plain = std::any_cast<std::vector<HeroBase*>>(&payload)) {
    for (HeroBase* hero : *plain) track(hero);
  } else {
    // An unknown payload has to leave here: going on with an empty set would drop every tracked
    // hero, and the next board would be counted all over again.
    return;
  }
  // With A and B tracked and a board of B and C, C has just been counted, B is not counted again,
  // and A is dropped here.
  std::erase_if(trackedSummonedHeroes,
                [&](const ember::Ref<HeroBase>& hero) { return !current.contains(hero); });
}

void LevelManager::TrackSummonedHero(HeroBase* hero) {
  if (!hero) return;
  // The insert tells whether the hero is new, so a hero that stays on the board counts once,
  // however often the board is reported.
  if (!trackedSummonedHeroes.insert(ember::Ref<HeroBase>(hero)).second) return;
  levelResult->SetSummonLegion(hero->GetTier(), 1);
}

void LevelManager::SetEnemyCodexAndQuestResult() {
  if (levelResult->enemySlainDict.empty()) return;
  QuestProgress* quests = QuestProgress::Current();
  const EnemyCodexGlobalDataConfig* codex =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().EnemyCodexConfig() : nullptr;
  int normal = 0;
  int bosses = 0;
  int golems = 0;
  int elites = 0;
  for (const auto& [id, count] : levelResult->enemySlainDict) {
    // Quests hear of every id, also one without a codex row; the sums by type take only ids the
    // codex knows.
    if (quests) quests->NotifyEnemySlainProgress(id, count, false);
    const EnemyCodexDataConfig* row = codex ? codex->GetEnemyCodexDataConfig(id) : nullptr;
    if (!row) continue;
    switch (row->type) {
      case EnemyType::Normal: normal += count; break;
      case EnemyType::Boss: bosses += count; break;
      case EnemyType::Golem: golems += count; break;
      case EnemyType::Elite: elites += count; break;
      default: break;
    }
  }
  // Bosses stay out of this count: 40 normal, 3 elite, 1 golem and 2 boss kills give 44. It is
  // stored before the quest check, so it is right without quest progress too.
  enemySlainCount = normal + elites + golems;
  if (!quests) return;
  quests->NotifyDailyQuest(EDailyQuestTarget::DefeatGolem, golems, false);
  quests->NotifyDailyQuest(EDailyQuestTarget::DefeatBoss, bosses, false);
  quests->NotifyAchievement(EAchievementTarget::DefeatNormalEnemy, normal, false);
  quests->NotifyAchievement(EAchievementTarget::DefeatEliteEnemy, elites, false);
  quests->NotifyAchievement(EAchievementTarget::DefeatGolemEnemy, golems, false);
  quests->NotifyAchievement(EAchievementTarget::DefeatBossEnemy, bosses, false);
}

// Keeps no mark of having run, so a second call would report the same sums again.
void LevelManager::SetLevelResult() {
  SetEnemyCodexAndQuestResult();
  GameManager* game = GameManager::Find();
  // Fired ahead of the quest check, so listeners hear of the bosses even without quest progress.
  // The number is the level's own bossSlainCount, not the sum made from the codex.
  GameEvents::Fire(RunBossesSlainSignal(game ? game->GamePlayMode() : EGamePlayMode::None, bossSlainCount));
  QuestProgress* quests = QuestProgress::Current();
  if (!quests) return;
  int spins = InGameSpinManager::Exists() ? InGameSpinManager::Ins().spinCount : 0;
  quests->NotifyDailyQuest(EDailyQuestTarget::InGameSpin, spins, false);
  quests->NotifyWeeklyQuest(EWeeklyQuestTarget::InGameSpin, spins, false);
  quests->NotifyAchievement(EAchievementTarget::InGameSpin, spins, false);
  int mythics = HeroManager::Exists() ? HeroManager::Ins().mythicHeroSummoned : 0;
  quests->NotifyDailyQuest(EDailyQuestTarget::SummonMythic, mythics, false);
  quests->NotifyWeeklyQuest(EWeeklyQuestTarget::MergeLegion, levelResult->mergedHero, false);

  // The tier's number is the index, so the entries must keep the order of HeroTier. A tier outside
  // the five is skipped.
  static constexpr EAchievementTarget kSummons[] = {
      EAchievementTarget::SummonCommonLegion, EAchievementTarget::SummonRareLegion,
      EAchievementTarget::SummonEpicLegion, EAchievementTarget::SummonLegendaryLegion,
      EAchievementTarget::SummonMythicLegion};
  for (const auto& [tier, count] : levelResult->summonLegionDict) {
    int index = static_cast<int>(tier);
    if (index >= 0 && index < 5) quests->NotifyAchievement(kSummons[index], count, false);
  }
  // Indexed by tier in the same way, but with four entries: a count at index 4 is passed over.
  static constexpr EAchievementTarget kCards[] = {
      EAchievementTarget::GainCommonCard, EAchievementTarget::GainRareCard, EAchievementTarget::GainEpicCard,
      EAchievementTarget::GainLegendaryCard};
  for (const auto& [tier, count] : levelResult->gainCardDict) {
    int index = static_cast<int>(tier);
    if (index >= 0 && index < 4) quests->NotifyAchievement(kCards[index], count, false);
  }
  // Only these three tiers have a target; a count under another tier stays in the result and is
  // not reported here.
  for (const auto& [tier, count] : levelResult->winLuckyDict) {
    switch (tier) {
      case HeroTier::Rare: quests->NotifyAchievement(EAchievementTarget::WinRareLucky, count, false); break;
      case HeroTier::Epic: quests->NotifyAchievement(EAchievementTarget::WinEpicLucky, count, false); break;
      case HeroTier::Legend:
        quests->NotifyAchievement(EAchievementTarget::WinLegendaryLucky, count, false);
        break;
      default: break;
    }
  }
}

PlayerWallController* LevelManager::PlayerWall() const { return playerWall.Get(); }

bool LevelManager::GrantUnpaidRewards(const GameResourceList& rewards) {
  if (rewardsGranted) return false;
  // Set before the resources are added, so a call that arrives during the payment is already
  // refused.
  rewardsGranted = true;
  UserResource::AddGameResource(rewards);
  return true;
}

}  // namespace emberwall
