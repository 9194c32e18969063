/*
 * Turns a hero's stat row, level, artifacts, buffs and modifiers into final combat values, and
 * keeps its mana. Modifiers sit in three lists (permanent, timed and hit-counted) that
 * SumModifiers merges by kind, and each Calculate method rebuilds one stat from its base, so
 * nothing drifts as entries come and go. Whoever changes a list must then recalculate the stat
 * concerned, as the add and remove methods do. Setup must run before the values mean anything;
 * afterwards Update expires timed entries and pays the artifact's mana, while hits drive the
 * counted ones.
 */
#include "battle/heroes/hero_basic_stat_modifier.h"

#include <algorithm>
#include <cmath>

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_buff_base.h"
#include "battle/modifiers/hero_stat_modifier_pipeline.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/in_game_artifact_manager.h"
#include "config/game_resource.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "foundation/random_draw.h"
#include "presentation/ui_custom_text.h"  // completes the texts that CachedBehaviour describes
#include "presentation/widgets/image_progress.h"

namespace emberwall {

namespace {

// A float-to-int conversion that saturates instead of overflowing.
int TruncateToInt(float value) {
  // NaN fails both comparisons and becomes 0; the infinities go to the matching end of the int
  // range.
  if (!std::isfinite(value)) return value > 0 ? INT32_MAX : (value < 0 ? INT32_MIN : 0);
  // The nearest float to INT32_MAX is 2147483648, so this test catches every value too large for
  // an int. Casting such a value would be undefined behaviour.
  if (value >= 2147483647.f) return INT32_MAX;
  if (value <= -2147483648.f) return INT32_MIN;
  return static_cast<int>(value);
}

bool SameAmount(float a, float b) { return std::abs(a - b) < HeroBasicStatModifier::kValueTolerance; }

// x = 1 - (1 - P / 100) x (1 - M / 100): Percent and More combine multiplicatively.
float CombinedReduction(float percent, float more) { return 1 - (1 - percent / 100) * (1 - more / 100); }

}  // namespace

HeroBasicStatModifier::HeroBasicStatModifier() = default;
HeroBasicStatModifier::~HeroBasicStatModifier() = default;

void HeroBasicStatModifier::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&HeroBasicStatModifier::mpBar>("mpBar", true));
  info.fields.push_back(MakeField<&HeroBasicStatModifier::uiCanvasProgress>("uiCanvasProgress", true));
}

HeroBase* HeroBasicStatModifier::Owner() const { return owner.Get(); }

// Returns a reference, so the fallback has to be a static string that outlives the call.
const std::string& HeroBasicStatModifier::Id() const {
  static const std::string kNone;
  return dataConfig ? dataConfig->id : kNone;
}
HeroTier HeroBasicStatModifier::Tier() const { return dataConfig ? dataConfig->tier : HeroTier::Common; }
int HeroBasicStatModifier::OriginalType() const {
  return dataConfig ? static_cast<int>(dataConfig->origin) : 0;
}
ElementType HeroBasicStatModifier::GetElementType() const {
  return dataConfig ? dataConfig->element : ElementType::None;
}
const InGameResource* HeroBasicStatModifier::GetSellResource() const {
  return dataConfig ? &dataConfig->sellResource : nullptr;
}
// Only Legend and Mythic heroes have mana. The mana methods below test this first and do nothing
// for other tiers.
bool HeroBasicStatModifier::HasMp() const {
  const HeroTier tier = Tier();
  return dataConfig && (tier == HeroTier::Legend || tier == HeroTier::Mythic);
}

// ---- Set-up

void HeroBasicStatModifier::Setup(HeroBase* hero, const HeroBasicStatDataConfig* stat) {
  owner = hero;
  dataConfig = stat;
  cachedBaseDamage.Set(BigNumber());
  baseDamage.Set(BigNumber());
  finalDamage.Set(BigNumber());

  const InGameArtifactManager& artifacts = InGameArtifactManager::Ins();
  // Artifact bonuses are read once here and kept, so the Calculate methods go on using these
  // amounts until the next Setup.
  auto owned = [&](EArtifactType type) { return artifacts.GetArtifactOwnedValue(type).ToFloat(); };
  _increaseBaseDamageByArtifact = owned(EArtifactType::Dagger);
  _increaseAttackSpeedByArtifact = owned(EArtifactType::Dart);
  _increaseCriticalChanceByArtifact = owned(EArtifactType::Stone);
  _increaseCriticalDamageByArtifact = owned(EArtifactType::Sword);
  if (HasMp()) {
    _regenMpByArtifact = static_cast<int>(RoundHalfEven(owned(EArtifactType::Pot)));
    _regenMpByArtifactRate = artifacts.GetArtifactAdditionValue(EArtifactType::Pot);
    // Starts counting at the current interval so that time already played is not paid: at time 47
    // with a rate of 10 this stores 4, and the first payment comes at 50.
    _lastPotTick = _regenMpByArtifactRate > 0 ? std::floor(Time().time / _regenMpByArtifactRate) : 0;
  }

  // The subscription below is tied to this token. A new Setup replaces it, which releases the
  // previous one.
  buff_listener_ = std::make_shared<int>(0);
  // The callback holds a Ref instead of a raw this and checks it, so a buff change after this
  // component is gone does nothing.
  ember::Ref<HeroBasicStatModifier> self(this);
  HeroBuffBase::OnBuffChanged().Add(ember::Lifetime(buff_listener_), [self](HeroBuffBase* buff) {
    if (HeroBasicStatModifier* stats = self.Get()) stats->OnBuffChanged(buff);
  });
  if (hero) {
    // The listener hears only later changes, so buffs already active must be applied by hand to a
    // hero that joins mid-run.
    for (HeroBuffBase* buff : HeroBuffManager::Ins().ActiveBuffs()) {
      if (buff) buff->ApplyBuff(*hero);
    }
  }

  if (hero) {
    ModifyStatDataList added;
    HeroStatModifierPipeline::PreModify(*hero, added);
    for (auto& entry : added) {
      // Null entries are dropped because SumModifiers dereferences every element. Pushing straight
      // into the list skips the recalculation per entry; the full one below covers them all.
      if (entry) modifyStatDataList.push_back(std::move(entry));
    }
  }
  CalculateFinalStats();
  if (HasMp()) {
    mp = stat ? stat->mp : 0;
    currentMp.Set(0);
    RefreshMpBar();
  }
  // Runs last so that it works on finished values; PreModify above feeds entries in before they
  // are computed.
  if (hero) HeroStatModifierPipeline::PostModify(*hero, *this);
}

void HeroBasicStatModifier::OnBuffChanged(HeroBuffBase* buff) {
  // Every announced change is applied to this owner without filtering here, so it rests with the
  // buff whether the hero is concerned.
  if (buff && owner) buff->ApplyBuff(*owner);
}

// Lets go of the token that the buff subscription was tied to.
void HeroBasicStatModifier::OnDestroy() { buff_listener_.reset(); }

// ---- Recalculation

HeroBasicStatModifier::Sums HeroBasicStatModifier::SumModifiers(EStatType type) const {
  // Amounts of one kind add up before they are used: Percent entries of 10 and 20 give 30, a
  // factor of 1.3 and not 1.1 x 1.2 = 1.32. The same holds for More. Different kinds are combined
  // later, by each Calculate method.
  Sums sums;
  auto add = [&](const IModifyStatData& entry) {
    if (entry.StatType() != type) return;
    switch (entry.ModifyType()) {
      case EValueModifyType::Percent: sums.percent += entry.Value(); break;
      case EValueModifyType::Flat: sums.flat += entry.Value(); break;
      case EValueModifyType::More: sums.more += entry.Value(); break;
      case EValueModifyType::None: break;
    }
  };
  // Being in a list is all it takes to count; expiry is not checked here, so an overdue timed
  // entry still applies until Update removes it.
  for (const auto& entry : modifyStatDataList) add(*entry);
  for (const auto& entry : timedModifyStatDataList) add(*entry);
  for (const auto& entry : onHitModifyStatDataList) add(*entry);
  return sums;
}

void HeroBasicStatModifier::CalculateFinalStats() {
  // Level damage is computed only in this full pass and cached. CalculateDamage starts from the
  // cache, so a level change needs CalculateFinalStats and not just a recalculation of Damage.
  cachedBaseDamage.Set(
      HeroBasicStatGlobalDataConfig::GetAtkLevelUpByConfig(dataConfig, owner ? owner->Level() : 1));
  CalculateDamage();
  CalculateAttackRange();
  CalculateAttackSpeed();
  CalculateCriticalChance();
  CalculateCriticalDamageMul();
  CalculateMoveSpeed();
  CalculateMpRegen();
  CalculateCooldownReduction();
  CalculateMpCost();
}

void HeroBasicStatModifier::ReCalculateFinalStats(EStatType type) {
  // Redoes only the stat that changed. Stat types without a calculation fall to the default and
  // are ignored.
  switch (type) {
    case EStatType::Damage: CalculateDamage(); break;
    case EStatType::AttackRange: CalculateAttackRange(); break;
    case EStatType::AttackSpeed: CalculateAttackSpeed(); break;
    case EStatType::MoveSpeed: CalculateMoveSpeed(); break;
    case EStatType::CriticalChance: CalculateCriticalChance(); break;
    case EStatType::CriticalDamageMul: CalculateCriticalDamageMul(); break;
    case EStatType::MpRegen: CalculateMpRegen(); break;
    case EStatType::AbilityCooldownReduction: CalculateCooldownReduction(); break;
    case EStatType::MaxMpReduction: CalculateMpCost(); break;
    default: break;
  }
}

void HeroBasicStatModifier::CalculateDamage() {
  baseDamage.Set(cachedBaseDamage.Value());
  const Sums sums = SumModifiers(EStatType::Damage);
  // The sums are also stored in fields, here and in the methods below, beside the final value they
  // led to.
  baseDamagePercent = sums.percent;
  baseDamageFlat = sums.flat;
  baseDamageMore = sums.more;
  // The artifact bonus is a factor of its own, Flat is added after the percentages, and More
  // scales the whole. Base 100, artifact 10, Percent 20, Flat 5 and More 50 give 100 x 1.1 x 1.2 +
  // 5 = 137, then 205.5 before rounding up.
  const BigNumber scaled = baseDamage.Value() * BigNumber(1 + _increaseBaseDamageByArtifact / 100) *
                               BigNumber(1 + sums.percent / 100) +
                           BigNumber(sums.flat);
  // Rounded up past the float noise of the level and percent factors: 100 x 1.2 is 120, not 121.
  const float exact = scaled.ToFloat() * (1 + sums.more / 100);
  const float total = std::ceil(exact - std::abs(exact) * kDamageNoise);
  finalDamage.Set(BigNumber(total));
}

void HeroBasicStatModifier::CalculateAttackRange() {
  // Base 5 with Percent 20, Flat 1 and More 50 gives (1 + 6) x 1.5 = 10.5. HeroBase uses the
  // result as its targeting radius.
  baseAtkRange = dataConfig ? dataConfig->attackRange : 0;
  const Sums sums = SumModifiers(EStatType::AttackRange);
  baseAtkRangePercent = sums.percent;
  baseAtkRangeFlat = sums.flat;
  baseAtkRangeMore = sums.more;
  // Cuts can take a range below zero (the first tutorial's farewell takes 20 from every hero): such a hero
  // reaches nothing.
  finalAtkRange =
      std::max(0.f, (sums.flat + baseAtkRange * (1 + sums.percent / 100)) * (1 + sums.more / 100));
}

void HeroBasicStatModifier::CalculateAttackSpeed() {
  // The row holds seconds per attack, and the result is attacks per second. A cd of 0.5 with
  // artifact 10, Percent 50 and Flat 0.2 gives 0.2 + 2 x 1.1 x 1.5 = 3.5; Flat therefore adds
  // attacks per second, not seconds.
  cd = dataConfig ? dataConfig->cd : 0;
  const Sums sums = SumModifiers(EStatType::AttackSpeed);
  baseAtkSpeedPercent = sums.percent;
  baseAtkSpeedFlat = sums.flat;
  baseAtkSpeedMore = sums.more;
  finalAtkSpeed =
      (sums.flat + (1 / cd) * (1 + _increaseAttackSpeedByArtifact / 100) * (1 + sums.percent / 100)) *
      (1 + sums.more / 100);
}

void HeroBasicStatModifier::CalculateCriticalChance() {
  // Works in percentage points, matching the 0 to 100 roll. The artifact adds to the base before
  // Percent scales it: base 10, artifact 5, Percent 20 and Flat 2 give 2 + 15 x 1.2 = 20. No upper
  // limit is set, and from 100 on every roll is critical.
  baseCriticalChance = dataConfig ? dataConfig->criticalChance : 0;
  const Sums sums = SumModifiers(EStatType::CriticalChance);
  baseCriticalPercent = sums.percent;
  baseCriticalFlat = sums.flat;
  baseCriticalMore = sums.more;
  finalCriticalChance =
      (sums.flat + (baseCriticalChance + _increaseCriticalChanceByArtifact) * (1 + sums.percent / 100)) *
      (1 + sums.more / 100);
}

void HeroBasicStatModifier::CalculateCriticalDamageMul() {
  // Inputs are percentages, and the closing division by 100 makes a plain factor. Base 150,
  // artifact 30, Percent 10 and Flat 2 give 2 + 180 x 1.1 = 200, so a critical hit doubles the
  // damage.
  baseCriticalDamageMul = dataConfig ? dataConfig->criticalDamageMultiplier : 0;
  const Sums sums = SumModifiers(EStatType::CriticalDamageMul);
  baseCriticalDamageMulPercent = sums.percent;
  baseCriticalDamageMulFlat = sums.flat;
  baseCriticalDamageMulMore = sums.more;
  finalCriticalDamageMul =
      (sums.flat + (baseCriticalDamageMul + _increaseCriticalDamageByArtifact) * (1 + sums.percent / 100)) *
      (1 + sums.more / 100) / 100;
}

void HeroBasicStatModifier::CalculateMoveSpeed() {
  // Board walks do not use this value: HeroBase::MoveToPos passes its own constant speed.
  baseMoveSpeed = dataConfig ? dataConfig->moveSpeed : 0;
  const Sums sums = SumModifiers(EStatType::MoveSpeed);
  baseMoveSpeedPercent = sums.percent;
  baseMoveSpeedFlat = sums.flat;
  baseMoveSpeedMore = sums.more;
  finalMoveSpeed = (sums.flat + baseMoveSpeed * (1 + sums.percent / 100)) * (1 + sums.more / 100);
}

void HeroBasicStatModifier::CalculateMpRegen() {
  baseMpRegen = dataConfig ? dataConfig->mpRegen : 0;
  const Sums sums = SumModifiers(EStatType::MpRegen);
  baseMpRegenPercent = sums.percent;
  baseMpRegenFlat = sums.flat;
  baseMpRegenMore = sums.more;
  // Mana is whole, so the fraction is cut: a base of 10 with Percent 25 makes 12.5 and regenerates
  // 12.
  finalMpRegen = TruncateToInt((sums.flat + (1 + sums.percent / 100) * static_cast<float>(baseMpRegen)) *
                               (1 + sums.more / 100));
}

void HeroBasicStatModifier::CalculateCooldownReduction() {
  const Sums sums = SumModifiers(EStatType::AbilityCooldownReduction);
  baseCooldownReductionPercent = sums.percent;
  baseCooldownReductionMore = sums.more;
  // Percent 20 and More 50 leave 0.8 x 0.5 = 0.4 of the cooldown, a reduction of 0.6. Flat entries
  // play no part in this stat.
  const float x = CombinedReduction(sums.percent, sums.more);
  // Kept between zero and the cap, so modifiers can neither lengthen a cooldown nor remove more of
  // it than the cap allows. Stored as a percentage, which GetFinalCooldown divides by 100 again.
  finalCooldownReduction = x < 0 ? 0 : std::min(x, kMaxReduction) * 100;
}

void HeroBasicStatModifier::CalculateMpCost() {
  const Sums sums = SumModifiers(EStatType::MaxMpReduction);
  baseMaxMpReductionPercent = sums.percent;
  baseMaxMpReductionMore = sums.more;
  const float x = CombinedReduction(sums.percent, sums.more);
  // A negative reduction is treated as none, so the cost never rises above mp because of
  // modifiers.
  const float factor = x < 0 ? 1 : 1 - std::min(x, kMaxReduction);
  // Rounds up and never goes below 1: half of 25 is 12.5 and costs 13, as long as the cap permits
  // a reduction by half.
  finalMpCost = std::max(1, TruncateToInt(std::ceil(factor * static_cast<float>(mp))));
}

float HeroBasicStatModifier::GetFinalCooldown(float baseCooldown) const {
  // With a reduction of 20, a base cooldown of 10 becomes 8.
  return baseCooldown * (1 - finalCooldownReduction / 100);
}

// ---- Permanent modifiers

void HeroBasicStatModifier::AddModifyStatData(EStatType statType, EValueModifyType modifyType, float value) {
  // Anonymous modifiers of the same stat and kind share one entry: adding 20 and then 10 leaves a
  // single entry of 30. The caller must therefore remember its own amount to take it back later.
  for (const auto& entry : modifyStatDataList) {
    if (entry->statType != statType || entry->modifyType != modifyType) continue;
    // An entry created under an id belongs to that id alone. Merging into it would lose this
    // amount at the next update by id, which overwrites the value.
    if (_entriesOwnedById.count(entry.get())) continue;
    entry->value += value;
    ReCalculateFinalStats(statType);
    return;
  }
  modifyStatDataList.push_back(std::make_shared<ModifyStatData>(statType, modifyType, value));
  ReCalculateFinalStats(statType);
}

void HeroBasicStatModifier::RemoveModifyStatData(EStatType statType, EValueModifyType modifyType,
                                                 float value) {
  // Undoes AddModifyStatData by subtracting from the shared entry: 30 less 10 leaves 20 for the
  // other contributors. Without a matching entry nothing happens, and no negative one is created.
  for (std::size_t i = 0; i < modifyStatDataList.size(); ++i) {
    ModifyStatData& entry = *modifyStatDataList[i];
    if (entry.statType != statType || entry.modifyType != modifyType) continue;
    if (_entriesOwnedById.count(&entry)) continue;
    entry.value -= value;
    // Adding and subtracting floats can leave a tiny remainder instead of an exact zero, so an
    // entry this close to zero counts as spent.
    if (std::abs(entry.value) <= kValueTolerance) {
      modifyStatDataList.erase(modifyStatDataList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    ReCalculateFinalStats(statType);
    return;
  }
}

void HeroBasicStatModifier::AddOrUpdateModifyStatData(const std::string& modifyId, EStatType statType,
                                                      EValueModifyType modifyType, float value) {
  for (const auto& entry : modifyStatDataList) {
    if (entry->id != modifyId) continue;
    // Sets the value instead of adding, so repeated calls with one id do not stack. The stat and
    // kind passed in are ignored for a known id; the entry keeps those it was created with, hence
    // the recalculation by its own stat.
    entry->value = value;
    ReCalculateFinalStats(entry->statType);
    return;
  }
  auto entry = std::make_shared<ModifyStatData>(modifyId, statType, modifyType, value);
  // Ownership is tracked by address, which stays stable because the list holds shared pointers and
  // moves only those.
  _entriesOwnedById.insert(entry.get());
  modifyStatDataList.push_back(std::move(entry));
  ReCalculateFinalStats(statType);
}

void HeroBasicStatModifier::RemoveModifyStatDataById(const std::string& modifyId) {
  for (std::size_t i = 0; i < modifyStatDataList.size(); ++i) {
    if (modifyStatDataList[i]->id != modifyId) continue;
    // Copied out first, because the entry may be freed by the erase while its stat is still needed
    // for the recalculation.
    const EStatType type = modifyStatDataList[i]->statType;
    // Must leave the set together with the list: a later entry allocated at the same address would
    // otherwise be taken for one owned by an id.
    _entriesOwnedById.erase(modifyStatDataList[i].get());
    modifyStatDataList.erase(modifyStatDataList.begin() + static_cast<std::ptrdiff_t>(i));
    ReCalculateFinalStats(type);
    return;
  }
}

bool HeroBasicStatModifier::HasModifiedStat(EStatType statType, EValueModifyType modifyType) const {
  return GetModifyStatData(statType, modifyType) != nullptr;
}

ModifyStatData* HeroBasicStatModifier::GetModifyStatData(EStatType statType,
                                                         EValueModifyType modifyType) const {
  // Looks only at the permanent list and returns the first match, which may be an entry owned by
  // an id. The raw pointer is borrowed from the list, and changing the value through it does not
  // recalculate the stat.
  for (const auto& entry : modifyStatDataList) {
    if (entry->statType == statType && entry->modifyType == modifyType) return entry.get();
  }
  return nullptr;
}

// ---- Timed modifiers

std::shared_ptr<TimedModifyStatData> HeroBasicStatModifier::AddTimedModifyStatData(
    EStatType statType, EValueModifyType modifyType, float value, float duration) {
  // The last argument is a moment and not a length: at time 12 with a duration of 3 the entry
  // stores 15, and Update compares that with the clock. Each call adds a separate entry, so equal
  // effects stack.
  auto entry = std::make_shared<TimedModifyStatData>(statType, modifyType, value,
                                                     static_cast<float>(Time().time) + duration);
  timedModifyStatDataList.push_back(entry);
  ReCalculateFinalStats(statType);
  return entry;
}

std::shared_ptr<TimedModifyStatData> HeroBasicStatModifier::AddTimedModifyStatDataNonStackable(
    const Guid& modifyId, EStatType statType, EValueModifyType modifyType, float value, float duration) {
  const float end = static_cast<float>(Time().time) + duration;
  for (const auto& entry : timedModifyStatDataList) {
    if (entry->id == modifyId) {
      // A repeated id only moves the end. The value stays as first given, so the stat needs no
      // recalculation.
      entry->duration = end;
      return entry;
    }
  }
  auto entry = std::make_shared<TimedModifyStatData>(modifyId, statType, modifyType, value, end);
  timedModifyStatDataList.push_back(entry);
  ReCalculateFinalStats(statType);
  return entry;
}

void HeroBasicStatModifier::RemoveTimedModifyStatData(const std::shared_ptr<TimedModifyStatData>& entry) {
  // An entry that is no longer in the list still gets its callback and recalculation here;
  // RemoveDueTimed checks membership before calling.
  if (timedModifyStatDataList.empty() || !entry) return;
  // Kept alive through its callback, which may change the list.
  const std::shared_ptr<TimedModifyStatData> keep = entry;
  std::erase(timedModifyStatDataList, keep);
  if (keep->onTimeOutCallBack) keep->onTimeOutCallBack();
  // Comes after the callback, so the final value also reflects changes to this stat that the
  // callback made to the lists.
  ReCalculateFinalStats(keep->statType);
}

void HeroBasicStatModifier::RemoveTimedModifyStatData(EStatType statType, EValueModifyType modifyType,
                                                      float value) {
  for (std::size_t i = 0; i < timedModifyStatDataList.size(); ++i) {
    // Removes at most one entry, the first whose stat, kind and amount agree, the amount within a
    // tolerance. Unlike removal by pointer, this does not run the time-out callback.
    const TimedModifyStatData& entry = *timedModifyStatDataList[i];
    if (entry.statType != statType || entry.modifyType != modifyType || !SameAmount(entry.value, value))
      continue;
    timedModifyStatDataList.erase(timedModifyStatDataList.begin() + static_cast<std::ptrdiff_t>(i));
    ReCalculateFinalStats(statType);
    return;
  }
}

// ---- Hit-counted modifiers

std::shared_ptr<OnHitModifyStatData> HeroBasicStatModifier::AddOnHitModifyStatData(
    const Guid& modifyId, EStatType statType, EValueModifyType modifyType, int maxHitCount, int mpOnHit,
    std::function<void()> extraOnHit, float value, std::function<void()> onExpired) {
  // Both callbacks below outlive this call inside the entry, so they hold a Ref and look the
  // component up each time they run.
  ember::Ref<HeroBasicStatModifier> self(this);
  auto on_hit = [self, mpOnHit, extraOnHit] {
    HeroBasicStatModifier* stats = self.Get();
    if (stats && mpOnHit != 0) stats->AddMp(mpOnHit);
    // The extra callback runs even when the component is gone, so it must not rely on it.
    if (extraOnHit) extraOnHit();
  };
  auto on_reached = [self, modifyId, onExpired] {
    // The expiry callback runs while the modifier still counts; the entry is removed and the stat
    // recalculated only afterwards.
    if (onExpired) onExpired();
    if (HeroBasicStatModifier* stats = self.Get()) stats->RemoveOnHitModifyStatData(modifyId);
  };
  // One entry per id: adding it again refreshes every setting, replaces both callbacks and
  // restarts the hit count, so the effect is renewed instead of stacked.
  for (const auto& entry : onHitModifyStatDataList) {
    if (entry->id != modifyId) continue;
    entry->statType = statType;
    entry->modifyType = modifyType;
    entry->value = value;
    entry->maxHitCount = maxHitCount;
    entry->mpOnHit = mpOnHit;
    entry->onHitCallback = on_hit;
    entry->onHitCountReachedCallBack = on_reached;
    entry->hitCount = 0;
    ReCalculateFinalStats(statType);
    return entry;
  }
  auto entry = std::make_shared<OnHitModifyStatData>(modifyId, statType, modifyType, value, 0.f, maxHitCount,
                                                     mpOnHit, on_hit, on_reached);
  onHitModifyStatDataList.push_back(entry);
  ReCalculateFinalStats(statType);
  return entry;
}

void HeroBasicStatModifier::RemoveOnHitModifyStatData(const Guid& modifyId) {
  // Also reached from the entry's own count callback, in the middle of ModifyOnHitStats, whose
  // copy of the list keeps the entry alive until that loop is done.
  for (std::size_t i = 0; i < onHitModifyStatDataList.size(); ++i) {
    if (onHitModifyStatDataList[i]->id != modifyId) continue;
    const EStatType type = onHitModifyStatDataList[i]->statType;
    onHitModifyStatDataList.erase(onHitModifyStatDataList.begin() + static_cast<std::ptrdiff_t>(i));
    ReCalculateFinalStats(type);
    return;
  }
}

void HeroBasicStatModifier::ModifyOnHitStats() {
  // Last to first over a copy: a callback may remove its own entry or others, which are then passed over.
  const std::vector<std::shared_ptr<OnHitModifyStatData>> listed = onHitModifyStatDataList;
  for (std::size_t i = listed.size(); i-- > 0;) {
    const std::shared_ptr<OnHitModifyStatData>& entry = listed[i];
    // The copy may hold entries that an earlier callback has already removed from the real list;
    // they must neither act nor be counted. Entries added during the loop wait for the next hit.
    if (std::find(onHitModifyStatDataList.begin(), onHitModifyStatDataList.end(), entry) ==
        onHitModifyStatDataList.end())
      continue;
    if (entry->onHitCallback) entry->onHitCallback();
    // Counted after the hit callback, so the mana and extra effect of a hit are given before
    // anything the count sets off.
    entry->SetHitCount();
  }
}

// ---- Mana

void HeroBasicStatModifier::RefreshMpBar() {
  // Without a positive maximum there is no ratio to show, and this also prevents a division by
  // zero. The clamp matters because mana may exceed the maximum: 130 of 100 shows a full bar.
  if (ImageProgress* bar = uiCanvasProgress.Get(); bar && mp > 0) {
    bar->UpdateByProgress(
        std::clamp(static_cast<float>(currentMp.Value()) / static_cast<float>(mp), 0.f, 1.f));
  }
}

void HeroBasicStatModifier::RegenMp() { AddMp(finalMpRegen); }

void HeroBasicStatModifier::AddMp(int amount) {
  if (!HasMp()) return;
  // Not limited to the maximum, so surplus mana is kept until ConsumeMp clears it. A negative
  // amount is subtracted with no floor at zero.
  currentMp.Set(currentMp.Value() + amount);
  RefreshMpBar();
}

void HeroBasicStatModifier::AddPercentageMp(float percentage) {
  if (!HasMp()) return;
  // The percentage refers to the maximum, not to the current mana, and fractions are cut: 5
  // percent of 150 is 7.5 and adds 7.
  AddMp(TruncateToInt(static_cast<float>(mp) * percentage / 100));
}

void HeroBasicStatModifier::ConsumeMp() {
  if (!HasMp()) return;
  // Empties the whole store, so any surplus above the maximum is lost too.
  currentMp.Set(0);
  RefreshMpBar();
}

bool HeroBasicStatModifier::CanActivateUltimate() const { return HasMp() && currentMp.Value() >= mp; }

void HeroBasicStatModifier::SetActiveMpBar(bool active) {
  if (!HasMp()) return;
  // Toggles only the bar's node; mana goes on accumulating while it is hidden.
  if (ember::Node* bar = mpBar.Get()) bar->SetActive(active);
}

void HeroBasicStatModifier::TickArtifactMana() {
  // The rate must be positive before it is used as a divisor below; written this way, the test
  // rejects NaN as well.
  if (!HasMp() || _regenMpByArtifact < 1 || !(_regenMpByArtifactRate > 0)) return;
  // Once each time game time passes a whole number of intervals: a frame rate, a game speed or a pause
  // never pays an interval twice or skips one.
  const double passed = std::floor(Time().time / _regenMpByArtifactRate);
  if (passed <= _lastPotTick) return;
  // A long frame can pass several intervals, and all are paid together. With a rate of 5, a last
  // count of 3 and time 26, the new count is 5, so two intervals are due; at 4 mana each that
  // makes 8.
  const double intervals = passed - _lastPotTick;
  _lastPotTick = passed;
  currentMp.Set(currentMp.Value() + TruncateToInt(static_cast<float>(intervals * _regenMpByArtifact)));
  RefreshMpBar();
}

// ---- Damage and criticals

bool HeroBasicStatModifier::RollCritical(bool canCritical) {
  if (!canCritical) return false;
  // The forced critical is spent by the first hit that may be critical. A hit that may not leaves
  // it waiting, since the check above returns first.
  if (_forceCriticalNextHit) {
    _forceCriticalNextHit = false;
    return true;
  }
  return RandomReal(0, 100) <= finalCriticalChance;
}

std::pair<BigNumber, bool> HeroBasicStatModifier::GetFinalDamage(bool canCritical) {
  bool critical;
  if (_forceCriticalNextHit && canCritical) {
    _forceCriticalNextHit = false;
    critical = true;
  } else {
    // The roll is drawn even when the hit cannot be critical, so the random sequence advances by
    // one either way; only a forced critical skips it.
    const float roll = RandomReal(0, 100);
    critical = canCritical && roll <= finalCriticalChance;
  }
  // The multiplied damage is stored back, so it stays in finalDamage until the stat is
  // recalculated. With damage 100 and a factor of 2, a critical leaves 200, and another one
  // without ResetDamage in between gives 400.
  finalDamage.Set(finalDamage.Value() * BigNumber(critical ? finalCriticalDamageMul : 1.f));
  return {finalDamage.Value(), critical};
}

void HeroBasicStatModifier::ResetDamage() {
  finalDamage.Set(BigNumber());
  // Rebuilds the damage from the cached base and the current modifiers, which drops the factor of
  // the last critical.
  CalculateDamage();
}

// ---- Every frame

void HeroBasicStatModifier::Update() {
  const float now = static_cast<float>(Time().time);
  const auto due = [now](const std::shared_ptr<TimedModifyStatData>& entry) {
    // The field named duration holds the end time, so an entry is due once the clock reaches it.
    return entry->duration <= now;
  };
  // Checking first avoids copying the list on the many frames in which nothing expires.
  if (std::any_of(timedModifyStatDataList.begin(), timedModifyStatDataList.end(), due)) RemoveDueTimed(now);
  TickArtifactMana();
}

void HeroBasicStatModifier::RemoveDueTimed(float now) {
  // Last to first over a copy: a time-out callback may change the list.
  const std::vector<std::shared_ptr<TimedModifyStatData>> listed = timedModifyStatDataList;
  for (std::size_t i = listed.size(); i-- > 0;) {
    const std::shared_ptr<TimedModifyStatData>& entry = listed[i];
    if (entry->duration > now) continue;
    // The callback of an entry handled earlier in this loop may already have removed this one;
    // without the check its own callback would run a second time.
    if (std::find(timedModifyStatDataList.begin(), timedModifyStatDataList.end(), entry) ==
        timedModifyStatDataList.end())
      continue;
    RemoveTimedModifyStatData(entry);
  }
}

}  // namespace emberwall
