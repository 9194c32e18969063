/*
 * Runs a boss raid from the chosen stage to its paid result. Init fixes the stage, the best damage
 * so far and the week, and later steps pay against those copies rather than a save that may have
 * changed. Begin sends out the boss; the completed and failed events then request the end, and
 * EndLevelAsync measures the damage, pays the new milestones, saves and shows the result. The
 * damage is not counted hit by hit: it is worked out from the hit points the boss has left.
 */
#include "battle/flow/modes/boss_raid_level_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "battle/enemies/enemy_boss_raid.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_end_analytics.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/result/canvas_lose.h"
#include "battle/ui/result/canvas_win.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/wall/scene_wall.h"
#include "battle/waves/mob_manager.h"
#include "config/boss_raid_global_data_config.h"
#include "config/game_play_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "foundation/event_dispatcher.h"
#include "player/boss_raid_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

namespace {

// The raid boss standing in a scene; null when none does.
const EnemyBossRaid* SceneRaidBoss() {
  ember::Engine& engine = ember::Engine::Current();
  // Walks from the last scene to the first and passes over those being destroyed, so a boss in a
  // scene on its way out is not measured. The decrement sits in the condition because the index is
  // unsigned: a test for i >= 0 would never fail.
  for (std::size_t i = engine.SceneCount(); i-- > 0;) {
    ember::Node& scene = engine.SceneAt(i);
    if (scene.IsDestroying()) continue;
    if (const auto* boss = scene.GetComponentInChildren<EnemyBossRaid>()) return boss;
  }
  return nullptr;
}

}  // namespace

// Creates the raid save on first use, so null means only that there is no user data. The user data
// owns the object; callers just borrow the pointer.
BossRaidData* BossRaidLevelManager::Save() {
  UserData* data = UserDataManager::Exists() ? UserDataManager::Ins().GetUserData() : nullptr;
  if (!data) return nullptr;
  if (!data->BossRaidData) data->BossRaidData = std::make_shared<BossRaidData>();
  return data->BossRaidData.get();
}

const BossRaidGlobalDataConfig* BossRaidLevelManager::Table() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().BossRaidConfig() : nullptr;
}

// The order matters: the stage is settled against the table first, because the stage's save entry,
// the previous best and the written-back selection are all keyed by it. Without a save the raid
// plays stage 1, or the stage of the row the table gives for it, with a previous best of 0.
void BossRaidLevelManager::Init() {
  ResetReviveState();
  BossRaidData* save = Save();
  const BossRaidGlobalDataConfig* table = Table();
  _selectedStage = save ? save->selectedStage : 1;
  // The row returned may carry another stage than the one asked for; the row's own stage then
  // wins, so play, record and rewards agree.
  if (const auto* row = table ? table->GetRewardDataConfig(_selectedStage) : nullptr; row && row->stage > 0)
    _selectedStage = row->stage;
  if (save) {
    save->selectedStage = _selectedStage;
    if (table) save->CreateStageSaveData(_selectedStage, *table);
    const auto record = save->GetStageSaveData(_selectedStage);
    _previousBest = record ? record->GetHighestDamagePercent() : 0;
    _weekOfStart = save->lastWeeklyResetDayIndex;
  }
  const GamePlayGlobalDataConfig* tuning = GlobalDataConfigLoader::Ins().GamePlayConfig();
  summonPrice = std::make_shared<ember::Property<int>>(tuning ? tuning->baseCoinSummonPrice : 0);
  summonPriceIncrease = tuning ? tuning->baseCoinSummonPriceIncrease : 0;
  TakeSceneWall(playerWall);
  // The handlers hold a bare this, so CleanUp has to remove them before the manager goes away.
  Listen(EventID::SubChapterCompleted, [this](const std::any&) { RequestEndLevelOnline(ELevelStatus::Win); });
  Listen(EventID::SubChapterFailed, [this](const std::any&) { RequestEndLevelOnline(ELevelStatus::Lose); });
}

void BossRaidLevelManager::CleanUp() { RemoveEventListeners(); }

void BossRaidLevelManager::AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const {
  fields["chapter_id"] = std::int64_t{_selectedStage};
}

// The heroes' reach of 10 comes with the boss's entrance (EnemyBossRaid), once.
void BossRaidLevelManager::Begin() {
  const BossRaidData* save = Save();
  if (MobManager* mob = MobManager::Find(); mob && save) mob->SpawnRaidBoss(save->selectedBossId);
}

// Does nothing once an end is requested or reached, so a wall that falls after the boss cannot
// turn the win into a loss. When a revive is offered, no failure is posted here.
void BossRaidLevelManager::Lose() {
  if (RequestedEndStatus() != ELevelStatus::None || IsEndgame()) return;
  if (!TryShowReviveOption()) EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
}

// Flooring means a milestone counts only when fully reached: 49.9 percent taken gives 49, not 50.
int BossRaidLevelManager::GetBossDamagePercent() const {
  return std::clamp(static_cast<int>(std::floor(GetBossDamageShare())), 0, 100);
}

double BossRaidLevelManager::GetBossDamageShare() const {
  // A win is answered before looking for the boss, so the result does not depend on its still
  // being in a scene.
  if (levelStatus == ELevelStatus::Win) return 100;
  const EnemyBossRaid* boss = SceneRaidBoss();
  const EnemyStatModifier* stats = boss ? boss->StatModifier() : nullptr;
  if (!stats || stats->MaxHp() <= BigNumber()) return 0;
  // With 300 of 1200 hit points left the ratio is 0.25 and the share 75. The clamp keeps the share
  // within 0 to 100 if current hit points go below zero or above the maximum.
  const double ratio = std::clamp((stats->GetCurrentHp() / stats->MaxHp()).ToDouble(), 0.0, 1.0);
  return (1 - ratio) * 100;
}

// Refills the shared list from empty, so a second call does not add the rewards twice. With a
// previous best of 40, a raid that reaches 65 asks the row for the milestones between the two; one
// that reaches 40 or less earns nothing.
void BossRaidLevelManager::DetermineRewards(int currentDamagePercent) {
  _endGameRewards->clear();
  if (_previousBest >= currentDamagePercent) return;
  const BossRaidGlobalDataConfig* table = Table();
  const auto* row = table ? table->GetRewardDataConfig(_selectedStage) : nullptr;
  if (!row) return;
  for (const auto* milestone : row->GetReachedRewardDataConfigs(_previousBest, currentDamagePercent)) {
    for (const GameResourcePtr& reward : milestone->rewards) {
      if (reward) _endGameRewards->push_back(reward);
    }
  }
}

bool BossRaidLevelManager::SameWeek() const {
  const BossRaidData* save = Save();
  return save && save->lastWeeklyResetDayIndex == _weekOfStart;
}

void BossRaidLevelManager::SaveBossRaidProgress(int bossDamagePercent) {
  BossRaidData* save = Save();
  // The new week's record starts from stage 1: a raid of the week before earns it nothing.
  if (save && SameWeek()) save->SetHighestDamagePercent(_selectedStage, bossDamagePercent);
}

ember::Task<> BossRaidLevelManager::EndLevelAsync() {
  SetLevelResult();
  // Percent and share are taken now, while the boss can still be read, and kept for the getters;
  // the mob manager is cleaned up further down.
  const int percent = GetBossDamagePercent();
  _settledPercent = percent;
  _settledShare = GetBossDamageShare();
  DetermineRewards(percent);
  // Any other status stops the end here, before anything is paid or saved.
  if (levelStatus != ELevelStatus::Win && levelStatus != ELevelStatus::Lose)
    throw std::out_of_range("levelStatus");
  const bool win = levelStatus == ELevelStatus::Win;
  levelResult->SetResult(levelStatus, _endGameRewards, currentWave, totalWave, true);
  TrackLevelEnd(*this, EGamePlayMode::BossRaid, "chapter_id", _selectedStage, win);
  // The milestones are paid with the best damage that passes them, in the same save: a later raid pays only
  // beyond that best, so a game cut off on its result would otherwise lose them for good.
  GrantUnpaidRewards(*_endGameRewards);
  SaveBossRaidProgress(percent);
  SaveEndLevelUserData();
  if (MobManager* mob = MobManager::Find()) mob->CleanUp();
  // This second comes on top of the win or lose delay, so with the default values the screen opens
  // two real seconds after the save.
  co_await ember::DelayRealtime(1);
  co_await ShowResultAsync(win);
}

ember::Task<> BossRaidLevelManager::ShowResultAsync(bool win) {
  co_await ember::DelayRealtime(win ? timeDelayShowWinResult : timeDelayShowLoseResult);
  if (win) {
    if (CanvasWin* screen = OpenRunScreen<CanvasWin>()) screen->SetResult(*levelResult);
  } else if (CanvasLose* screen = OpenRunScreen<CanvasLose>()) {
    screen->SetResult(*levelResult);
  }
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(win ? EAudioGameThemeType::LevelComplete : EAudioGameThemeType::LevelFailed);
}

std::optional<LevelManager::BannerLine> BossRaidLevelManager::OpeningBannerLine() const {
  return BannerLine{"InGame", "BossRaidBanner", "Boss Raid: Stage {0}", {std::to_string(_selectedStage)}};
}

}  // namespace emberwall
