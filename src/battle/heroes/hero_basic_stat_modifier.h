// A hero's numbers in a run. It turns the hero's stat row, its level, the run's artifacts, the run's hero
// buffs and the stat modifiers that abilities and run rules attach into final stats (damage, attack range,
// attack speed, critical chance and multiplier, move speed, mana regeneration, cooldown reduction, mana
// cost); it holds the hero's mana, rolls criticals for the deliveries and names the sell price.
//
// Units: ranges in world units, speeds in attacks per second, chances and reductions in percent, the
// critical multiplier as a factor (1.5 for a row figure of 150), mana in whole points. Percent and Flat sums
// act on the base and the More sum multiplies the result; every change recalculates only its own stat.
//
// Only Legend and Mythic heroes have mana; every mana operation does nothing for the others.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/modify_stat_data.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "foundation/time_helper.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class HeroBase;
class HeroBuffBase;
class ImageProgress;
class InGameResource;
struct HeroBasicStatDataConfig;

class HeroBasicStatModifier : public CachedBehaviour {
 public:
  // The largest ability cooldown reduction and mana cost reduction, as a fraction.
  static constexpr float kMaxReduction = 0.8f;
  // Two values closer than this are the same amount (removal by value).
  static constexpr float kValueTolerance = 0.0001f;
  // The relative float error the damage factors carry, dropped before the damage is rounded up.
  static constexpr float kDamageNoise = 1e-6f;

  HeroBasicStatModifier();
  ~HeroBasicStatModifier() override;

  // ---- Template fields
  ember::Ref<ember::Node> mpBar;               // optional: the mana bar, shown or hidden as a whole
  ember::Ref<ImageProgress> uiCanvasProgress;  // optional: its fill

  // ---- Set-up and recalculation
  // Once, from the hero's initialisation: artifacts, the run's buffs, the stat pipeline, final stats, mana.
  void Setup(HeroBase* hero, const HeroBasicStatDataConfig* stat);
  // Re-reads the level's attack and recalculates every final stat.
  virtual void CalculateFinalStats();
  void ReCalculateFinalStats(EStatType type);
  float GetFinalCooldown(float baseCooldown) const;
  const InGameResource* GetSellResource() const;
  bool HasMp() const;

  // ---- Permanent modifiers. Add and Remove by amount leave alone the entries that AddOrUpdate owns by id.
  void AddModifyStatData(EStatType statType, EValueModifyType modifyType, float value);
  void RemoveModifyStatData(EStatType statType, EValueModifyType modifyType, float value);
  void AddOrUpdateModifyStatData(const std::string& modifyId, EStatType statType, EValueModifyType modifyType,
                                 float value);
  void RemoveModifyStatDataById(const std::string& modifyId);
  bool HasModifiedStat(EStatType statType, EValueModifyType modifyType) const;
  ModifyStatData* GetModifyStatData(EStatType statType, EValueModifyType modifyType) const;

  // ---- Timed modifiers; `duration` is a length in seconds of game time.
  std::shared_ptr<TimedModifyStatData> AddTimedModifyStatData(EStatType statType, EValueModifyType modifyType,
                                                              float value, float duration);
  std::shared_ptr<TimedModifyStatData> AddTimedModifyStatDataNonStackable(const Guid& modifyId,
                                                                          EStatType statType,
                                                                          EValueModifyType modifyType,
                                                                          float value, float duration);
  // With its time-out callback.
  void RemoveTimedModifyStatData(const std::shared_ptr<TimedModifyStatData>& entry);
  // Without its time-out callback.
  void RemoveTimedModifyStatData(EStatType statType, EValueModifyType modifyType, float value);

  // ---- Hit-counted modifiers
  std::shared_ptr<OnHitModifyStatData> AddOnHitModifyStatData(const Guid& modifyId, EStatType statType,
                                                              EValueModifyType modifyType, int maxHitCount,
                                                              int mpOnHit, std::function<void()> extraOnHit,
                                                              float value, std::function<void()> onExpired);
  void RemoveOnHitModifyStatData(const Guid& modifyId);
  // One normal attack fired.
  void ModifyOnHitStats();

  // ---- Mana
  void RegenMp();
  void AddMp(int amount);
  void AddPercentageMp(float percentage);
  void ConsumeMp();
  virtual void RestoreMp() {}
  bool CanActivateUltimate() const;
  void SetActiveMpBar(bool active);
  int CurrentMp() const { return currentMp.Value(); }

  // ---- Damage and criticals
  bool RollCritical(bool canCritical);
  // The stored final damage, multiplied in place on a critical until ResetDamage.
  std::pair<BigNumber, bool> GetFinalDamage(bool canCritical);
  void ResetDamage();
  void SetForceCriticalNextHit(bool force) { _forceCriticalNextHit = force; }
  bool ForceCriticalNextHit() const { return _forceCriticalNextHit; }

  // ---- Buffs
  void OnBuffChanged(HeroBuffBase* buff);

  // ---- Read-only views
  HeroBase* Owner() const;
  const HeroBasicStatDataConfig* DataConfig() const { return dataConfig; }
  const std::string& Id() const;
  HeroTier Tier() const;
  int OriginalType() const;
  ElementType GetElementType() const;
  BigNumber BaseDamage() const { return baseDamage.Value(); }
  BigNumber FinalDamage() const { return finalDamage.Value(); }
  float AttackRange() const { return finalAtkRange; }
  float FinalAtkSpeed() const { return finalAtkSpeed; }
  float Cd() const { return 1 / finalAtkSpeed; }
  float MoveSpeed() const { return finalMoveSpeed; }
  float FinalCooldownReduction() const { return finalCooldownReduction; }
  float FinalCriticalChance() const { return finalCriticalChance; }
  float FinalCriticalDamageMul() const { return finalCriticalDamageMul; }
  int FinalMpRegen() const { return finalMpRegen; }
  int FinalMp() const { return mp; }
  void SetFinalMp(int value) { mp = value; }
  int FinalMpCost() const { return finalMpCost; }
  void SetFinalMpCost(int value) { finalMpCost = value; }
  float SkillCooldownRefundPercent() const { return skillCooldownRefundPercent; }
  void SetSkillCooldownRefundPercent(float value) { skillCooldownRefundPercent = value; }
  const std::vector<std::shared_ptr<ModifyStatData>>& GetModifyStatDataList() const {
    return modifyStatDataList;
  }
  const std::vector<std::shared_ptr<TimedModifyStatData>>& GetTimedModifyStatDataList() const {
    return timedModifyStatDataList;
  }
  const std::vector<std::shared_ptr<OnHitModifyStatData>>& GetOnHitModifyStatDataList() const {
    return onHitModifyStatDataList;
  }

  // The reactive values, for bars and texts.
  ember::Property<BigNumber> cachedBaseDamage;
  ember::Property<BigNumber> baseDamage;
  ember::Property<BigNumber> finalDamage;
  ember::Property<int> currentMp;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;
  void OnDestroy() override;

  // Percent, Flat and More sums of one stat over the three lists.
  struct Sums {
    float percent = 0, flat = 0, more = 0;
  };
  Sums SumModifiers(EStatType type) const;
  void CalculateDamage();
  void CalculateAttackRange();
  void CalculateAttackSpeed();
  void CalculateCriticalChance();
  void CalculateCriticalDamageMul();
  void CalculateMoveSpeed();
  void CalculateMpRegen();
  void CalculateCooldownReduction();
  void CalculateMpCost();
  void RefreshMpBar();
  void TickArtifactMana();
  void RemoveDueTimed(float now);

  ember::Ref<HeroBase> owner;
  const HeroBasicStatDataConfig* dataConfig = nullptr;
  std::vector<std::shared_ptr<ModifyStatData>> modifyStatDataList;
  std::vector<std::shared_ptr<TimedModifyStatData>> timedModifyStatDataList;
  std::vector<std::shared_ptr<OnHitModifyStatData>> onHitModifyStatDataList;
  // Entries that AddOrUpdateModifyStatData made: amounts added or removed by stat pass them over.
  std::set<const ModifyStatData*> _entriesOwnedById;

  float baseDamagePercent = 0, baseDamageFlat = 0, baseDamageMore = 0;
  float baseAtkRange = 0, baseAtkRangePercent = 0, baseAtkRangeFlat = 0, baseAtkRangeMore = 0,
        finalAtkRange = 0;
  float cd = 1, baseAtkSpeedPercent = 0, baseAtkSpeedFlat = 0, baseAtkSpeedMore = 0, finalAtkSpeed = 1;
  float baseCriticalChance = 0, baseCriticalPercent = 0, baseCriticalFlat = 0, baseCriticalMore = 0,
        finalCriticalChance = 0;
  float baseCriticalDamageMul = 0, baseCriticalDamageMulPercent = 0, baseCriticalDamageMulFlat = 0,
        baseCriticalDamageMulMore = 0, finalCriticalDamageMul = 1;
  float baseMoveSpeed = 0, baseMoveSpeedPercent = 0, baseMoveSpeedFlat = 0, baseMoveSpeedMore = 0,
        finalMoveSpeed = 0;
  int mp = 0;
  int baseMpRegen = 0;
  float baseMpRegenPercent = 0, baseMpRegenFlat = 0, baseMpRegenMore = 0;
  int finalMpRegen = 0;
  float _increaseBaseDamageByArtifact = 0, _increaseAttackSpeedByArtifact = 0,
        _increaseCriticalChanceByArtifact = 0, _increaseCriticalDamageByArtifact = 0;
  int _regenMpByArtifact = 0;
  float _regenMpByArtifactRate = 0;  // seconds between Pot ticks
  double _lastPotTick = 0;           // how many whole Pot intervals of game time had passed at the last grant
  float baseCooldownReductionPercent = 0, baseCooldownReductionMore = 0, finalCooldownReduction = 0;
  float baseMaxMpReductionPercent = 0, baseMaxMpReductionMore = 0;
  int finalMpCost = 1;
  float skillCooldownRefundPercent = 0;
  bool _forceCriticalNextHit = false;
  std::shared_ptr<int> buff_listener_;  // the buff-changed subscription lives as long as this

  DESCRIBE(HeroBasicStatModifier, CachedBehaviour)
};

}  // namespace emberwall
