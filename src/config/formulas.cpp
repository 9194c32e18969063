#include "config/formulas.h"

#include <algorithm>
#include <cmath>

namespace emberwall {

int Formula::GetChapterFromSub(int chapter, int subChapter) {
  if (chapter < 1) return 0;
  return (chapter - 1) * 3 + subChapter;
}

int Formula::GetCurrentPowerUpChapter() {
  return CurrentPowerUpChapter::IsProvided() ? CurrentPowerUpChapter::Call() : 1;
}

double Formula::GetCampaignEnemyHpScaleByWave(float hpRatio, float waveId) {
  float w = waveId - 1.0f;
  if (w == 0.0f) return 0;
  if (w == 1.0f) return hpRatio;
  return (std::pow(1.0 + static_cast<double>(hpRatio) / 100.0, static_cast<double>(w)) - 1.0) * 100.0;
}

namespace {

// (1 + r / (a x c + 1))^c: growth whose rate falls as c rises.
double DampedGrowth(int c, float aChapter, float rChapter) {
  double rate = static_cast<double>(rChapter) / (static_cast<double>(aChapter) * c + 1.0);
  return std::pow(1.0 + rate, c);
}

}  // namespace

double Formula::GetCampaignEnemyHpScaleByWave(float hpBase, int chapterId, int waveId, float aChapter,
                                              float rChapter, float rWave, float mWave) {
  int c = std::max(chapterId, 1) - 1;
  int w = std::max(waveId, 0);
  double a = DampedGrowth(c, aChapter, rChapter);
  double b = std::pow(1.0 + static_cast<double>(rWave), w - 1);
  double m = std::pow(static_cast<double>(mWave), w / 5);
  return (a * b * m - 1.0) * 100.0;
}

double Formula::GetEnemyHpScaleByStage(float hpBase, int stageId, float aChapter, float rChapter) {
  int c = std::max(stageId, 1) - 1;
  return (DampedGrowth(c, aChapter, rChapter) - 1.0) * 100.0;
}

float Formula::GetCampaignEnemyDamageScaleByWave(float damageRatio) {
  return damageRatio <= 0 ? 0.0f : damageRatio * 100.0f;
}

int Formula::GetNormalCampaignWaveGoldReward(int slain, int bosses) {
  return static_cast<int>(std::ceil(static_cast<float>(slain) * 3.5f)) + 100 * bosses;
}

int Formula::GetNormalCampaignWaveScrollReward(int slain, int bosses) {
  return static_cast<int>(static_cast<float>(slain) * 0.25f) + 2 * bosses;
}

int Formula::GetNormalCampaignWaveExpReward(int slain, int bosses) {
  return static_cast<int>(static_cast<float>(slain) * 0.15f) + bosses;
}

int Formula::GetNormalPotion(int slain, int bosses) { return static_cast<int>(slain * 0.8) + 5 * bosses; }

namespace {

// The tower's growth a floor, the same on every floor. A board grows through a climb far faster than this
// (it overkills floors of many times its first floor's hit points), so the climbs end where blows get through
// a board that has not caught up yet, on the early and middle floors that the legion's levelled heroes carry:
// there a stronger legion shows as floors, and a steady rate keeps a lucky climb within a sitting.
constexpr double kTowerGrowthPerFloor = 0.20;

// A boss leads a boss floor in a body some three times a mini-boss's (the treant's 3,000 hit points to the
// warchief's 900, the wyrm's 5,200 to the fire giant's 1,400): in the tower it brings this share of its own
// hit points, so that it weighs what a mini-boss does on the same floor.
constexpr double kTowerBossWeight = 0.27;

}  // namespace

double Formula::GetInfinityTowerEnemyNormalHpScaleByFloor(int floor) {
  const double scale = std::pow(1 + kTowerGrowthPerFloor, std::max(floor, 1) - 1);
  // Kept within what a float holds, as the spawner hands it on as one.
  return std::min((scale - 1.0) * 100.0, 1e30);
}

double Formula::GetInfinityTowerEnemyEliteHpScaleByFloor(int floor) {
  return GetInfinityTowerEnemyNormalHpScaleByFloor(floor) * 1.15;
}

double Formula::GetInfinityTowerEnemyBossHpScaleByFloor(int floor) {
  return GetInfinityTowerEnemyNormalHpScaleByFloor(floor) * 1.3;
}

double Formula::GetInfinityTowerBossKindHpScaleByFloor(int floor) {
  const double grown = 1 + GetInfinityTowerEnemyBossHpScaleByFloor(floor) / 100;
  return std::min((kTowerBossWeight * grown - 1.0) * 100.0, 1e30);
}

double Formula::GetInfinityTowerEnemyHpScaleByFloor(int floor, int enemyType) {
  switch (static_cast<EnemyType>(enemyType)) {
    case EnemyType::Elite:
    case EnemyType::MiniBoss: return GetInfinityTowerEnemyEliteHpScaleByFloor(floor);
    case EnemyType::Boss: return GetInfinityTowerBossKindHpScaleByFloor(floor);
    case EnemyType::BossWorld: return GetInfinityTowerEnemyBossHpScaleByFloor(floor);
    default: return GetInfinityTowerEnemyNormalHpScaleByFloor(floor);
  }
}

EnemyType Formula::GetEnemyFloorType(int floor) {
  int r = floor % 10;
  if (r == 0) return EnemyType::Boss;
  if (r == 4 || r == 8) return EnemyType::Elite;
  return EnemyType::Normal;
}

BigNumber Formula::GetBossHealthReward(int stage, const BigNumber& summonPrice) {
  return BigNumber(summonPrice.ToDouble() * 1.5 - (stage - 1), 0);
}

BigNumber Formula::GetReconChapterIncreaseValueRoundDown(EResourceType type, const BigNumber& amount,
                                                         int clearedSubChapters, float increaseValue,
                                                         float privilegeBonusPercent) {
  BigNumber growth = amount * BigNumber(static_cast<double>(clearedSubChapters) * increaseValue);
  BigNumber total = amount + growth.FloorToInt();
  bool privileged = type == EResourceType::Gold || type == EResourceType::Exp;
  if (privileged && privilegeBonusPercent > 0) {
    total = total + (total * BigNumber(static_cast<double>(privilegeBonusPercent) / 100.0)).FloorToInt();
  }
  return total;
}

}  // namespace emberwall
