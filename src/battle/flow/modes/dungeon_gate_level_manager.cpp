/*
 * Runs the two dungeon gate modes with one level flow, in which Mode() selects the save, the table
 * and the reward formula. Init takes the gate from the save and already sends out the boss; Begin
 * then unblocks the heroes, extends their range and starts the time limit. Running out of time
 * goes through Lose, and both outcomes reach EndLevelAsync through events and an online end
 * request. Only a win pays and marks the gate as passed.
 */
#include "battle/flow/modes/dungeon_gate_level_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "battle/flow/level_end_analytics.h"
#include "battle/flow/level_steps.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/wall/scene_wall.h"
#include "battle/waves/mob_manager.h"
#include "config/dungeon_gate_global_data_config.h"
#include "config/formulas.h"
#include "config/game_play_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "foundation/event_dispatcher.h"
#include "player/dungeon_gate_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {

namespace {

// Added to attack range by a buff without a condition, so it is not tied to an element or a kind
// of hero.
constexpr float kHeroRangeBonus = 10;

UserData* Data() {
  UserDataManager* save = UserDataManager::Find();
  return save ? save->GetUserData() : nullptr;
}

GlobalDataConfigLoader* Tables() {
  return GlobalDataConfigLoader::Exists() ? &GlobalDataConfigLoader::Ins() : nullptr;
}

}  // namespace

// Null for any other mode, without user data, or when the mode's save does not exist yet; nothing
// is created here, so callers must check. The user data keeps ownership.
DungeonGateData* DungeonGateSave(EGamePlayMode mode) {
  UserData* data = Data();
  if (!data) return nullptr;
  if (mode == EGamePlayMode::GoldenDwarfWarehouse) return data->GoldenDwarfWarehouseData.get();
  if (mode == EGamePlayMode::SpellCasterArchives) return data->SpellCasterArchivesData.get();
  return nullptr;
}

const DungeonGateGlobalDataConfig* DungeonGateTable(EGamePlayMode mode) {
  GlobalDataConfigLoader* tables = Tables();
  if (!tables) return nullptr;
  if (mode == EGamePlayMode::GoldenDwarfWarehouse) return tables->GoldenDwarfConfig();
  if (mode == EGamePlayMode::SpellCasterArchives) return tables->SpellCasterArchivesConfig();
  return nullptr;
}

double DungeonGateReward(EGamePlayMode mode, int gate) {
  if (mode == EGamePlayMode::GoldenDwarfWarehouse) return Formula::GetGoldenDwarfGoldReward(gate);
  if (mode == EGamePlayMode::SpellCasterArchives) return Formula::GetSpellCasterReward(gate);
  // Another mode earns 0, and DetermineRewards drops a reward of that size.
  return 0;
}

void DungeonGateLevelManager::Init() {
  GlobalDataConfigLoader* tables = Tables();
  const GamePlayGlobalDataConfig* tuning = tables ? tables->GamePlayConfig() : nullptr;
  summonPrice = std::make_shared<ember::Property<int>>(tuning ? tuning->baseCoinSummonPrice : 0);
  summonPriceIncrease = tuning ? tuning->baseCoinSummonPriceIncrease : 0;
  // Copied once, so the banner, the analytics and the reward all speak of the gate being played,
  // even after the save moves on. Without a save the member's initial value stands.
  if (const DungeonGateData* save = DungeonGateSave(Mode())) gateId = save->lastGateId;
  TakeSceneWall(playerWall);
  currentWave = 1;
  LoadSubChapter(1);
  // These handlers capture a bare this and stay registered until CleanUp removes them.
  Listen(EventID::SubChapterCompleted, [this](const std::any&) { RequestEndLevelOnline(ELevelStatus::Win); });
  Listen(EventID::SubChapterFailed, [this](const std::any&) { RequestEndLevelOnline(ELevelStatus::Lose); });
  Listen(EventID::SummonHero, [this](const std::any& payload) { TrackSummonedLegion(payload); });
  levelResult = std::make_shared<LevelResult>();
  bossWave = 0;
  // Comes last, when the wall, the sub-chapter, the listeners and the result object are ready for
  // a boss on the field.
  if (MobManager* mob = MobManager::Find()) mob->SpawnRaidBoss(BossId());
}

void DungeonGateLevelManager::CleanUp() { RemoveEventListeners(); }

void DungeonGateLevelManager::AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const {
  fields["gate_id"] = std::int64_t{gateId};
}

std::string DungeonGateLevelManager::GetLevelStartAnalyticsKey() const {
  return fmt::format("gate:{}", gateId);
}

void DungeonGateLevelManager::Begin() {
  if (HeroBuffManager* buffs = HeroBuffManager::Find()) {
    buffs->AddPermaBuff(
        std::make_shared<HeroBuffAttackRange>(std::make_shared<HeroBuffNoCondition>(), kHeroRangeBonus),
        true);
  }
  if (HeroManager* heroes = HeroManager::Find()) heroes->ChangeAllHeroBlockState(false);
  const DungeonGateGlobalDataConfig* table = DungeonGateTable(Mode());
  if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>(); notices && table) {
    // The countdown may outlive this level manager, so its callback holds a checked reference and
    // does nothing once the manager is gone. Without a table or the notification screen, no time
    // limit runs.
    ember::Ref<DungeonGateLevelManager> self(this);
    notices->SetBossCountDown(table->timeLimit, [self] {
      if (self) self->Lose();
    });
  }
}

// A countdown that ends after the boss has fallen is ignored, because an end is already requested.
// Unlike the boss raid, a gate offers no revive: the failure is posted at once.
void DungeonGateLevelManager::Lose() {
  if (RequestedEndStatus() != ELevelStatus::None || IsEndgame()) return;
  EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
}

GameResourceList DungeonGateLevelManager::DetermineRewards(int gate) const {
  GameResourceList rewards;
  const DungeonGateGlobalDataConfig* table = DungeonGateTable(Mode());
  if (!table) return rewards;
  rewards.push_back(
      std::make_shared<GameResource>(table->baseRewardResource, BigNumber(DungeonGateReward(Mode(), gate))));
  rewards.push_back(std::make_shared<GameResource>(EResourceType::Gem, table->baseGemRewardAmount));
  // Drops empty rewards so that the result does not list them: a table with a gem amount of 0
  // leaves just the base resource. Both entries were made above, so no pointer here is null.
  std::erase_if(rewards, [](const GameResourcePtr& reward) { return reward->GetAmount() <= BigNumber(); });
  return rewards;
}

ember::Task<> DungeonGateLevelManager::EndLevelAsync() {
  co_await ember::Delay(1);
  SetLevelResult();
  // Thrown before the rewards are filled, so an unsettled level neither pays nor passes the gate.
  if (levelStatus != ELevelStatus::Win && levelStatus != ELevelStatus::Lose)
    throw std::out_of_range("levelStatus");
  const bool win = levelStatus == ELevelStatus::Win;
  // The list is emptied on a loss too, so the result then carries no rewards.
  endGameRewards->clear();
  if (win) {
    GameResourceList rewards = DetermineRewards(gateId);
    endGameRewards->insert(endGameRewards->end(), rewards.begin(), rewards.end());
  }
  levelResult->SetResult(levelStatus, endGameRewards, currentWave, totalWave, false);
  TrackLevelEnd(*this, Mode(), "gate_id", gateId, win);
  if (win) {
    // Paid with the gate passed, in the same save: the result screen has nothing left to pay.
    GrantUnpaidRewards(*endGameRewards);
    // The reward was worked out from gateId beforehand, so marking the gate as passed cannot
    // change what this win pays.
    if (DungeonGateData* save = DungeonGateSave(Mode())) save->SetPassedGate();
  }
  // Saved on a loss as well, and before the result is shown, so closing the game on that screen
  // loses nothing.
  SaveEndLevelUserData();
  co_await ShowLevelResultAsync(*this, win);
}

std::optional<LevelManager::BannerLine> DungeonGateLevelManager::OpeningBannerLine() const {
  return BannerLine{"Lobby", "DungeonGateNumber", "Gate {0}", {std::to_string(gateId)}};
}

}  // namespace emberwall
