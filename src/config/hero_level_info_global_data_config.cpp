#include "config/hero_level_info_global_data_config.h"

#include <charconv>
#include <stdexcept>

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(HeroLevelInfoConfig, HeroLevelInfoGlobalDataConfig, "HeroLevelInfoGlobalDataConfig", AtStart, 18)

namespace {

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

std::string Text(const SheetLine& line, const std::string& column) {
  auto found = line.find(column);
  return found == line.end() ? std::string() : found->second;
}

}  // namespace

HeroLevelInfoData::HeroLevelInfoData(std::string hero_id, const SheetLine& line)
    : heroId(std::move(hero_id)),
      requestValue(WholeNumber(line, line.contains(STR_REQUEST_VALUE) ? STR_REQUEST_VALUE : STR_LEVEL)),
      keyDescription(Text(line, STR_KEY_DESCRIPTION)) {}

HeroStarInfoData::HeroStarInfoData(std::string hero_id, const SheetLine& line)
    : heroId(std::move(hero_id)),
      requestValue(WholeNumber(line, STR_REQUEST_VALUE)),
      keyAbility(Text(line, STR_KEY_ABILITY)),
      keyDescription(Text(line, STR_KEY_DESCRIPTION)) {}

const HeroLevelInfoDataConfig* HeroLevelInfoGlobalDataConfig::GetHeroLevelInfoDataConfigByID(
    const std::string& id) const {
  for (const HeroLevelInfoDataConfig& row : heroLevelInfoDataConfigs) {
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
    count += line.keyAbility == key_ability && line.requestValue <= star;
  }
  return count;
}

}  // namespace emberwall
