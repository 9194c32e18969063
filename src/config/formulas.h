// The game's balance formulas, fixed in code rather than tables: enemy hit-point growth by wave, chapter and
// stage, a run's end rewards from its kills, the dungeon gates' rewards, the kind of an infinity-tower floor,
// the linear number of a campaign sub-chapter, recon's growth with campaign progress, a common hero's sell
// price and the coins of a boss's health reward.
//
// N is the enemies slain (normal, elite and golem), B the bosses slain. Scales are the percent added to the
// base value (0 unchanged, 100 doubled). The 3.5, 0.25 and 0.15 products are single precision, as balanced.
#pragma once

#include "config/shared_enums.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "foundation/provided.h"

namespace emberwall {

// The run provides the level being played's stage for GetCurrentPowerUpChapter.
struct CurrentPowerUpChapterTag;
using CurrentPowerUpChapter = Provided<CurrentPowerUpChapterTag, int>;

class Formula {
 public:
  // 0 for chapter 0 (the tutorials); three sub-chapters to a chapter.
  static int GetChapterFromSub(int chapter, int subChapter);

  // The linear sub-chapter number of the level being played, which the chapter term of enemy growth uses:
  // the campaign's (and crown missions') stage, 0 in the tutorials; the blood path's chosen stage, 1 when
  // its table lacks it; 1 outside these levels.
  static int GetCurrentPowerUpChapter();

  // Compound growth of `hpRatio` percent per wave after the first.
  static double GetCampaignEnemyHpScaleByWave(float hpRatio, float waveId);
  // Chapter growth damped by `aChapter`, per-wave growth `rWave` and a step `mWave` every fifth wave (1 for
  // no step). `hpBase` does not enter the result.
  static double GetCampaignEnemyHpScaleByWave(float hpBase, int chapterId, int waveId, float aChapter,
                                              float rChapter, float rWave, float mWave);
  // The dungeon gates' raid bosses, by gate stage.
  static double GetEnemyHpScaleByStage(float hpBase, int stageId, float aChapter, float rChapter);
  static float GetCampaignEnemyDamageScaleByWave(float damageRatio);
  // The tower's enemies gain hit points floor by floor, compounded: 20 % a floor (0 on floor 1, +416 % on
  // floor 10, +3734 % on floor 21); elites and bosses gain a larger share of it. A boss of the Boss kind
  // comes at a share of its own hit points besides, so that it weighs about what a mini-boss does (-73 % on
  // floor 1, +73 % on floor 10); a world boss keeps them whole.
  static double GetInfinityTowerEnemyHpScaleByFloor(int floor, int enemyType);
  static double GetInfinityTowerEnemyNormalHpScaleByFloor(int floor);
  static double GetInfinityTowerEnemyEliteHpScaleByFloor(int floor);
  static double GetInfinityTowerEnemyBossHpScaleByFloor(int floor);
  static double GetInfinityTowerBossKindHpScaleByFloor(int floor);

  static int GetNormalCampaignWaveGoldReward(int slain, int bosses);
  static int GetNormalCampaignWaveScrollReward(int slain, int bosses);
  static int GetNormalCampaignWaveExpReward(int slain, int bosses);
  static int GetNormalCampaignCompassReward(int bosses) { return bosses; }
  static int GetNormalPotion(int slain, int bosses);
  static int GetNormalBigPotion(int bosses) { return 5 * bosses; }

  static int GetGoldenDwarfGoldReward(int gateId) { return 2500 * gateId + 7500; }
  static float GetSpellCasterReward(int gateId) { return 175.0f * static_cast<float>(gateId) + 525.0f; }

  // Every tenth floor a boss, floors ending in 4 or 8 elite, the rest normal.
  static EnemyType GetEnemyFloorType(int floor);
  static int GetInfinityTowerGoldReward(int slain, int bosses) { return 2 * slain + 10 * bosses; }
  static int GetInfinityTowerScrollReward(int slain, int bosses) {
    return GetNormalCampaignWaveScrollReward(slain, bosses);
  }
  static int GetInfinityTowerExpReward(int slain, int bosses) {
    return GetNormalCampaignWaveExpReward(slain, bosses);
  }
  static int GetInfinityTowerGemReward(int slain, int bosses) {
    return GetNormalCampaignWaveExpReward(slain, bosses);
  }
  static int GetInfinityTowerKeyGachaReward(int slain, int bosses) {
    return GetNormalCampaignWaveExpReward(slain, bosses);
  }

  static int GetCommonHeroSellPriceBySpinValue(int spinValue) { return spinValue / 5; }
  // The running level's paid-spin price x 1.5 - (stage - 1). Keep the raid's health-bar count at most 1.5 x
  // the base price, or late stages pay less than nothing.
  static BigNumber GetBossHealthReward(int stage, const BigNumber& summonPrice);
  // A recon amount grown by campaign progress: amount + floor(amount x clearedSubChapters x increaseValue),
  // then for Gold and Exp the privilege's bonus percent on top, rounded down.
  static BigNumber GetReconChapterIncreaseValueRoundDown(EResourceType type, const BigNumber& amount,
                                                         int clearedSubChapters, float increaseValue,
                                                         float privilegeBonusPercent);
};

}  // namespace emberwall
