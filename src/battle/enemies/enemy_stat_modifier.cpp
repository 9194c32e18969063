/*
 * Keeps an enemy's stats as stored results that are recalculated on demand, not on each read.
 * Setup picks the row and clears the modifiers, and CalculateFinalStats must follow before the
 * final values mean anything. Each Calculate method takes its base from dataConfig, sums the
 * modifiers through ApplyModifyStat and stores the result. Update takes out timed modifiers that
 * have run out, which recalculates their stat. The ApplyDamage overloads read the stored armor and
 * lower the current hit points.
 */
#include "battle/enemies/enemy_stat_modifier.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/move_component.h"
#include "battle/run/in_game_service_manager.h"
#include "config/global_data_config_loader.h"

namespace emberwall {

namespace {

double Now() { return ember::Component::Time().time; }

// Drops the fraction toward zero, so 7.9 gives 7 and -2.7 gives -2. The clamp comes before the
// cast, as an out-of-range cast is undefined; positive infinity gives INT32_MAX, negative infinity
// and NaN INT32_MIN.
std::int32_t TruncateToInt(float value) {
  if (!std::isfinite(value)) return value > 0 ? INT32_MAX : INT32_MIN;
  return static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

EnemyStatModifier::~EnemyStatModifier() = default;

void EnemyStatModifier::Setup(EnemyControllerBase* enemy,
                              const EnemyBasicStatDataConfig* overrideDataConfig) {
  currentHp = std::make_unique<ember::Property<BigNumber>>();
  finalHp = std::make_unique<ember::Property<BigNumber>>();
  baseHp = BigNumber();
  // Must be set before the row is resolved, since ResolveDataConfig looks it up by the owner's id.
  owner = enemy;
  // Frees the private row of the previous life. dataConfig may still point into it, so it has to
  // be replaced before anything reads it.
  own_row_.reset();
  dataConfig = overrideDataConfig ? overrideDataConfig : ResolveDataConfig();
  modifyStatDataList.clear();
  timedModifyStatDataList.clear();
  inGameResource = dataConfig ? dataConfig->inGameResource : InGameResource();
  rage = dataConfig ? dataConfig->rage : 0;
  currentRage = std::make_unique<ember::Property<int>>(0);
  // The three reductions are sampled once per set-up; later recalculations reuse these numbers
  // instead of asking again.
  _decreaseDamageByArtifact = OwnedArtifactValue(EArtifactType::Cloak);
  _decreaseHpByArtifact = OwnedArtifactValue(EArtifactType::Statue);
  _decreaseMoveSpeedByArtifact = OwnedArtifactValue(EArtifactType::Ball);
}

const EnemyBasicStatDataConfig* EnemyStatModifier::ResolveDataConfig() {
  if (!owner) return nullptr;
  const auto* table = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  return table ? table->GetEnemyBasicStatDataConfig(owner->Id()) : nullptr;
}

void EnemyStatModifier::CalculateFinalStats() {
  CalculateAtkRange();
  CalculateAtkSpeed();
  CalculateDamage();
  CalculateArmor();
  CalculateMoveSpeed();
  CalculateHp();
  CalculateRageRegen();
}

void EnemyStatModifier::ReCalculateFinalStats(EStatType type) {
  switch (type) {
    case EStatType::Damage: return CalculateDamage();
    case EStatType::AttackRange: return CalculateAtkRange();
    case EStatType::Hp: return CalculateHp();
    case EStatType::AttackSpeed: return CalculateAtkSpeed();
    case EStatType::MoveSpeed: return CalculateMoveSpeed();
    case EStatType::Armor: return CalculateArmor();
    // Modifiers of rage regeneration are filed under MpRegen.
    case EStatType::MpRegen: return CalculateRageRegen();
    default: return;
  }
}

// Modifiers of the same kind add up and do not compound: two Percent entries of 20 give 40, not
// 44. The outputs are zeroed first, so a stat without modifiers gets its plain base back.
void EnemyStatModifier::ApplyModifyStat(EStatType type, float& percent, float& flat, float& more) const {
  percent = flat = more = 0;
  auto add = [&](EValueModifyType modify, float value) {
    switch (modify) {
      case EValueModifyType::Percent: percent += value; break;
      case EValueModifyType::Flat: flat += value; break;
      case EValueModifyType::More: more += value; break;
      default: break;
    }
  };
  for (const auto& data : modifyStatDataList) {
    if (data && data->statType == type) add(data->modifyType, data->value);
  }
  // End times are not checked here; a timed entry counts until Update or a caller removes it.
  for (const auto& data : timedModifyStatDataList) {
    if (data->statType == type) add(data->modifyType, data->value);
  }
}

// The artifact cuts only the base, and Flat escapes both the artifact and Percent. With dps 10,
// artifact 10, Percent 50, Flat 2 and More 20: 10 x 0.9 x 1.5 = 13.5, plus 2 is 15.5, times 1.2 is
// 18.6.
void EnemyStatModifier::CalculateDamage() {
  baseDamage = dataConfig ? dataConfig->dps : 0;
  ApplyModifyStat(EStatType::Damage, baseDamagePercent, baseDamageFlat, baseDamageMore);
  finalDamage =
      (baseDamageFlat + baseDamage * (1 - _decreaseDamageByArtifact / 100) * (1 + baseDamagePercent / 100)) *
      (1 + baseDamageMore / 100);
}

void EnemyStatModifier::CalculateAtkRange() {
  baseAtkRange = dataConfig ? dataConfig->attackRange : 0;
  ApplyModifyStat(EStatType::AttackRange, baseAtkRangePercent, baseAtkRangeFlat, baseAtkRangeMore);
  finalAtkRange =
      (baseAtkRangeFlat + baseAtkRange * (1 + baseAtkRangePercent / 100)) * (1 + baseAtkRangeMore / 100);
}

void EnemyStatModifier::CalculateAtkSpeed() {
  // The row's hps is inverted, so 2 gives a base of 0.5; zero or less gives 0 and avoids the
  // division.
  baseAtkSpd = dataConfig && dataConfig->hps > 0 ? 1 / dataConfig->hps : 0;
  ApplyModifyStat(EStatType::AttackSpeed, baseAtkSpeedPercent, baseAtkSpeedFlat, baseAtkSpeedMore);
  finalAtkSpeed =
      (baseAtkSpeedFlat + baseAtkSpd * (1 + baseAtkSpeedPercent / 100)) * (1 + baseAtkSpeedMore / 100);
}

void EnemyStatModifier::CalculateArmor() {
  baseArmor = dataConfig ? dataConfig->armor : 0;
  ApplyModifyStat(EStatType::Armor, baseArmorPercent, baseAmorFlat, baseArmorMore);
  // The floor keeps armor + 100 at 20 or more, so a calculated armor can raise damage at most
  // fivefold in ApplyDamage and never brings its divisor to zero.
  finalArmor = std::max((baseAmorFlat + (1 + baseArmorPercent / 100) * static_cast<float>(baseArmor)) *
                            (1 + baseArmorMore / 100),
                        -80.0f);
}

void EnemyStatModifier::CalculateMoveSpeed() {
  baseMoveSpd = dataConfig ? dataConfig->moveSpeed : 0;
  ApplyModifyStat(EStatType::MoveSpeed, baseMoveSpdPercent, baseMoveSpdFlat, baseMoveSpdMore);
  const float value = (baseMoveSpdFlat + baseMoveSpd * (1 - _decreaseMoveSpeedByArtifact / 100) *
                                             (1 + baseMoveSpdPercent / 100)) *
                      (1 + baseMoveSpdMore / 100);
  // The floor is taken from the base before the artifact cut. With a base of 2 and a More sum of
  // -100 the formula gives 0, and the enemy still walks at 0.2.
  finalMoveSpd = std::max(value, baseMoveSpd * MIN_MOVE_SPEED);
  if (MoveComponent* move = owner ? owner->MoveComp() : nullptr) move->SetMoveSpeed(finalMoveSpd);
}

// Unlike in the other stats, Flat joins the base before the artifact and Percent factors, so both
// scale it. With base 100, Flat 20, artifact 10 and Percent 50: 120 x 0.9 x 1.5 = 162.
void EnemyStatModifier::CalculateHp() {
  baseHp = dataConfig ? dataConfig->hp.Value() : BigNumber();
  ApplyModifyStat(EStatType::Hp, baseHpPercent, baseHpFlat, baseHpMore);
  const BigNumber value = (baseHp + BigNumber(baseHpFlat)) * BigNumber(1 - _decreaseHpByArtifact / 100) *
                          BigNumber(1 + baseHpPercent / 100) * BigNumber(1 + baseHpMore / 100);
  if (!finalHp) finalHp = std::make_unique<ember::Property<BigNumber>>();
  if (!currentHp) currentHp = std::make_unique<ember::Property<BigNumber>>();
  // The maximum is set first, so a listener on the current hit points already reads the new
  // maximum.
  finalHp->Set(value);
  currentHp->SetAndNotify(value);
}

void EnemyStatModifier::CalculateRageRegen() {
  baseRageRegen = dataConfig ? dataConfig->rageRegen : 0;
  ApplyModifyStat(EStatType::MpRegen, baseRageRegenPercent, baseRageRegenFlat, baseRageRegenMore);
  // Regeneration is a whole number: base 5 with Percent 50 is 7.5 and becomes 7.
  finalRageRegen = TruncateToInt(
      (baseRageRegenFlat + (1 + baseRageRegenPercent / 100) * static_cast<float>(baseRageRegen)) *
      (1 + baseRageRegenMore / 100));
}

void EnemyStatModifier::AddModifyStat(std::shared_ptr<ModifyStatData> data) {
  if (!data) return;
  // Read before the move below, which leaves data empty.
  const EStatType type = data->statType;
  modifyStatDataList.push_back(std::move(data));
  ReCalculateFinalStats(type);
}

void EnemyStatModifier::AddModifyStat(const emberwall::ModifyStatDataList& list) {
  for (const auto& data : list) {
    // Null entries are kept out because the id searches and HasModifiedStat dereference entries
    // unchecked.
    if (data) modifyStatDataList.push_back(data);
  }
}

void EnemyStatModifier::AddNonStackableModifyStat(std::shared_ptr<ModifyStatData> data) {
  if (!data) return;
  for (const auto& entry : modifyStatDataList) {
    if (entry->id == data->id) return;
  }
  modifyStatDataList.push_back(std::move(data));
}

// Takes out one entry per call, so two entries with the same id need two calls. An empty id
// matches nothing, even entries whose own id is empty.
void EnemyStatModifier::RemoveModifyStatData(const std::string& id) {
  if (id.empty()) return;
  auto found = std::find_if(modifyStatDataList.begin(), modifyStatDataList.end(),
                            [&](const auto& entry) { return entry->id == id; });
  if (found != modifyStatDataList.end()) modifyStatDataList.erase(found);
}

void EnemyStatModifier::RemoveAllModifyStatData() { modifyStatDataList.clear(); }

// The stored duration is an end time on the game clock, not a length: 5 seconds added at time 100
// is kept as 105. For a known id the new type, kind and value are ignored, and the end may also
// move earlier. The sums stay the same then, so nothing is recalculated. The returned pointer
// belongs to the list and dies with the entry.
TimedModifyStatData* EnemyStatModifier::AddTimedModifyStatData(Guid id, EStatType type,
                                                               EValueModifyType modify, float value,
                                                               float duration) {
  const float end = static_cast<float>(Now() + duration);
  for (const auto& entry : timedModifyStatDataList) {
    if (entry->id == id) {
      entry->duration = end;
      return entry.get();
    }
  }
  timedModifyStatDataList.push_back(std::make_unique<TimedModifyStatData>(id, type, modify, value, end));
  TimedModifyStatData* added = timedModifyStatDataList.back().get();
  ReCalculateFinalStats(type);
  return added;
}

// Has no id to match, so repeated calls stack.
TimedModifyStatData* EnemyStatModifier::AddTimedModifyStatData(EStatType type, EValueModifyType modify,
                                                               float value, float duration) {
  timedModifyStatDataList.push_back(
      std::make_unique<TimedModifyStatData>(type, modify, value, static_cast<float>(Now() + duration)));
  TimedModifyStatData* added = timedModifyStatDataList.back().get();
  ReCalculateFinalStats(type);
  return added;
}

// The copy keeps data.duration as it is, so it must already hold an end time on the game clock,
// not a length.
TimedModifyStatData* EnemyStatModifier::AddTimedModifyStatData(const TimedModifyStatData& data) {
  timedModifyStatDataList.push_back(std::make_unique<TimedModifyStatData>(data));
  TimedModifyStatData* added = timedModifyStatDataList.back().get();
  ReCalculateFinalStats(data.statType);
  return added;
}

void EnemyStatModifier::RemoveTimedModifyStatData(const TimedModifyStatData* data) {
  if (timedModifyStatDataList.empty() || !data) return;
  auto found = std::find_if(timedModifyStatDataList.begin(), timedModifyStatDataList.end(),
                            [&](const auto& entry) { return entry.get() == data; });
  std::unique_ptr<TimedModifyStatData> removed;
  if (found != timedModifyStatDataList.end()) {
    // Leaves the list before the callback runs, so the callback no longer finds it among the
    // modifiers. The recalculation comes last and also covers what the callback changed for this
    // stat.
    removed = std::move(*found);
    timedModifyStatDataList.erase(found);
  }
  // The record stays alive through its own time-out, which may add or remove others.
  const EStatType type = removed ? removed->statType : data->statType;
  if (removed && removed->onTimeOutCallBack) removed->onTimeOutCallBack();
  ReCalculateFinalStats(type);
}

bool EnemyStatModifier::HasModifiedStat(EStatType type) const {
  for (const auto& entry : modifyStatDataList) {
    if (entry->statType == type) return true;
  }
  for (const auto& entry : timedModifyStatDataList) {
    if (entry->statType == type) return true;
  }
  return false;
}

bool EnemyStatModifier::HasModifiedStat(EStatType type, EValueModifyType modify) const {
  for (const auto& entry : modifyStatDataList) {
    if (entry->statType == type && entry->modifyType == modify) return true;
  }
  for (const auto& entry : timedModifyStatDataList) {
    if (entry->statType == type && entry->modifyType == modify) return true;
  }
  return false;
}

void EnemyStatModifier::Update() {
  if (timedModifyStatDataList.empty()) return;
  const double now = Now();
  // Runs backwards because a removal shifts only the entries behind it, which have been visited.
  // The index is tested again since a callback may shrink the list further: if entry 2 of three
  // also removes the other two, indexes 1 and 0 are skipped.
  for (std::size_t i = timedModifyStatDataList.size(); i-- > 0;) {
    if (i >= timedModifyStatDataList.size()) continue;  // a time-out removed others
    if (timedModifyStatDataList[i]->duration <= now)
      RemoveTimedModifyStatData(timedModifyStatDataList[i].get());
  }
}

bool EnemyStatModifier::IsHpBelowPercentage(float percentage) const {
  const BigNumber max = MaxHp();
  // A maximum of zero counts as below any percentage, which also avoids dividing by it. Otherwise
  // 30 of 120 is exactly 25 percent and passes for 25.
  if (max <= BigNumber()) return true;
  return (GetCurrentHp() / max).ToDouble() <= percentage / 100.0;
}

// Sets no bounds: ApplyDamage can take the value below zero, and the cap at the maximum is in
// RestoreHp.
void EnemyStatModifier::SetCurrentHp(BigNumber value) {
  if (!currentHp) currentHp = std::make_unique<ember::Property<BigNumber>>();
  currentHp->Set(value);
}

void EnemyStatModifier::RestoreHp(BigNumber value) { SetCurrentHp((GetCurrentHp() + value).Min(MaxHp())); }

// Copies the row once per life and points dataConfig at the copy, so later calculations start from
// the overwritten numbers. With no row the copy starts from defaults. The reference holds until
// the next Setup.
EnemyBasicStatDataConfig& EnemyStatModifier::OwnRow() {
  if (!own_row_) {
    own_row_ = dataConfig ? std::make_unique<EnemyBasicStatDataConfig>(*dataConfig)
                          : std::make_unique<EnemyBasicStatDataConfig>();
    dataConfig = own_row_.get();
  }
  return *own_row_;
}

// The value becomes the final stat directly, past modifiers and artifacts. The next recalculation
// starts from the written row and applies them again: Damage set to 50 under a Percent of 20 reads
// 50 now and 60 afterwards, if no artifact cuts it.
void EnemyStatModifier::SetStat(EStatType type, BigNumber value) {
  switch (type) {
    case EStatType::Damage: baseDamage = finalDamage = OwnRow().dps = value.ToFloat(); break;
    case EStatType::Hp:
      OwnRow().hp.Set(value);
      baseHp = value;
      if (finalHp) finalHp->Set(value);
      SetCurrentHp(value);
      break;
    case EStatType::MoveSpeed:
      baseMoveSpd = finalMoveSpd = OwnRow().moveSpeed = value.ToFloat();
      if (MoveComponent* move = owner ? owner->MoveComp() : nullptr) move->SetMoveSpeed(finalMoveSpd);
      break;
    case EStatType::AttackSpeed:
      baseAtkSpd = finalAtkSpeed = value.ToFloat();
      // Inverted to match CalculateAtkSpeed: a speed of 0.5 is stored as 2 and comes back as 0.5.
      OwnRow().hps = finalAtkSpeed > 0 ? 1 / finalAtkSpeed : 0;  // the row keeps it for a recalculation
      break;
    case EStatType::Armor:
      // The row holds whole armor, so 12.7 is stored as 12 while the final armor stays 12.7 until
      // recalculated.
      OwnRow().armor = TruncateToInt(value.ToFloat());
      baseAmorFlat = finalArmor = value.ToFloat();
      break;
    default: break;
  }
}

void EnemyStatModifier::RegenRage() {
  // There is no cap, so rage can pass its maximum; ConsumeRage drops the surplus with the rest.
  if (rage != 0 && currentRage) currentRage->Set(currentRage->Value() + finalRageRegen);
}

void EnemyStatModifier::ConsumeRage() {
  if (rage != 0 && currentRage) currentRage->Set(0);
}

std::pair<BigNumber, EElementRelation> EnemyStatModifier::ApplyDamage(const BigNumber& damage,
                                                                      ElementType element) {
  float multiplier = 1;
  EElementRelation relation = EElementRelation::Neutral;
  if (dataConfig && element != ElementType::None) {
    if (const InGameServiceManager* services = InGameServiceManager::Find()) {
      std::tie(multiplier, relation) = services->GetElementDamageMultiplier(*dataConfig, element);
    } else {
      // Without the service manager the relation is still reported, but the multiplier stays 1.
      // Weakness wins when both masks hold the element.
      const int bit = ElementBit(element);
      if (dataConfig->WeaknessMask() & bit) {
        relation = EElementRelation::Weakness;
      } else if (dataConfig->ResistMask() & bit) {
        relation = EElementRelation::Resist;
      }
    }
  }
  // With 100 damage, armor 25 and a multiplier of 1.5: 100 x 0.8 x 1.5 = 120. The result is the
  // full amount, even when fewer hit points were left.
  const BigNumber real = damage * BigNumber(100.0f / (finalArmor + 100)) * BigNumber(multiplier);
  SetCurrentHp(GetCurrentHp() - real);
  return {real, relation};
}

BigNumber EnemyStatModifier::ApplyDamage(const BigNumber& damage) {
  // Both branches give 1 at armor 0, so the factor has no jump there. Below zero it rises slowly
  // and stays under 2: armor -25 gives 2 - 100 / 125 = 1.2, where the other overload would give
  // about 1.33.
  const float factor = finalArmor >= 0 ? 100.0f / (finalArmor + 100) : 2 - 100.0f / (100 - finalArmor);
  const BigNumber real = damage * BigNumber(factor);
  SetCurrentHp(GetCurrentHp() - real);
  return real;
}

}  // namespace emberwall
