/*
 * Turns an ability's level grants into the numbers of its description text. GetDescription runs
 * CollectArguments and hands the result to FormatWithColoredPlaceholders: grants at or below the
 * hero's level are read by member name into a map from token to number, the map is laid out in the
 * order of `tokens`, and entry i fills placeholder i. The helpers in the unnamed namespace do the
 * reading by comparing a field's codec address with the codec of the wanted C++ type before they
 * cast. The table rule at the end checks the loaded rows and their text keys.
 */
#include "config/hero_ability_description_global_data_config.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "config/global_data_config_reader.h"
#include "config/table_text.h"
#include "config/value_text.h"
#include "foundation/big_number.h"

namespace emberwall {

EMBER_TABLE(HeroAbilityDescConfig, HeroAbilityDescriptionGlobalDataConfig,
            "HeroAbilityDescriptionGlobalDataConfig", OnFirstUse, 0)

namespace {

using ember::CodecOf;
using ember::Field;
using ember::TypeInfo;

// A member by name, searched through the record's class and its bases.
const Field* FieldNamed(const TypeInfo& type, std::string_view name) { return type.FindField(name); }

// The accessor takes a mutable pointer, hence the const_cast; callers here only read through the
// result. The pointer carries no type, so a caller must match the field's codec before casting it.
void* FieldOf(const ember::Record& record, const Field& field) {
  return field.access(const_cast<ember::Record*>(&record));
}

// Gives nullopt for a bool or any other type that is not float, int or double, which is what lets
// ReadRecord go on to another name or to its flag pass. An int above 16777216 may lose its last
// digits in the float.
std::optional<float> NumberOf(const ember::Record& record, const Field& field) {
  const ember::Codec* codec = &field.codec();
  void* value = FieldOf(record, field);
  if (codec == &CodecOf<float>()) return *static_cast<float*>(value);
  if (codec == &CodecOf<int>()) return static_cast<float>(*static_cast<int*>(value));
  if (codec == &CodecOf<double>()) return static_cast<float>(*static_cast<double*>(value));
  return std::nullopt;
}

// Nullopt means the field is no bool, which differs from a bool that is false: the latter still
// puts 0 into the bag.
std::optional<bool> BoolOf(const ember::Record& record, const Field& field) {
  if (&field.codec() != &CodecOf<bool>()) return std::nullopt;
  return *static_cast<bool*>(FieldOf(record, field));
}

// The result points into the record and lives only as long as it does. An empty string still gives
// a non-null pointer; nullptr means no such field or one of another type.
const std::string* StringOf(const ember::Record& record, std::string_view name) {
  const Field* field = FieldNamed(record.Type(), name);
  if (!field || &field->codec() != &CodecOf<std::string>()) return nullptr;
  return static_cast<const std::string*>(FieldOf(record, *field));
}

const AbilityData* AbilityDataOf(const ember::Record& record) {
  for (std::string_view name : {"abilityData", "AbilityData"}) {
    const Field* field = FieldNamed(record.Type(), name);
    if (field && &field->codec() == &CodecOf<std::shared_ptr<AbilityData>>()) {
      // The first field of the right type ends the search even when its pointer is null.
      // CollectArguments then treats the grant as having no ability data and reads the grant
      // itself.
      return static_cast<std::shared_ptr<AbilityData>*>(FieldOf(record, *field))->get();
    }
  }
  return nullptr;
}

// Every effect record held by a member of `data`, directly or in a list.
std::vector<const EffectData*> EffectsOf(const AbilityData& data) {
  std::vector<const EffectData*> effects;
  data.Type().ForEachField([&](const Field& field) {
    const ember::Codec* codec = &field.codec();
    void* value = FieldOf(data, field);
    if (codec == &CodecOf<std::shared_ptr<EffectData>>()) {
      // Null effects are left out so that the caller can dereference each entry. The pointers are
      // borrowed from `data`, which must outlive the list.
      if (auto* effect = static_cast<std::shared_ptr<EffectData>*>(value)->get()) effects.push_back(effect);
    } else if (codec == &CodecOf<std::vector<std::shared_ptr<EffectData>>>()) {
      for (const auto& effect : *static_cast<std::vector<std::shared_ptr<EffectData>>*>(value)) {
        if (effect) effects.push_back(effect.get());
      }
    }
  });
  return effects;
}

using Bag = std::map<EAbilityStatToken, float>;

// Merges one record into the bag, token by token. Within a record only the first alias that yields
// a number counts. If the bag holds Duration 3 and the record has a duration of 2, the result is 5
// when adding and 2 otherwise.
void ReadRecord(const ember::Record& record, bool adding, Bag& bag) {
  for (const auto& [token, names] : HeroAbilityGenericDescriptionBehaviour::Aliases()) {
    std::optional<float> number;
    for (std::string_view name : names) {
      // A field with a matching name but no numeric type leaves `number` empty, so the next alias
      // still gets its turn.
      if (const Field* field = FieldNamed(record.Type(), name)) number = NumberOf(record, *field);
      if (number) break;
    }
    if (number) {
      auto found = bag.find(token);
      if (adding && found != bag.end()) {
        found->second += *number;
      } else {
        bag[token] = *number;
      }
      // A token that got a number skips the flag pass, so a bool under another alias cannot
      // overwrite it.
      continue;
    }
    // Flags are looked at only when no alias gave a number. They are assigned even when adding, so
    // two grants that both set a flag leave 1, not 2.
    for (std::string_view name : names) {
      const Field* field = FieldNamed(record.Type(), name);
      std::optional<bool> flag = field ? BoolOf(record, *field) : std::nullopt;
      if (flag) {
        bag[token] = *flag ? 1.0f : 0.0f;
        break;
      }
    }
  }
}

// The tokens whose values may be stored as fractions and are scaled in CollectArguments. Tokens
// outside this list, HealthPercent and SlowMovePercentage among them, are shown exactly as stored.
bool IsPercentToken(EAbilityStatToken token) {
  return token == EAbilityStatToken::SlowPercentage || token == EAbilityStatToken::MaxHealthDamage ||
         token == EAbilityStatToken::DamagePercent || token == EAbilityStatToken::ReductionPercentage;
}

// "F2" and "N2" fix the decimals; any other suffix writes the default text.
std::string FormatArgument(float value, std::string_view suffix) {
  // The letter must be followed by digits only, so a bare "F" falls through to the default text. F
  // and N act alike, without digit grouping: 1234.5 with "N2" gives "1234.50".
  if (suffix.size() >= 2 && (suffix[0] == 'F' || suffix[0] == 'N') &&
      std::all_of(suffix.begin() + 1, suffix.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int decimals = std::stoi(std::string(suffix.substr(1)));
    char text[64];
    // The cap of 15 decimals keeps the text inside the buffer: the largest float needs a sign, 39
    // digits, a point and 15 decimals, 57 characters with the terminator.
    std::snprintf(text, sizeof text, "%.*f", std::min(decimals, 15), static_cast<double>(value));
    std::string out = text;
    // Drops the sign of a value that rounds to zero: -0.004 with "F2" prints as "-0.00" and
    // becomes "0.00", while "-0.01" keeps its sign.
    if (out.starts_with('-') && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
  }
  return FloatText(value);
}

}  // namespace

std::string HeroAbilityDescriptionBehaviour::GetAbilityName() const {
  // The name and the description share descriptionKey and differ only in the table they are read
  // from. abilityName is the key for matching grants, not for texts.
  return TableText("HeroAbilityName", descriptionKey);
}

std::string HeroAbilityDescriptionBehaviour::GetAbilityTypeString() const {
  return TableText("AbilityType", ember::EnumName(abilityType));
}

// Scans the whole list, since nothing here relies on it being sorted by level: unlocks at 5 and
// then 3 take `lowest` from -1 to 5 to 3. The -1 doubles as "none found yet", so levels must not
// be negative.
int HeroAbilityDescriptionBehaviour::GetUnlockLevelForAbility(
    const LevelUnlockBehaviourList& behaviours) const {
  int lowest = -1;
  for (const auto& behaviour : behaviours) {
    // The type check has to come before the static_cast below, which checks nothing itself.
    if (!behaviour || !behaviour->Type().IsA(ember::TypeOf<UnlockAbilityBehaviour>())) continue;
    if (static_cast<const UnlockAbilityBehaviour&>(*behaviour).abilityName != abilityName) continue;
    if (lowest < 0 || behaviour->level < lowest) lowest = behaviour->level;
  }
  return lowest;
}

// Works in two passes, colour first and values second, so the first pass must leave the
// placeholders in place. It matches only the bare form: with args 25 and 2, "Deals {0} for
// {1:F1}s" gets a coloured first number, while the second is filled in as 2.0 without colour.
std::string HeroAbilityDescriptionBehaviour::FormatWithColoredPlaceholders(std::string_view text,
                                                                           const std::vector<float>& args) {
  std::string colored(text);
  std::string color = TableColorHex("cTextCriticalDamage");
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string placeholder = "{" + std::to_string(i) + "}";
    std::string wrapped = "<color=#" + color + ">" + placeholder + "</color>";
    std::string out;
    std::size_t position = 0;
    // The wrapped text contains the placeholder again, so the result goes to a separate string and
    // the search resumes behind the match. Replacing in place and searching from the same spot
    // would never end.
    for (std::size_t found; (found = colored.find(placeholder, position)) != std::string::npos;) {
      out.append(colored, position, found - position);
      out += wrapped;
      position = found + placeholder.size();
    }
    out.append(colored, position);
    colored = std::move(out);
  }
  // Fill "{i}" and "{i:suffix}"; a brace that opens no known argument stays as it is.
  std::string out;
  for (std::size_t i = 0; i < colored.size(); ++i) {
    if (colored[i] == '{') {
      std::size_t close = colored.find('}', i);
      if (close != std::string::npos) {
        std::string_view inside(colored.data() + i + 1, close - i - 1);
        // Splits at the first colon: "0:F2" gives number "0" and suffix "F2". Without a colon the
        // whole inside is the number and the suffix is empty.
        std::string_view number = inside.substr(0, inside.find(':'));
        std::string_view suffix = inside.size() > number.size() ? inside.substr(number.size() + 1) : "";
        if (!number.empty() &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
          std::size_t index = std::stoul(std::string(number));
          if (index < args.size()) {
            out += FormatArgument(args[index], suffix);
            // Jumps to the closing brace, and the loop's own increment steps past it. The inserted
            // value goes only to `out`, so it is never scanned for placeholders.
            i = close;
            continue;
          }
        }
      }
    }
    out += colored[i];
  }
  return out;
}

const std::vector<std::pair<EAbilityStatToken, std::vector<std::string_view>>>&
HeroAbilityGenericDescriptionBehaviour::Aliases() {
  using T = EAbilityStatToken;
  // Built once, on the first call, so the returned reference stays valid for later callers. A
  // token without an entry here would be shown as 0.
  static const std::vector<std::pair<EAbilityStatToken, std::vector<std::string_view>>> aliases{
      {T::ActiveChance, {"activeChance"}},
      {T::ChanceActive, {"chanceActive", "ChanceActive", "changeActive", "chance"}},
      {T::Duration, {"duration", "slowDuration", "burningDuration"}},
      {T::SlowPercentage, {"slowPercentage", "slowPercent"}},
      {T::MaxHealthDamage, {"maxHealthDamagePct", "maxHealthDamage"}},
      {T::DamagePercent,
       {"damagePercent", "atkSpdPercent", "rightHandAtkDmgPercent", "critPercent", "damagePercentage"}},
      {T::Damage, {"damage"}},
      {T::KnockBackDistance, {"knockBackDistance"}},
      {T::Cooldown, {"cooldown"}},
      {T::ReductionPercentage, {"reductionPercentage"}},
      {T::CoinFound, {"coinFound"}},
      {T::TimeStun, {"timeStun"}},
      {T::IsEffectActive, {"isEffectActive"}},
      {T::NumberOfBlades, {"numberOfBlades"}},
      {T::NumberOfJump, {"numberOfJump"}},
      {T::BounceCount, {"bounceCount"}},
      // The two names stay crossed: the area token reads the health percent and the other way round.
      {T::HealthPercent, {"area", "bossEnemyExecutePercent"}},
      {T::Area, {"healthPercent"}},
      {T::ExecuteThresholdPercent, {"executeThresholdPercent"}},
      {T::NumberBullets,
       {"numberBullets", "numberBullet", "numberTargets", "numberAttacks", "projectileCount", "rollCounts",
        "streamCount", "cloneNumber"}},
      {T::PercentHealthRecovery, {"percentHealthRecovery"}},
      {T::LifeTime, {"lifeTime", "spinDuration"}},
      {T::SlowAttackPercentage, {"slowAttackPercentage"}},
      {T::SlowMovePercentage, {"slowMovePercentage"}},
      {T::NumberOfTentacles, {"numberOfTentacles"}},
      {T::Interval, {"interval", "tickInterval"}},
      {T::DamagePercentDb, {"damagePercentDb"}},
      {T::ActiveChanceDb, {"activeChanceDb"}},
      {T::ComboChance, {"comboChance"}},
      {T::DamageMultiply, {"damageMultiply", "damagePercentPerTick"}},
      {T::FistCount, {"fistCount"}},
      {T::DamagePercentExplode, {"damagePercentExplode"}},
      {T::MinNumberOfTargets, {"minNumberOfTargets"}},
      {T::RetentionTime, {"retentionTime"}},
      {T::AtkSpeedPercentage, {"atkSpeedPercentage", "leftHandAtkSpdPercent"}},
      {T::SkillCdPercent, {"leftHandSkillCdPercent"}},
      {T::MpPerHit, {"rightHandMpPerHit"}},
      {T::HitCount, {"hitCount"}},
      {T::BounceCountMin, {"bounceCountMin", "minBounce"}},
      {T::BounceCountMax, {"bounceCountMax", "maxBounce"}},
      {T::ArmorReductionPerTick, {"armorReductionPerTick"}},
      {T::MinResource, {"minGoldBonus"}},
      {T::MaxResource, {"maxGoldBonus"}},
      {T::MinValue, {"minDamageBonus", "minLifeTime", "minHit", "minShot"}},
      {T::MaxValue, {"maxDamageBonus", "maxLifeTime", "maxHit", "maxShot"}},
      {T::DamagePercentIncrease, {"damagePercentIncrease"}},
      {T::HpRestore, {"hpRestore"}},
      {T::MpRestore, {"mpRestore"}},
      {T::AtkPercentage, {"atkPercentage"}},
      {T::AtsPercentage, {"atsPercentage"}},
      {T::CritDmgPercentage, {"critDmgPercentage"}},
      {T::CritChancePercentage, {"critChancePercentage"}},
      {T::BurningDpsPercent, {"burningDpsPercent", "damageBurningPercent"}},
      {T::FreezeDuration, {"freezeDuration"}},
      {T::FirstHitMul, {"firstHitMul"}},
      {T::SecondHitMul, {"secondHitMul"}},
      {T::DistanceKnocback, {"distanceKnocback"}},
  };
  return aliases;
}

// The result has one value per entry of `tokens`, in the same order, because placeholder {i} is
// filled from position i.
std::vector<float> HeroAbilityGenericDescriptionBehaviour::CollectArguments(
    int hero_level, const LevelUnlockBehaviourList& behaviours) const {
  Bag bag;
  for (const auto& behaviour : behaviours) {
    if (!behaviour || behaviour->level > hero_level) continue;
    const std::string* name = StringOf(*behaviour, "abilityName");
    if (!name) name = StringOf(*behaviour, "AbilityName");
    if (!name || *name != abilityName) continue;
    // Additive grants sum and others replace, so list order matters: a plain 10 followed by an
    // additive 5 gives 15, but the additive 5 followed by the plain 10 gives 10.
    bool adding = behaviour->Type().IsA(ember::TypeOf<AddDataAbilityHeroBehaviour>());
    if (const AbilityData* data = AbilityDataOf(*behaviour)) {
      ReadRecord(*data, adding, bag);
      // Effects are read after the data itself and under the same mode. With a duration of 4 in
      // the data and 2 in an effect, a replacing grant leaves 2 and an adding one contributes 6.
      for (const EffectData* effect : EffectsOf(*data)) ReadRecord(*effect, adding, bag);
    } else {
      ReadRecord(*behaviour, adding, bag);
    }
  }
  std::vector<float> args;
  for (EAbilityStatToken token : tokens) {
    auto found = bag.find(token);
    // A token no grant supplied becomes 0 instead of being skipped, which would shift the later
    // placeholders.
    float value = found == bag.end() ? 0.0f : found->second;
    // Scaling waits until all grants are merged, so fractions are summed first. 0.25 becomes 25,
    // 30 stays 30, and exactly 1 counts as the whole and becomes 100.
    if (IsPercentToken(token) && value <= 1.0f) value *= 100.0f;
    args.push_back(value);
  }
  return args;
}

// With no tokens there are no arguments, and the template comes back unchanged and without added
// colour.
std::string HeroAbilityGenericDescriptionBehaviour::GetDescription(
    int hero_level, const LevelUnlockBehaviourList& behaviours) const {
  std::string text = TableText("HeroAbilityDescription", descriptionKey);
  return FormatWithColoredPlaceholders(text, CollectArguments(hero_level, behaviours));
}

// A linear search in which the first row with the id wins. The pointer leads into the row vector
// and is invalid once that vector is reallocated.
const HeroAbilityDescriptionDataConfig*
HeroAbilityDescriptionGlobalDataConfig::GetHeroAbilityDescriptionDataConfig(const std::string& id) const {
  for (const auto& row : abilityDescriptionDataConfigs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Shown texts hold no number token: the same text is printed raw elsewhere, so numbers are written out.
TABLE_RULE(AbilityTextsWriteTheirNumbersOut) {
  const auto* abilities =
      tables.Get<HeroAbilityDescriptionGlobalDataConfig>("HeroAbilityDescriptionGlobalDataConfig");
  if (!abilities) return;
  for (std::size_t h = 0; h < abilities->abilityDescriptionDataConfigs.size(); ++h) {
    const auto& hero = abilities->abilityDescriptionDataConfigs[h];
    for (std::size_t a = 0; a < hero.abilityDescriptionBehaviours.size(); ++a) {
      const auto& ability = hero.abilityDescriptionBehaviours[a];
      std::string place = "abilityDescriptionDataConfigs[" + std::to_string(h) +
                          "].abilityDescriptionBehaviours[" + std::to_string(a) + "]";
      // Reported and skipped at once, because the checks below dereference the entry.
      if (!ability) {
        report.Problem("HeroAbilityDescriptionGlobalDataConfig.json", place,
                       "an ability entry is never null");
        continue;
      }
      tables.RequireText(report, "HeroAbilityDescriptionGlobalDataConfig.json", place, "HeroAbilityName",
                         ability->descriptionKey);
      tables.RequireText(report, "HeroAbilityDescriptionGlobalDataConfig.json", place,
                         "HeroAbilityDescription", ability->descriptionKey);
      tables.RequireText(report, "HeroAbilityDescriptionGlobalDataConfig.json", place + ".abilityType",
                         "AbilityType", ember::EnumName(ability->abilityType));
      // Only the generic behaviour has a token list, so other kinds of ability pass this check.
      auto* generic = dynamic_cast<const HeroAbilityGenericDescriptionBehaviour*>(ability.get());
      if (generic && !generic->tokens.empty()) {
        report.Problem("HeroAbilityDescriptionGlobalDataConfig.json", place + ".tokens",
                       "leave tokens empty and write the numbers into the text");
      }
    }
  }
}

}  // namespace emberwall
