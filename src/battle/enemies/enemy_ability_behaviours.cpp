/*
 * Turns configured rows into abilities, or changes to abilities, on one enemy. The unlock path
 * acquires the ability by name, loads its parameter and shape bases and then sets it up, or stacks
 * the same rows as modifiers when asked to. The modifier path only looks an ability up and never
 * creates one. Both build their description by filling the row values into a localized text. The
 * shape methods keep the shape rows in step with the chosen area kind.
 */
#include "battle/enemies/enemy_ability_behaviours.h"

#include <algorithm>

#include "battle/abilities/ability_area.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "battle/enemies/enemy_controller_base.h"
#include "foundation/localization.h"

namespace emberwall {

namespace {

// T is named by the caller and Row is deduced, so one template serves both ability and shape rows.
// Row order and duplicates are kept.
template <typename T, typename Row>
std::vector<StatBlockBase<T>> Bases(const std::vector<Row>& rows) {
  std::vector<StatBlockBase<T>> out;
  out.reserve(rows.size());
  for (const Row& row : rows) out.push_back({row.type, row.value});
  return out;
}

template <typename T, typename Row>
std::vector<StatBlockModifier<T>> Modifiers(const std::vector<Row>& rows) {
  std::vector<StatBlockModifier<T>> out;
  out.reserve(rows.size());
  for (const Row& row : rows) out.push_back({row.type, row.kind, row.value});
  return out;
}

template <typename T, typename Row>
std::vector<StatBlockModifier<T>> FlatOf(const std::vector<Row>& rows) {
  std::vector<StatBlockModifier<T>> out;
  out.reserve(rows.size());
  for (const Row& row : rows) out.push_back({row.type, StatModKind::Flat, row.value});
  return out;
}

// The text with {0}, {1}... replaced by the values in order.
std::string FormatDescription(std::string text, const std::vector<float>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string token = "{" + std::to_string(i) + "}";
    std::string value = std::to_string(values[i]);
    // Trims the six decimals to_string writes: 0.4 goes from "0.400000" to "0.4", and 24 from
    // "24.000000" to "24." and then, on the next line, to "24". The point stops the trimming, so
    // the zeros of a whole number such as 60 survive.
    value.erase(value.find_last_not_of('0') + 1);
    if (!value.empty() && value.back() == '.') value.pop_back();
    // The search resumes behind the inserted value, so a token may occur several times and
    // inserted text is not scanned again for it.
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
      text.replace(at, token.size(), value);
    }
  }
  return text;
}

std::string Describe(const std::string& key, const std::vector<float>& values) {
  // A missing text is empty here, not the key.
  static constexpr std::string_view kMissing = "\x1f";
  std::string text = ExtensionLocalization::GetString("EnemyAbilityDescription", key, kMissing);
  if (text == kMissing) text.clear();
  // Without values the text is returned as it stands, with any placeholders still in it.
  if (text.empty() || values.empty()) return text;
  return FormatDescription(text, values);
}

}  // namespace

// Null covers three cases alike: the enemy has no caster, the name is not found, or the ability
// found is of another type.
EnemyActiveAbilityBase* EnemyAbilityBehaviour::FindAbility(EnemyControllerBase& enemy) const {
  EnemyAbilityCaster* caster = enemy.AbilityCaster();
  return caster ? dynamic_cast<EnemyActiveAbilityBase*>(caster->GetAbility(abilityName)) : nullptr;
}

void EnemyAbilityUnlockBehaviour::ApplyTo(EnemyControllerBase* enemy, bool stackIfExists,
                                          const std::string& sourceId) {
  if (!enemy || !enemy->AbilityCaster()) return;
  // With stackIfExists false, as in the one-argument form, an ability already present is still
  // acquired and given its bases again below. With it true, an ability not yet present falls
  // through to a normal unlock.
  if (EnemyActiveAbilityBase* existing = FindAbility(*enemy); existing && stackIfExists) {
    ApplyStackToExisting(*existing, sourceId);
    return;
  }
  auto* ability = dynamic_cast<EnemyActiveAbilityBase*>(enemy->AbilityCaster()->AcquireAbility(abilityName));
  if (!ability) return;
  ability->InitData(Bases<AbilityParam>(abilityStatBlockBases));
  ability->InitArea(abilityArea, Bases<ShapeParam>(shapeStatBlockBases));
  // Setup comes last because the base version writes the Range base from the owner's attack range;
  // run earlier, it could be overruled by a Range row among the bases.
  ability->Setup(enemy);
}

void EnemyAbilityUnlockBehaviour::ApplyStackToExisting(EnemyActiveAbilityBase& ability,
                                                       const std::string& sourceId) const {
  if (!abilityStatBlockBases.empty())
    ability.AddDataModifier(FlatOf<AbilityParam>(abilityStatBlockBases), sourceId);
  if (!shapeStatBlockBases.empty())
    ability.AddAreaModifier(FlatOf<ShapeParam>(shapeStatBlockBases), sourceId);
}

std::string EnemyAbilityUnlockBehaviour::GetDescription() const {
  std::vector<float> values;
  // Values go in row order, so {0} is the first row; reordering the rows changes which number the
  // text shows.
  for (const auto& entry : abilityStatBlockBases) values.push_back(entry.value);
  return Describe(abilityName, values);
}

void EnemyAbilityUnlockBehaviour::SetShape(ShapeKind kind, const std::vector<ShapeParamValue>& pairs) {
  abilityArea = kind;
  // Rows are trimmed and filled before the pairs are written, and SetShapeParam appends a
  // parameter it does not find. The pairs should therefore name only parameters that this kind
  // uses.
  EnsureKeysFor(kind);
  for (const ShapeParamValue& pair : pairs) SetShapeParam(pair.type, pair.value);
}

void EnemyAbilityUnlockBehaviour::SetShapeParam(ShapeParam param, float value) {
  for (ShapeParamValue& entry : shapeStatBlockBases) {
    if (entry.type == param) {
      entry.value = value;
      return;
    }
  }
  shapeStatBlockBases.push_back({param, value});
}

// Makes the rows match the kind while keeping values the old and new kinds share: going from a
// circle of radius 0.3 to a cone keeps 0.3 and adds AngleDeg 60. A kind without a case leaves the
// key list empty, which clears all the rows.
void EnemyAbilityUnlockBehaviour::EnsureKeysFor(ShapeKind kind) {
  std::vector<ShapeParam> keys;
  switch (kind) {
    case ShapeKind::Circle: keys = {ShapeParam::Radius}; break;
    case ShapeKind::Cone: keys = {ShapeParam::Radius, ShapeParam::AngleDeg}; break;
    case ShapeKind::Rect:
    case ShapeKind::Ellipse: keys = {ShapeParam::Width, ShapeParam::Height}; break;
    default: break;
  }
  std::erase_if(shapeStatBlockBases, [&](const ShapeParamValue& entry) {
    return std::find(keys.begin(), keys.end(), entry.type) == keys.end();
  });
  for (ShapeParam key : keys) {
    const bool present = std::any_of(shapeStatBlockBases.begin(), shapeStatBlockBases.end(),
                                     [&](const ShapeParamValue& entry) { return entry.type == key; });
    if (!present) shapeStatBlockBases.push_back({key, DefaultShapeValueFor(key)});
  }
}

float EnemyAbilityUnlockBehaviour::DefaultShapeValueFor(ShapeParam param) {
  switch (param) {
    case ShapeParam::Radius: return 0.2f;
    case ShapeParam::Width: return 0.2f;
    case ShapeParam::Height: return 0.3f;
    case ShapeParam::AngleDeg: return 60;
  }
  return 0;
}

// Appends without looking for existing rows, so call it once on a behaviour that does not have
// these parameters yet.
void EnemyAbilityUnlockBehaviour::InitCommon() {
  abilityStatBlockBases.push_back({AbilityParam::CastTime, 0.4f});
  abilityStatBlockBases.push_back({AbilityParam::RecoverTime, 0.8f});
}

void EnemyAbilityUnlockBehaviour::InitProjectile() {
  abilityStatBlockBases.push_back({AbilityParam::ProjectileSpeed, 24});
  abilityStatBlockBases.push_back({AbilityParam::ProjectileLifeTime, 2});
  abilityStatBlockBases.push_back({AbilityParam::ProjectileHeight, 2});
}

void EnemyAbilityAddModifierBehaviour::ApplyTo(EnemyControllerBase* enemy, const std::string& sourceId) {
  if (!enemy) return;
  EnemyActiveAbilityBase* ability = FindAbility(*enemy);
  // An ability that is not there yet is skipped silently, and the modifiers are not kept for a
  // later unlock.
  if (!ability) return;
  if (!abilityStatBlockModifiers.empty()) {
    ability->AddDataModifier(Modifiers<AbilityParam>(abilityStatBlockModifiers), sourceId);
  }
  if (!shapeStatBlockModifiers.empty())
    ability->AddAreaModifier(Modifiers<ShapeParam>(shapeStatBlockModifiers), sourceId);
}

std::string EnemyAbilityAddModifierBehaviour::GetDescription() const {
  std::vector<float> values;
  // Only the numbers are passed on, not each modifier's kind, so the text itself has to say
  // whether a value is an amount or a percentage.
  for (const auto& entry : abilityStatBlockModifiers) values.push_back(entry.value);
  return Describe(abilityName, values);
}

}  // namespace emberwall
