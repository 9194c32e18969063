// The infinity tower: endless floors, each a wave set drawn from one of three pools (normal, elite and boss
// floors), and between floors a choice of trade-off cards, each a benefit paid for with a drawback for the
// rest of the run. The table also holds the blood tickets a play costs, the kinds of the end rewards and
// the number of refreshes of the offered cards.
//
// A trade-off row carries its parameters as records of the kinds below, each stored with its class; a rule
// takes the first record of the class it needs.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/modify_stat_data.h"
#include "config/shared_enums.h"
#include "config/sub_chapter_wave_data_config.h"
#include "config/table_enums.h"
#include "engine/core/math.h"
#include "foundation/game_enums.h"

namespace emberwall {

EMBER_ENUM(EInfinityTowerTradeoffType, None = 0, FireSacrificialCrit = 1, FireMercilessExecution = 2,
           FireHordeProvocation = 3, FireGreedyFlame = 4, FireDoomsdayBargain = 5, FireRecklessFury = 6,
           FireEscalatingWar = 7, FireDilutedExplosion = 8, FireBossHunter = 9, FireMutualFrenzy = 10,
           IceNumbingCold = 50, IceDeepFreezeShell = 51, IceBlizzardZone = 52, IceRepellingGlacier = 53,
           IceFlashFreeze = 54, IceColdFocus = 55, IceFrozenShieldTheft = 56, IceBossLockdown = 57,
           IceThinIceSpread = 58, IceFortifiedWall = 59, PoisonSlowActingVenom = 100,
           PoisonAdrenalineToxin = 101, PoisonLatentDecay = 102, PoisonToxicBounty = 103,
           PoisonCreepingRot = 104, PoisonFrenziedToxin = 105, PoisonContagionTransfer = 106,
           PoisonCriticalThreshold = 107, PoisonMortalAffliction = 108, PoisonVolatileDecay = 109,
           ThunderExtendedChain = 200, ThunderAftershockMomentum = 201, ThunderResonantFlow = 202,
           ThunderConductionPriority = 203, ThunderSiegeDischarge = 204, ThunderRicochetStrike = 205,
           ThunderRepulsiveSurge = 206, ThunderPlunderStorm = 207, ThunderTyrantBreaker = 208,
           ThunderOverloadCapacitor = 209, NeutralDelayedRecovery = 300, NeutralDesperationExchange = 301,
           NeutralBloodMoney = 302, NeutralFortressTribute = 303, NeutralMythicInflation = 304,
           NeutralVolatileGrowth = 305, NeutralSlotLimit = 306, NeutralCompromisedOverlord = 307,
           NeutralReinforcedSiege = 308, NeutralSalvageProtocol = 309, NeutralManaSubsidy = 310,
           NeutralSacrificialCommerce = 311)

// The base of a trade-off's parameter records. A description passes through unchanged.
class InfinityTowerTradeoffParams : public ember::Record {
 public:
  virtual std::string FormatDescription(const std::string& description) const { return description; }
  DESCRIBE(InfinityTowerTradeoffParams, void)
};

class FloatValueInfinityTowerTradeoffParam final : public InfinityTowerTradeoffParams {
 public:
  float value = 0;
  DESCRIBE(FloatValueInfinityTowerTradeoffParam, InfinityTowerTradeoffParams, value)
};

class InGameResourceInfinityTowerTradeoffParams final : public InfinityTowerTradeoffParams {
 public:
  InGameResource resource;
  DESCRIBE(InGameResourceInfinityTowerTradeoffParams, InfinityTowerTradeoffParams, resource)
};

class ElementValueInfinityTowerTradeoffParams final : public InfinityTowerTradeoffParams {
 public:
  ElementType elementType = ElementType::None;
  float value = 0;
  DESCRIBE(ElementValueInfinityTowerTradeoffParams, InfinityTowerTradeoffParams, elementType, value)
};

class ElementValueEffectOnEnemyInfinityTowerTradeoffParams final : public InfinityTowerTradeoffParams {
 public:
  ElementType elementType = ElementType::None;
  float value = 0;
  EnemyType enemyType = EnemyType::None;
  DESCRIBE(ElementValueEffectOnEnemyInfinityTowerTradeoffParams, InfinityTowerTradeoffParams, elementType,
           value, enemyType)
};

class ElementHeroStatInfinityTowerTradeoffParam final : public InfinityTowerTradeoffParams {
 public:
  ElementType elementType = ElementType::None;
  ModifyStatData statData;
  DESCRIBE(ElementHeroStatInfinityTowerTradeoffParam, InfinityTowerTradeoffParams, elementType, statData)
};

class HeroStatInfinityTowerTradeoffParam final : public InfinityTowerTradeoffParams {
 public:
  ModifyStatData statData;
  DESCRIBE(HeroStatInfinityTowerTradeoffParam, InfinityTowerTradeoffParams, statData)
};

class EnemyStatInfinityTowerTradeoffParam final : public InfinityTowerTradeoffParams {
 public:
  EnemyType enemyType = EnemyType::None;
  ModifyStatData statData;
  DESCRIBE(EnemyStatInfinityTowerTradeoffParam, InfinityTowerTradeoffParams, enemyType, statData)
};

// The records of single rules; the defaults are those a row may leave out.
class FireSacrificialCritTradeoffDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  ElementType elementType = ElementType::None;
  float hpPercentLosePerCrit = 0;  // a fraction of the wall's maximum
  DESCRIBE(FireSacrificialCritTradeoffDebuffParam, InfinityTowerTradeoffParams, elementType,
           hpPercentLosePerCrit)
};

class FireGreedyFlameTradeoffDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  ElementType elementType = ElementType::None;
  int coinBonus = 0;
  DESCRIBE(FireGreedyFlameTradeoffDebuffParam, InfinityTowerTradeoffParams, elementType, coinBonus)
};

class FireDoomsdayBargainTradeoffBuffParam final : public InfinityTowerTradeoffParams {
 public:
  float timeLimit = 0;  // seconds
  InGameResource resourceReward;
  DESCRIBE(FireDoomsdayBargainTradeoffBuffParam, InfinityTowerTradeoffParams, timeLimit, resourceReward)
};

class FireDoomsdayBargainTradeoffDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  float timeLimit = 0;
  float healthLosePercent = 0;
  DESCRIBE(FireDoomsdayBargainTradeoffDebuffParam, InfinityTowerTradeoffParams, timeLimit, healthLosePercent)
};

class FireEscalatingWarTradeoffDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  EnemyType enemyType = EnemyType::None;
  ElementType elementType = ElementType::None;
  ModifyStatData statData;
  float dmgBonusPercentPerUnit = 0;
  DESCRIBE(FireEscalatingWarTradeoffDebuffParam, InfinityTowerTradeoffParams, enemyType, elementType,
           statData, dmgBonusPercentPerUnit)
};

class FireHordeProvocationTradeoffDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  int waveInterval = 5;
  int summonCount = 1;
  std::string golemId;
  DESCRIBE(FireHordeProvocationTradeoffDebuffParam, InfinityTowerTradeoffParams, waveInterval, summonCount,
           golemId)
};

class IceRepellingGlacierParam final : public InfinityTowerTradeoffParams {
 public:
  float knockBackDistance = 2;
  float knockBackDuration = 0.5f;  // seconds
  float immuneDuration = 2;        // seconds
  DESCRIBE(IceRepellingGlacierParam, InfinityTowerTradeoffParams, knockBackDistance, knockBackDuration,
           immuneDuration)
};

class IceThinIceSpreadParam final : public InfinityTowerTradeoffParams {
 public:
  ember::Vec2 frozenAoeSize{5, 5};
  float slowPercent = 20;
  DESCRIBE(IceThinIceSpreadParam, InfinityTowerTradeoffParams, frozenAoeSize, slowPercent)
};

class PoisonAdrenalineToxinDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  float moveSpeedBonusPercent = 50;
  float duration = 1;  // seconds
  DESCRIBE(PoisonAdrenalineToxinDebuffParam, InfinityTowerTradeoffParams, moveSpeedBonusPercent, duration)
};

class PoisonContagionTransferBuffParam final : public InfinityTowerTradeoffParams {
 public:
  int requiredStacks = 10;
  int transferStacks = 5;
  float transferRadius = 5;
  DESCRIBE(PoisonContagionTransferBuffParam, InfinityTowerTradeoffParams, requiredStacks, transferStacks,
           transferRadius)
};

class PoisonCriticalThresholdTradeoffBuffParam final : public InfinityTowerTradeoffParams {
 public:
  int requiredStack = 20;
  float damageMultiplier = 1.5f;
  DESCRIBE(PoisonCriticalThresholdTradeoffBuffParam, InfinityTowerTradeoffParams, requiredStack,
           damageMultiplier)
};

class NeutralVolatileGrowthTradeoffBuffParam final : public InfinityTowerTradeoffParams {
 public:
  ModifyStatData statData;
  int floorCapping = 0;
  DESCRIBE(NeutralVolatileGrowthTradeoffBuffParam, InfinityTowerTradeoffParams, statData, floorCapping)
};

class NeutralMythicInflationInfinityTowerTradeoffParams final : public InfinityTowerTradeoffParams {
 public:
  HeroTier heroTier = HeroTier::Common;
  InGameResource resource;
  DESCRIBE(NeutralMythicInflationInfinityTowerTradeoffParams, InfinityTowerTradeoffParams, heroTier, resource)
};

class NeutralCompromisedOverlordDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  float regenPercent = 7;
  float cooldown = 6;  // seconds
  DESCRIBE(NeutralCompromisedOverlordDebuffParam, InfinityTowerTradeoffParams, regenPercent, cooldown)
};

class ThunderResonantFlowDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  int minChainTarget = 2;
  int mpPenalty = 1;
  DESCRIBE(ThunderResonantFlowDebuffParam, InfinityTowerTradeoffParams, minChainTarget, mpPenalty)
};

class ThunderConductionPriorityDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  float slowPercent = 50;
  float slowDuration = 1;  // seconds
  DESCRIBE(ThunderConductionPriorityDebuffParam, InfinityTowerTradeoffParams, slowPercent, slowDuration)
};

class ThunderSiegeDischargeDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  float atkSpeedPercent = 100;
  float duration = 2;  // seconds
  DESCRIBE(ThunderSiegeDischargeDebuffParam, InfinityTowerTradeoffParams, atkSpeedPercent, duration)
};

class ThunderRepulsiveSurgeBuffParam final : public InfinityTowerTradeoffParams {
 public:
  float knockBackDistance = 1.5f;
  float knockBackDuration = 0.3f;  // seconds
  DESCRIBE(ThunderRepulsiveSurgeBuffParam, InfinityTowerTradeoffParams, knockBackDistance, knockBackDuration)
};

class ThunderRepulsiveSurgeDebuffParam final : public InfinityTowerTradeoffParams {
 public:
  float moveSpeedBonusPercent = 50;
  float moveSpeedDuration = 2;  // seconds
  DESCRIBE(ThunderRepulsiveSurgeDebuffParam, InfinityTowerTradeoffParams, moveSpeedBonusPercent,
           moveSpeedDuration)
};

struct InfinityTowerTradeoffDataConfig {
  std::string id;  // key of its texts
  std::string sprIcon;
  EInfinityTowerCardType cardType = EInfinityTowerCardType::None;
  EInfinityTowerTradeoffType tradeoffType = EInfinityTowerTradeoffType::None;
  std::vector<std::shared_ptr<InfinityTowerTradeoffParams>> buffParams;
  std::vector<std::shared_ptr<InfinityTowerTradeoffParams>> debuffParams;

  // "TowerBuffDescription" and "TowerDebuffDescription" by `id`; empty when missing.
  std::string GetBuffDescription() const;
  std::string GetDebuffDescription() const;

  DESCRIBE(InfinityTowerTradeoffDataConfig, void, id, sprIcon, cardType, tradeoffType, buffParams,
           debuffParams)
};

class InfinityTowerGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "InfinityTowerGlobalDataConfig"; }

  // Floor n is a boss floor when n is a multiple of 10, elite when n mod 10 is 4 or 8, else normal.
  static EnemyType GetFloorType(int floor);

  const InfinityTowerTradeoffDataConfig* GetTradeoffConfig(EInfinityTowerTradeoffType tradeoff_type) const;
  // Also finds a row whose id is empty.
  const InfinityTowerTradeoffDataConfig* GetTradeOffById(const std::string& id) const;
  // Never finds a row whose id is empty.
  const InfinityTowerTradeoffDataConfig* GetTradeoffDataConfig(const std::string& id) const;
  std::pair<std::string, std::string> GetBackground() const { return {goBg, subGoBg}; }
  // A uniform draw from the floor type's pool (the same wave set may come again); null for another type
  // or an empty pool.
  const SubChapterWaveDataConfig* GetSubChapterWaveDataConfig(EnemyType enemy_type) const;
  // Normal: the normal wave set at `index` (null outside the pool). Elite and Boss draw as above.
  const SubChapterWaveDataConfig* GetSubChapterWaveDataConfig(EnemyType enemy_type, int index) const;

  std::vector<SubChapterWaveDataConfig> normalFloorDataConfigs;
  std::vector<SubChapterWaveDataConfig> eliteFloorDataConfigs;
  std::vector<SubChapterWaveDataConfig> bossFloorDataConfigs;
  std::vector<InfinityTowerTradeoffDataConfig> tradeoffDataConfigs;
  std::vector<EResourceType> resourceRewards;  // amounts come from the balance formulas
  int refreshTradeoff = 0;                     // refreshes of the offered cards a run
  BigNumber playRequire;                       // blood tickets a play costs
  std::string goBg;
  std::string subGoBg;

  DESCRIBE(InfinityTowerGlobalDataConfig, void, normalFloorDataConfigs, eliteFloorDataConfigs,
           bossFloorDataConfigs, tradeoffDataConfigs, resourceRewards, refreshTradeoff, playRequire, goBg,
           subGoBg)
};

}  // namespace emberwall
