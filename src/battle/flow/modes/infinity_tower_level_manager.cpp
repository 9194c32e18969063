/*
 * Drives a tower run wave by wave and floor by floor until the wall falls. `Init` draws floor 1
 * and ties the completed and failed events to `EndLevel`, and `Begin` starts the first wave. After
 * that `SetNextWave` moves the wave counter, `NextWave` spawns what it points at, and
 * `PendingNextFloor` loads the next floor, which again needs a `NextWave` to start. The end goes
 * through `EndLevelAsync`, which records the result, reports and saves it, then leaves the closing
 * screen to a task of its own.
 */
#include "battle/flow/modes/infinity_tower_level_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_end_analytics.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/result/canvas_lose.h"
#include "battle/ui/result/canvas_win.h"
#include "battle/wall/scene_wall.h"
#include "battle/waves/mob_manager.h"
#include "config/formulas.h"
#include "config/game_play_global_data_config.h"
#include "config/game_theme_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/infinity_tower_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "player/user_data_manager.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {
namespace {

const InfinityTowerGlobalDataConfig* TowerTable() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().InfinityTowerConfig() : nullptr;
}

// Null without the tower table. `NextWave` checks for that and then spawns nothing.
const SubChapterWaveDataConfig* DrawFloor(int floor) {
  const InfinityTowerGlobalDataConfig* table = TowerTable();
  return table ? table->GetSubChapterWaveDataConfig(Formula::GetEnemyFloorType(floor)) : nullptr;
}

}  // namespace

void InfinityTowerLevelManager::Init() {
  ResetReviveState();
  currentFloor = 1;
  const GamePlayGlobalDataConfig* tuning =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().GamePlayConfig() : nullptr;
  // Without the tuning table the price and its increase both fall back to 0, so the property
  // exists either way.
  summonPrice = std::make_shared<ember::Property<int>>(tuning ? tuning->baseCoinSummonPrice : 0);
  summonPriceIncrease = tuning ? tuning->baseCoinSummonPriceIncrease : 0;
  TakeSceneWall(playerWall);
  // The floor's set must be drawn before `LoadSubChapter`, which reads it.
  subChapterDataConfig = DrawFloor(currentFloor);
  currentWave = 1;
  LoadSubChapter(1);
  // These two listeners are the way from a posted result to the end of the level; `Lose` relies on
  // the second. `CleanUp` removes them.
  Listen(EventID::SubChapterCompleted, [this](const std::any&) { EndLevel(ELevelStatus::Win); });
  Listen(EventID::SubChapterFailed, [this](const std::any&) { EndLevel(ELevelStatus::Lose); });
  rewardMultiplier = GameManager::Ins().RewardMultiplier();
}

void InfinityTowerLevelManager::CleanUp() { RemoveEventListeners(); }

void InfinityTowerLevelManager::AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const {
  fields["floor"] = std::int64_t{currentFloor};
}

std::string InfinityTowerLevelManager::GetLevelStartAnalyticsKey() const {
  return fmt::format("floor:{}", currentFloor);
}

void InfinityTowerLevelManager::Begin() {
  // A level whose node is already being destroyed must not spawn enemies.
  if (!GetNode().IsDestroying()) NextWave();
}

void InfinityTowerLevelManager::LoadSubChapter(int wave) {
  // When the copy comes back empty, the wave loaded before stays in place.
  if (auto loaded = CopySubChapterWave(subChapterDataConfig, wave)) waveDataConfig = std::move(loaded);
}

void InfinityTowerLevelManager::PendingNextFloor() {
  // `NextWave` sets this flag but does not reset it, so without this line the new floor's first
  // wave would still count as final.
  isFinalWave = false;
  ++currentFloor;
  subChapterDataConfig = DrawFloor(currentFloor);
  currentWave = 1;
  // From floor 7, for example, the counter is now 8, an elite set is drawn and its wave 1 is
  // loaded, but nothing spawns yet.
  LoadSubChapter(1);
  // The floor reached is the record a fall would leave: kept now, so a climb left or cut short keeps it.
  levelResult->SetResult(endGameRewards, currentFloor);
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("InfinityTowerFloor");
  // The floor rules (a tribute per floor, growth every few floors, the sale count) start their floor here.
  EventDispatcher::Instance().PostEvent(EventID::NextFloor, currentFloor);
}

void InfinityTowerLevelManager::NextWave() {
  if (!subChapterDataConfig) return;
  // With a total of 5, wave 5 sets the flag and still spawns, while a counter of 6 passes the
  // check below and ends there. `SetPassedWave` runs in both cases, before that return.
  if (currentWave == totalWave) isFinalWave = true;
  SetPassedWave();
  if (currentWave > totalWave) return;
  const EnemyWaveDataConfig* row = subChapterDataConfig->GetEnemyWaveDataConfig(currentWave);
  if (!row) return;
  // The spawner works on the run's own clone, so the table's row, which later draws of this set
  // use again, stays as configured.
  waveDataConfig = std::make_shared<EnemyWaveDataConfig>(row->Clone());
  if (MobManager* mob = GameManager::Ins().GetMobManager()) mob->StartSpawningEnemy(*waveDataConfig);
  // Not awaited: the events follow later. Floor and wave go in as arguments because the members
  // may have moved on by then.
  PostWaveEventsAsync(subChapterDataConfig, currentWave);
}

ember::Task<> InfinityTowerLevelManager::PostWaveEventsAsync(const SubChapterWaveDataConfig* floor,
                                                             int wave) {
  co_await ember::Delay(delayPostEvent);
  EventDispatcher& events = EventDispatcher::Instance();
  events.PostEvent(EventID::NextWave, floor->GetEnemyWaveDataConfig(wave));
  // Rewards are paid one wave late: the start of wave 3 pays what row 2 carries.
  const EnemyWaveDataConfig* previous = floor->GetEnemyWaveDataConfig(wave - 1);
  if (previous && previous->waveRewards && !previous->waveRewards->empty()) {
    // Stored before the event goes out, so a listener that asks `WaveRewards` sees the same list
    // as the payload.
    waveRewards = *previous->waveRewards;
    events.PostEvent(EventID::WaveSurvived, waveRewards);
  }
}

void InfinityTowerLevelManager::Lose() {
  // While a revive is on offer nothing is posted and the level goes on. Otherwise the event
  // reaches the listener set in `Init`, which ends the level as lost.
  if (!TryShowReviveOption()) EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
}

void InfinityTowerLevelManager::SendLevelEnd(bool win) {
  const GameManager* game = GameManager::Find();
  TrackLevelEnd(*this, game ? game->GamePlayMode() : EGamePlayMode::None, "floor", currentFloor, win);
}

ember::Task<> InfinityTowerLevelManager::EndLevelAsync() {
  co_await ember::Delay(1);
  // The tower pays nothing at its end, so the result is handed an empty list along with the floor
  // reached.
  endGameRewards->clear();
  SetLevelResult();
  if (levelStatus != ELevelStatus::Win && levelStatus != ELevelStatus::Lose)
    throw std::out_of_range("levelStatus");
  // The result has to be filled before the save below and before the screen, which shows the same
  // object.
  levelResult->SetResult(endGameRewards, currentFloor);
  const bool win = levelStatus == ELevelStatus::Win;
  SendLevelEnd(win);
  SaveEndLevelUserData();
  // The climb ends on a fall; a win (which no tower path posts) gets the same closing screen, so a run
  // never stands on an empty field.
  ShowResultAsync();
}

ember::Task<> InfinityTowerLevelManager::ShowResultAsync() {
  co_await ember::Delay(timeDelayShowResult);
  if (levelStatus == ELevelStatus::Win) {
    // A screen that could not be opened is skipped, and the closing sound plays all the same.
    if (CanvasWin* screen = OpenRunScreen<CanvasWin>()) screen->SetResult(*levelResult);
  } else if (CanvasLose* screen = OpenRunScreen<CanvasLose>()) {
    screen->SetResult(*levelResult);
  }
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(levelStatus == ELevelStatus::Win ? EAudioGameThemeType::LevelComplete
                                                                 : EAudioGameThemeType::LevelFailed);
}

std::optional<LevelManager::BannerLine> InfinityTowerLevelManager::OpeningBannerLine() const {
  return BannerLine{"InGame", "TowerFloor", "Floor {0}", {std::to_string(currentFloor)}};
}

}  // namespace emberwall
