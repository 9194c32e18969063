/*
 * Keeps the state of the run's spins and turns config rows into tiers, coins, summons and buffs.
 * Init sets the level, the free spins and the campaign figures that feed the Legend chance, and
 * SetupArtifactSpinData copies the artifact numbers that the spin and coin counters compare
 * against. DiscoverRandomResourceTier stores the tier that SummonDoubleRandomHero later uses, so
 * the roll has to come before the summon. Free spins, counted spins and spent coins are tracked by
 * separate methods, and the caller decides which of them a spin needs.
 */
#include "battle/run/in_game_spin_manager.h"

#include <fmt/format.h>

#include "battle/flow/game_manager.h"
#include "battle/flow/game_mode_controller.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "config/fortress_wall_global_data_config.h"
#include "config/game_mode_rule_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_spin_global_data_config.h"
#include "engine/core/error.h"
#include "foundation/error_reporting.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {
namespace {

const InGameSpinGlobalDataConfig* SpinTable() { return GlobalDataConfigLoader::Ins().InGameSpinConfig(); }

bool IsTutorialRun() { return GameManager::Ins().IsTutorial(); }

}  // namespace

void InGameSpinManager::Init() {
  // Level 1 is the base. The Spinner talent replaces it with its own value and does not add to it.
  spinLevel.Set(1);
  freeSpinCount.Set(0);
  const InGameFortressWallManager& talents = InGameFortressWallManager::Ins();
  if (talents.HasMajorNode(EMajorFortressWallNodeType::Spinner)) {
    if (const auto* params = talents.GetMajorNodeParams<IntValueFortressWallMajorNodeParams>(
            EMajorFortressWallNodeType::Spinner))
      spinLevel.Set(params->value);
  }

  // Talent and mode rule add up: 2 from the talent and 3 from the mode give 5. They are summed in
  // a local, so the property is given the total once.
  int free_spins = 0;
  if (talents.HasMajorNode(EMajorFortressWallNodeType::FreeTimes)) {
    if (const auto* params = talents.GetMajorNodeParams<IntValueFortressWallMajorNodeParams>(
            EMajorFortressWallNodeType::FreeTimes))
      free_spins += params->value;
  }
  if (!IsTutorialRun()) {
    // The mode rule is read only when a level manager exists. Without one, the talent's free spins
    // still count.
    if (GameManager::Ins().GetLevelManager()) {
      free_spins += GameManager::Ins().GameModeRule().freeSpins;
    } else {
      ember::LogError(fmt::format("{0}: Game mode rule is missing for {1}.", "InGameSpinManager",
                                  EnumText(GameManager::Ins().GamePlayMode())));
    }
  }
  freeSpinCount.Set(free_spins);
  // Has to agree with the count just set, as ConsumeFreeSpin keeps the same rule after each free
  // spin.
  spinType = free_spins >= 1 ? EInGameSpinType::Free : EInGameSpinType::Normal;

  spinCount = 0;
  coinSpent = BigNumber(0);
  _currentBuffValue = 0;
  _firstHeroSummoned = false;

  _countMiss = 0;
  // Both stay 0 in a tutorial run or without campaign data, so the Legend bonus is then asked for
  // with zeros.
  _chapter = _loseStreak = 0;
  if (!IsTutorialRun()) {
    UserDataManager* manager = UserDataManager::Find();
    UserData* data = manager ? manager->GetUserData() : nullptr;
    if (data && data->CampaignData) {
      _chapter = data->CampaignData->ChapterId ? data->CampaignData->ChapterId->Value() : 0;
      _loseStreak = data->CampaignData->LoseStreak.Value();
    } else {
      ember::LogError("InGameSpinManager: Campaign data is unavailable during initialization.");
    }
  }
}

// Copies the numbers of both artifacts, so SetSpinCount and SpendCoin work from these values until
// this runs again. The addition value is the interval and the owned value is the reward. The casts
// cut an interval down to a whole number.
void InGameSpinManager::SetupArtifactSpinData() {
  const InGameArtifactManager& artifacts = InGameArtifactManager::Ins();
  _coinSpentThreshHold =
      static_cast<int>(InGameArtifactManager::Ins().GetArtifactAdditionValue(EArtifactType::Fang));
  _fangArtifactValue = artifacts.GetArtifactOwnedValue(EArtifactType::Fang).ToFloat();
  _spinThreshHold =
      static_cast<int>(InGameArtifactManager::Ins().GetArtifactAdditionValue(EArtifactType::Skull));
  _artifactReward = artifacts.GetArtifactOwnedValue(EArtifactType::Skull).ToInt();
}

EInGameResourceType InGameSpinManager::GetRandomInGameResourceType() const {
  const InGameSpinGlobalDataConfig* table = SpinTable();
  if (!table) return EInGameResourceType::None;
  // The tutorial draws from the level-0 row whatever the current spin level is.
  int level = GameManager::Ins().IsGameMode(EGamePlayMode::Tutorial) ? 0 : spinLevel.Value();
  return table->GetRandomInGameResourceType(level);
}

void InGameSpinManager::DiscoverRandomResourceTier() {
  const InGameSpinGlobalDataConfig* table = SpinTable();
  HeroTier tier = HeroTier::Common;
  if (table) {
    // The bonus depends on chapter, lose streak and the rolls since the last Legend, so it must be
    // read before _countMiss changes below.
    float bonus = table->GetTotalLegendChanceIncrease(_chapter, _loseStreak, _countMiss);
    tier = table->GetRandomTierByLevel(spinLevel.Value(), HeroTier::Legend, bonus);
  }
  resourceTier = tier;
  // Rolling Rare, Epic and then Legend leaves 1, 2 and 0. Without a table the tier is Common,
  // which counts as a miss too.
  _countMiss = tier == HeroTier::Legend ? 0 : _countMiss + 1;
}

float InGameSpinManager::GetTierProbability(HeroTier tier) const {
  const InGameSpinGlobalDataConfig* table = SpinTable();
  const auto* row = table ? table->GetRandomSpinInGameResourceRarityProbability(spinLevel.Value()) : nullptr;
  if (!row) return 0;
  for (const auto& entry : row->rarityProbabilityValues.probabilityValues) {
    // A weight of 250 gives 2.5 percent.
    if (entry.objectValue == tier) return static_cast<float>(entry.change) / 100.0f;
  }
  return 0;
}

void InGameSpinManager::AddInGameResourceCoin(HeroTier tier) {
  const InGameSpinGlobalDataConfig* table = SpinTable();
  // The reward depends on both level and tier. A pair without an entry pays nothing.
  const auto* entry = table ? table->GetSpinInGameResourceRewardDataConfig(spinLevel.Value(), tier) : nullptr;
  if (!entry) return;
  UserResource::AddInGameResource(entry->reward.GetResourceType(), entry->reward.GetAmount());
}

void InGameSpinManager::SummonDoubleRandomHero() {
  _firstHeroSummoned = true;
  // Uses the stored tier, so whatever was rolled last decides the heroes.
  HeroManager::Ins().SummonDoubleRandomHeroByTier(resourceTier);
}

void InGameSpinManager::SummonHeroWithId(const std::string& heroId) {
  HeroManager::Ins().SummonHeroWithId(heroId);
}

void InGameSpinManager::SetSpinCount() {
  // Raised before the interval test: with an interval of 10, the tenth spin is the first to pay.
  // The test for a positive interval also keeps the remainder from dividing by zero.
  ++spinCount;
  // The Skull's coins: every interval of counted spins pays its reward once.
  if (_spinThreshHold > 0 && _artifactReward > 0 && spinCount % _spinThreshHold == 0)
    UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(_artifactReward));
}

void InGameSpinManager::ConsumeFreeSpin() {
  // Call this only while a free spin is left. Going from 2 to 1 keeps the type Free, and going
  // from 1 to 0 makes it Normal and tells the controller false.
  freeSpinCount.Set(freeSpinCount.Value() - 1);
  bool free_left = freeSpinCount.Value() >= 1;
  spinType = free_left ? EInGameSpinType::Free : EInGameSpinType::Normal;
  if (GameModeController* controller = GameManager::Ins().GetGameModeController())
    controller->OnSpinPerformed(free_left);
}

void InGameSpinManager::SpendCoin(const BigNumber& amount) {
  // Counted even when the Fang gives nothing, so the total covers all coins passed in since Init.
  coinSpent = coinSpent + amount;
  if (_fangArtifactValue <= 0 || _coinSpentThreshHold <= 0) return;
  // One step per full interval: with an interval of 100, 250 spent coins make 2 steps.
  int steps = coinSpent.ToInt() / _coinSpentThreshHold;
  // Steps already paid for are skipped, so each one raises the buff once. If 1 step was granted
  // and 3 are reached, the new buff is worth two times the Fang value.
  if (steps <= _currentBuffValue) return;
  auto buff =
      std::make_shared<HeroBuffAttackDamagePercent>(std::make_shared<HeroBuffConditionArtifactFang>(),
                                                    _fangArtifactValue * (steps - _currentBuffValue), true);
  HeroBuffManager::Ins().AddPermaBuff(buff, true);
  _currentBuffValue = steps;
}

int InGameSpinManager::MaxLevel() const {
  const InGameSpinGlobalDataConfig* table = SpinTable();
  // The empty check comes first, so the table is not asked for a top level it has no rows for.
  return table && !table->spinInGameResourceProbabilities.empty() ? table->GetMaxLevelSpin() : 0;
}

void InGameSpinManager::UpgradeSpin(float configValue) {
  // The cast drops the fraction, so 1.9 adds one level.
  spinLevel.Set(spinLevel.Value() + static_cast<int>(configValue));
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioOneShot(EAudioType::InGameSpinLevelUp);
}

void InGameSpinManager::UpgradeToMaxSpinLevel() {
  ErrorReportingService::WatchCrashCandidate("InGameSpinManager.UpgradeToMaxSpinLevel",
                                             "Resolving maximum spin level");
  const InGameSpinGlobalDataConfig* table = SpinTable();
  // Without rows the current level stays as it is.
  if (!table || table->spinInGameResourceProbabilities.empty()) return;
  spinLevel.Set(table->GetMaxLevelSpin());
}

// MaxLevel gives 0 without a table, so level 1 then already counts as the maximum.
bool InGameSpinManager::IsMaxLevelSpin() const { return spinLevel.Value() >= MaxLevel(); }

}  // namespace emberwall
