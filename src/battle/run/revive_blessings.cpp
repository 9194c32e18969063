/*
 * Carries out the blessings a player can get on revive. The factory picks the class for a kind,
 * Setup copies numbers out of the config row, and Active applies them to the wall, the heroes, the
 * run's resources or the screen. Setup has to come before Active: where the parameters are of
 * another type, the fields keep their defaults. Active looks up the wall, level or pools it needs
 * when it is called and does nothing if they are absent.
 */
#include "battle/run/revive_blessings.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/ultimate_pulse_delivery.h"
#include "battle/ui/canvas_boss_slain_reward.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "foundation/time_helper.h"
#include "player/user_resource.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

LevelManager* Level() { return GameManager::Ins().GetLevelManager(); }

PlayerWallAbilityController* WallAbilities() { return CurrentWallAbilities(); }

template <typename T>
const T* ParamsOf(const InGameReviveBlessingDataConfig& config) {
  // Gives null both for a row without parameters and for one whose parameters are of another type,
  // so one check in each Setup covers both cases.
  return dynamic_cast<const T*>(config.parameters.get());
}

// Belongs to the level: leaving it before the wait is over opens nothing.
ember::Task<void> OpenBossRewardLater(ember::Ref<LevelManager> level, int bossCount) {
  co_await ember::Delay(2.0);
  // The screen may fail to open, and the reward is then left out.
  if (CanvasBossSlainReward* screen = CanvasBossSlainReward::OpenScreen()) screen->SetupBossReward(bossCount);
}

}  // namespace

void WallRestoreHpInGameReviveBlessing::Setup(const InGameReviveBlessingDataConfig& config) {
  if (const auto* params = ParamsOf<FloatValueBlessingParams>(config)) value = params->value;
}

void WallRestoreHpInGameReviveBlessing::Active() {
  if (PlayerWallAbilityController* wall = WallAbilities()) wall->RestoreHpPercent(value);
}

void WallImmuneInGameReviveBlessing::Setup(const InGameReviveBlessingDataConfig& config) {
  if (const auto* params = ParamsOf<FloatValueBlessingParams>(config)) value = params->value;
}

void WallImmuneInGameReviveBlessing::Active() {
  // A new Guid for each activation keeps one grant apart from another, so two of them never share
  // a source name.
  if (PlayerWallAbilityController* wall = WallAbilities())
    wall->GrantInvulnerability(value, Guid::NewGuid().ToStringN());
}

void ReceiveInGameResourceInGameReviveBlessing::Setup(const InGameReviveBlessingDataConfig& config) {
  if (const auto* params = ParamsOf<RewardsBlessingParams>(config)) gameResources = params->rewards;
}

void ReceiveInGameResourceInGameReviveBlessing::Active() { UserResource::AddInGameResource(gameResources); }

void UnitEnhanceInGameReviveBlessing::Setup(const InGameReviveBlessingDataConfig& config) {
  const auto* params = ParamsOf<MultipleFloatValueBlessingParams>(config);
  // All or nothing: with fewer than three values the fields stay 0. The order is damage, attack
  // speed, seconds.
  if (!params || params->values.size() < 3) return;
  damageIncreasePercent = params->values[0];
  attackSpeedIncreasePercent = params->values[1];
  duration = params->values[2];
}

void UnitEnhanceInGameReviveBlessing::Active() {
  auto everyone = std::make_shared<HeroBuffNoCondition>();
  // The buffs take an end time and not a length: activated at 120 with a duration of 10, both end
  // at 130. Both use the same end, so they run out together.
  float end = static_cast<float>(ember::Engine::Current().Time().time) + duration;
  HeroBuffManager& buffs = HeroBuffManager::Ins();
  buffs.AddTempoBuff(std::make_shared<TimedHeroBuffAttackDamagePercent>(damageIncreasePercent, everyone, end),
                     true);
  buffs.AddTempoBuff(
      std::make_shared<TimedHeroBuffAttackSpeedPercent>(attackSpeedIncreasePercent, everyone, end), true);
}

void UltimatePulseInGameReviveBlessing::Setup(const InGameReviveBlessingDataConfig& config) {
  const auto* params = ParamsOf<UltimatePulseBlessingParams>(config);
  // Returning here leaves the pool entry and all the numbers at their defaults.
  if (!params) return;
  radius = params->radius;
  angleDeg = params->angleDeg;
  poolEntry = PoolEntry(params->poolEntry);
  effectData = params->effectData;
  hpPercentage = params->hpPercentage;
}

void UltimatePulseInGameReviveBlessing::Active() {
  const PlayerWallController* wall = CurrentLevelWall();
  PoolManager* pools = PoolManager::Find();
  if (!wall || !pools) return;
  // One unit below the wall's centre: a centre at (0, -3) puts the pulse at (0, -4).
  const ember::Vec2 at = wall->CenterPoint() - ember::Vec2{0, 1};
  if (auto* pulse = pools->Spawn<UltimatePulseDelivery>(poolEntry, at)) {
    // The spawned pulse gets its numbers before it is activated, as Activate takes no arguments
    // and depends on what Setup gave it.
    pulse->Setup(radius, angleDeg, hpPercentage, effectData);
    pulse->Activate();
  }
}

// Needs nothing from its config row, so it keeps the base class's empty Setup.
void LegionSelectionInGameReviveBlessing::Active() {
  LevelManager* level = Level();
  if (!level) return;
  // A boss wave of 0 is raised to 1, so the reward is set up for at least one boss even before the
  // first boss wave. A boss wave of 3 stays 3.
  int boss_count = level->BossWave() == 0 ? 1 : level->BossWave();
  // The call returns without waiting for the delay, so Active ends before the screen opens.
  OpenBossRewardLater(level, boss_count);
}

void WallRestoreHpOverTimeInGameReviveBlessing::Setup(const InGameReviveBlessingDataConfig& config) {
  const auto* params = ParamsOf<MultipleFloatValueBlessingParams>(config);
  // Two values are needed here, the whole heal and then its length.
  if (!params || params->values.size() < 2) return;
  value = params->values[0];
  // Only whole seconds count: 5.8 becomes 5, and the full heal is then shared among 5.
  seconds = static_cast<int>(params->values[1]);
}

// A heal of 30 over 5 seconds restores 6 each second. When Setup found no usable parameters,
// seconds is still 0, and the check avoids the division.
void WallRestoreHpOverTimeInGameReviveBlessing::Active() {
  // `value` is the whole heal, a share of it each second.
  if (seconds > 0) RestoreCurrentWallHpOverTime(value / static_cast<float>(seconds), seconds);
}

std::unique_ptr<InGameReviveBlessingBase> IngameReviveBlessingFactory::CreateInGameReviveBlessingEffect(
    EInGameReviveBlessing blessing) {
  // A new kind needs its own case here, or it falls to the default and the caller gets null.
  switch (blessing) {
    case EInGameReviveBlessing::FortressWallRestoreHp:
      return std::make_unique<WallRestoreHpInGameReviveBlessing>();
    case EInGameReviveBlessing::FortressWallImmune: return std::make_unique<WallImmuneInGameReviveBlessing>();
    case EInGameReviveBlessing::ReceiveInGameResource:
      return std::make_unique<ReceiveInGameResourceInGameReviveBlessing>();
    case EInGameReviveBlessing::UnitEnhancement: return std::make_unique<UnitEnhanceInGameReviveBlessing>();
    case EInGameReviveBlessing::UltimatePulse: return std::make_unique<UltimatePulseInGameReviveBlessing>();
    case EInGameReviveBlessing::LegionSelection:
      return std::make_unique<LegionSelectionInGameReviveBlessing>();
    case EInGameReviveBlessing::FortressWallRestoreHpOverTime:
      return std::make_unique<WallRestoreHpOverTimeInGameReviveBlessing>();
    default: return nullptr;
  }
}

}  // namespace emberwall
