/*
 * Turns sheet rows into a hero's level and star info lines, and answers lookups and counts over
 * the table's lists. Queries start from a hero id, scan the row list in order and take the first
 * match, so they need no index built beforehand. Both counts work on the star row found that way.
 * The table rule at the end checks star lines against the ability table by the same key the counts
 * match on.
 */
#include "config/hero_level_info_global_data_config.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "config/global_data_config_reader.h"
#include "config/hero_ability_description_global_data_config.h"

namespace emberwall {

EMBER_TABLE(HeroLevelInfoConfig, HeroLevelInfoGlobalDataConfig, "HeroLevelInfoGlobalDataConfig", AtStart, 18)

namespace {

// The text must be a number from its first character to its last: "12" gives 12, while "12a" stops
// at the "a" and throws, as do " 12", "+12" and a value too large for int. A missing column is
// read as empty text and throws too.
int WholeNumber(const SheetLine& line, const std::string& column) {
  auto found = line.find(column);
  const std::string text = found == line.end() ? std::string() : found->second;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("column " + column + ": expected a whole number, found \"" + text + "\"");
  }
  return value;
}

// Unlike WholeNumber, this accepts a missing column, which the caller cannot tell from an empty
// cell.
std::string Text(const SheetLine& line, const std::string& column) {
  auto found = line.find(column);
  return found == line.end() ? std::string() : found->second;
}

}  // namespace

// The choice goes by the column's presence, not its content: an empty "RequestValue" cell throws
// even when "Level" holds a number.
HeroLevelInfoData::HeroLevelInfoData(std::string hero_id, const SheetLine& line)
    : heroId(std::move(hero_id)),
      requestValue(WholeNumber(line, line.contains(STR_REQUEST_VALUE) ? STR_REQUEST_VALUE : STR_LEVEL)),
      keyDescription(Text(line, STR_KEY_DESCRIPTION)) {}

// A star line has no second column to fall back on, so one without "RequestValue" throws.
HeroStarInfoData::HeroStarInfoData(std::string hero_id, const SheetLine& line)
    : heroId(std::move(hero_id)),
      requestValue(WholeNumber(line, STR_REQUEST_VALUE)),
      keyAbility(Text(line, STR_KEY_ABILITY)),
      keyDescription(Text(line, STR_KEY_DESCRIPTION)) {}

const HeroLevelInfoDataConfig* HeroLevelInfoGlobalDataConfig::GetHeroLevelInfoDataConfigByID(
    const std::string& id) const {
  for (const HeroLevelInfoDataConfig& row : heroLevelInfoDataConfigs) {
    // The pointer leads into the table's own vector and holds only until that list changes.
    if (row.id == id) return &row;
  }
  return nullptr;
}

const HeroStarInfoDataConfig* HeroLevelInfoGlobalDataConfig::GetHeroStarInfoDataConfigByID(
    const std::string& id) const {
  for (const HeroStarInfoDataConfig& row : heroStarInfoDataConfigs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

int HeroLevelInfoGlobalDataConfig::GetCountUpgradeSkillHero(const std::string& id,
                                                            const std::string& description_key) const {
  const HeroStarInfoDataConfig* row = GetHeroStarInfoDataConfigByID(id);
  if (!row) return 0;
  int count = 0;
  for (const HeroStarInfoData& line : row->starInfoDataList) count += line.keyAbility == description_key;
  return count;
}

int HeroLevelInfoGlobalDataConfig::GetCountUpgradeSkillHeroByStar(const std::string& id,
                                                                  const std::string& key_ability,
                                                                  int star) const {
  const HeroStarInfoDataConfig* row = GetHeroStarInfoDataConfigByID(id);
  if (!row) return 0;
  int count = 0;
  for (const HeroStarInfoData& line : row->starInfoDataList) {
    // The given star is included and line order does not matter: with lines for the ability at
    // stars 1, 3 and 5, star 3 counts 2.
    count += line.keyAbility == key_ability && line.requestValue <= star;
  }
  return count;
}

// A star's line upgrades one of its hero's shown abilities and has its text.
TABLE_RULE(StarLinesNameAnAbilityAndHaveTheirText) {
  const auto* info = tables.Get<HeroLevelInfoGlobalDataConfig>("HeroLevelInfoGlobalDataConfig");
  const auto* abilities =
      tables.Get<HeroAbilityDescriptionGlobalDataConfig>("HeroAbilityDescriptionGlobalDataConfig");
  if (!info) return;
  for (std::size_t h = 0; h < info->heroStarInfoDataConfigs.size(); ++h) {
    const HeroStarInfoDataConfig& hero = info->heroStarInfoDataConfigs[h];
    const HeroAbilityDescriptionDataConfig* shown =
        abilities ? abilities->GetHeroAbilityDescriptionDataConfig(hero.id) : nullptr;
    for (std::size_t i = 0; i < hero.starInfoDataList.size(); ++i) {
      const HeroStarInfoData& line = hero.starInfoDataList[i];
      const std::string place =
          "heroStarInfoDataConfigs[" + std::to_string(h) + "].starInfoDataList[" + std::to_string(i) + "]";
      // Null entries in the ability list are passed over. A hero without an ability row has no
      // names at all, so this is false for its every line.
      const bool named =
          shown && std::any_of(shown->abilityDescriptionBehaviours.begin(),
                               shown->abilityDescriptionBehaviours.end(), [&line](const auto& ability) {
                                 return ability && ability->descriptionKey == line.keyAbility;
                               });
      // Without the ability table there is nothing to compare with, and only the text check below
      // runs.
      if (abilities && !named) {
        report.Problem("HeroLevelInfoGlobalDataConfig.json", place + ".keyAbility",
                       "\"" + line.keyAbility + "\" is no descriptionKey of " + hero.id +
                           "'s abilities in HeroAbilityDescriptionGlobalDataConfig");
      }
      tables.RequireText(report, "HeroLevelInfoGlobalDataConfig.json", place + ".keyDescription",
                         "HeroAbilityStarUpgrade", line.keyDescription);
    }
  }
}

}  // namespace emberwall
