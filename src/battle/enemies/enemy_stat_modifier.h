// The stat component of an enemy: its stat row, the permanent and timed stat modifiers that spawn rules,
// abilities, statuses, cards and trade-offs put on it, the final stats worked out from row, modifiers and
// the player's artifacts, its hit points and rage, and the two damage formulas that turn a hero's damage
// into hit-point loss.
//
// Final stats combine as (flat + base x (1 + percent / 100)) x (1 + more / 100) over the sums of the Flat,
// Percent and More modifiers of the stat; the artifact factors and floors are in the .cpp. Every hit-point
// calculation refills the enemy to its new maximum.
//
// The row is the table's, shared by every enemy of the id. A summoning ability that overwrites a stat of
// its summon (SetStat) writes into a private copy of the row that lives until the enemy's next spawn, so
// the table and later enemies keep their numbers.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/modifiers/modify_stat_data_list.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/game_resource.h"
#include "config/modify_stat_data.h"
#include "config/table_enums.h"
#include "engine/core/property.h"
#include "foundation/big_number.h"
#include "foundation/time_helper.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class EnemyControllerBase;

class EnemyStatModifier : public CachedBehaviour {
 public:
  static constexpr float MIN_MOVE_SPEED = 0.1f;  // the slowest an enemy walks, as a fraction of its base

  ~EnemyStatModifier() override;

  // ---- Set-up and calculation
  // New hit-point holders, the row (the given one, else ResolveDataConfig), empty modifier lists, the kill
  // reward, rage and the artifact reductions. Computes no final stat.
  virtual void Setup(EnemyControllerBase* enemy, const EnemyBasicStatDataConfig* overrideDataConfig);
  // The row of the owner's id in the enemy stat table; null when it has none.
  virtual const EnemyBasicStatDataConfig* ResolveDataConfig();
  // Range, attack speed, damage, armor, move speed, hit points (refilled), rage regeneration.
  virtual void CalculateFinalStats();
  // The one final stat of the type; types without a final stat do nothing.
  void ReCalculateFinalStats(EStatType type);

  // ---- Modifiers
  // Appends the record (kept, not copied: its owner may change or remove it) and recalculates its stat.
  void AddModifyStat(std::shared_ptr<ModifyStatData> data);
  // Appends every entry, without recalculation (the spawn calculates everything afterwards).
  void AddModifyStat(const emberwall::ModifyStatDataList& list);
  // Nothing when an entry with the same id is there; never recalculates.
  void AddNonStackableModifyStat(std::shared_ptr<ModifyStatData> data);
  // The first permanent entry with the id; never recalculates.
  void RemoveModifyStatData(const std::string& id);
  void RemoveAllModifyStatData();
  // An entry with the same id only has its end moved to now + duration.
  TimedModifyStatData* AddTimedModifyStatData(Guid id, EStatType type, EValueModifyType modify, float value,
                                              float duration);
  TimedModifyStatData* AddTimedModifyStatData(EStatType type, EValueModifyType modify, float value,
                                              float duration);
  // Appends the given entry with its own end.
  TimedModifyStatData* AddTimedModifyStatData(const TimedModifyStatData& data);
  // Removes the entry (by identity) and runs its time-out; recalculates its stat.
  void RemoveTimedModifyStatData(const TimedModifyStatData* data);
  bool HasModifiedStat(EStatType type) const;
  bool HasModifiedStat(EStatType type, EValueModifyType modify) const;
  const emberwall::ModifyStatDataList& ModifyStatDataList() const { return modifyStatDataList; }
  const std::vector<std::unique_ptr<TimedModifyStatData>>& TimedModifyStatDataList() const {
    return timedModifyStatDataList;
  }

  // ---- Reads
  const EnemyBasicStatDataConfig* DataConfig() const { return dataConfig; }
  // The row's enemy type (Type() is the described class's).
  EnemyType GetEnemyType() const { return dataConfig ? dataConfig->type : EnemyType::None; }
  bool IsType(EnemyType type) const { return GetEnemyType() == type; }
  EEnemyAnatomy Anatomy() const { return dataConfig ? dataConfig->anatomy : EEnemyAnatomy::None; }
  // Bits of EEnemyStatus.
  int ImmuneStatuses() const { return dataConfig ? dataConfig->ImmuneStatuses() : 0; }
  float Dmg() const { return finalDamage; }
  float AttackRange() const { return finalAtkRange; }
  float FinalAtkSpeed() const { return finalAtkSpeed; }
  float MoveSpeed() const { return finalMoveSpd; }
  float FinalArmor() const { return finalArmor; }
  int FinalRageRegen() const { return finalRageRegen; }
  float FinalCriticalChance() const { return finalCriticalChance; }
  float FinalCriticalDamageMul() const { return finalCriticalDamageMul; }
  BigNumber MaxHp() const { return finalHp ? finalHp->Value() : BigNumber(); }
  BigNumber GetCurrentHp() const { return currentHp ? currentHp->Value() : BigNumber(); }
  // The holders are made anew at each set-up: subscribe after it.
  ember::Property<BigNumber>* CurrentHp() const { return currentHp.get(); }
  ember::Property<BigNumber>* FinalHp() const { return finalHp.get(); }
  const InGameResource& GetSlainResource() const { return inGameResource; }
  std::pair<float, bool> GetFinalDamage() const { return {finalDamage, false}; }
  bool IsCritical() const { return false; }
  bool RollCritical(bool canCritical) const { return false; }
  // current / maximum <= percentage / 100 (at or below).
  bool IsHpBelowPercentage(float percentage) const;

  // ---- Writes
  void SetCurrentHp(BigNumber value);
  // Capped at the maximum.
  void RestoreHp(BigNumber value);
  // Until the next range calculation.
  void SetAttackRange(float value) { finalAtkRange = value; }
  // Overwrites base and final of Damage, Hp, MoveSpeed or Armor, and the row's own field, in the enemy's
  // private copy of the row; a new speed reaches the move component at once.
  void SetStat(EStatType type, BigNumber value);

  // ---- Rage
  int MaxRage() const { return rage; }
  bool HasRage() const { return rage != 0; }
  void RegenRage();
  bool CanActivateUltimate() const { return currentRage && currentRage->Value() >= rage; }
  void ConsumeRage();
  ember::Property<int>* CurrentRage() const { return currentRage.get(); }

  // ---- Damage intake
  // Ordinary enemies: armor factor 100 / (armor + 100) and the element multiplier of the row's type.
  std::pair<BigNumber, EElementRelation> ApplyDamage(const BigNumber& damage, ElementType element);
  // Bosses and golems: 100 / (armor + 100) for armor >= 0, else 2 - 100 / (100 - armor).
  BigNumber ApplyDamage(const BigNumber& damage);

  EnemyControllerBase* Owner() const { return owner; }

 protected:
  void Update() override;
  // (percent, flat, more) of one stat over both lists.
  void ApplyModifyStat(EStatType type, float& percent, float& flat, float& more) const;
  void CalculateDamage();
  void CalculateAtkRange();
  void CalculateAtkSpeed();
  void CalculateArmor();
  void CalculateMoveSpeed();
  void CalculateHp();
  void CalculateRageRegen();
  // The row that SetStat may write: a copy of the table's, made on first use in this life.
  EnemyBasicStatDataConfig& OwnRow();

  EnemyControllerBase* owner = nullptr;  // the component on the same node's enemy; outlives nothing
  const EnemyBasicStatDataConfig* dataConfig = nullptr;
  emberwall::ModifyStatDataList modifyStatDataList;
  std::vector<std::unique_ptr<TimedModifyStatData>> timedModifyStatDataList;

  float baseDamage = 0, baseDamagePercent = 0, baseDamageFlat = 0, baseDamageMore = 0, finalDamage = 0;
  float baseAtkRange = 0, baseAtkRangePercent = 0, baseAtkRangeFlat = 0, baseAtkRangeMore = 0,
        finalAtkRange = 0;
  float baseAtkSpd = 0, baseAtkSpeedPercent = 0, baseAtkSpeedFlat = 0, baseAtkSpeedMore = 0,
        finalAtkSpeed = 0;
  // Enemies never hit critically: these stay 0.
  float baseCriticalChance = 0, baseCriticalPercent = 0, baseCriticalFlat = 0, finalCriticalChance = 0;
  float baseCriticalDamageMul = 0, baseCriticalDamageMulPercent = 0, baseCriticalDamageMulFlat = 0,
        finalCriticalDamageMul = 0;
  BigNumber baseHp;
  float baseHpPercent = 0, baseHpFlat = 0, baseHpMore = 0;
  std::unique_ptr<ember::Property<BigNumber>> currentHp;
  std::unique_ptr<ember::Property<BigNumber>> finalHp;
  float baseMoveSpd = 0, baseMoveSpdPercent = 0, baseMoveSpdFlat = 0, baseMoveSpdMore = 0, finalMoveSpd = 0;
  int baseArmor = 0;
  float baseArmorPercent = 0, baseAmorFlat = 0, baseArmorMore = 0, finalArmor = 0;
  int rage = 0;
  int baseRageRegen = 0;
  float baseRageRegenPercent = 0, baseRageRegenFlat = 0, baseRageRegenMore = 0;
  int finalRageRegen = 0;
  std::unique_ptr<ember::Property<int>> currentRage;
  InGameResource inGameResource;
  float _decreaseDamageByArtifact = 0;     // Cloak, percent
  float _decreaseHpByArtifact = 0;         // Statue, percent
  float _decreaseMoveSpeedByArtifact = 0;  // Ball, percent

 private:
  std::unique_ptr<EnemyBasicStatDataConfig> own_row_;  // set by SetStat until the next spawn

  DESCRIBE(EnemyStatModifier, CachedBehaviour)
};

}  // namespace emberwall
