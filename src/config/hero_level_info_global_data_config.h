// The info lines a hero's screens show per level and per star: which text applies from which level, and
// which ability a star line upgrades.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

// One line of a sheet: column name to text.
using SheetLine = std::map<std::string, std::string>;

struct HeroLevelInfoData {
  static constexpr const char* STR_LEVEL = "Level";
  static constexpr const char* STR_REQUEST_VALUE = "RequestValue";
  static constexpr const char* STR_KEY_DESCRIPTION = "Key";

  HeroLevelInfoData() = default;
  // requestValue from "RequestValue", else "Level"; keyDescription from "Key". Throws std::invalid_argument
  // for a value that is not a whole number.
  HeroLevelInfoData(std::string hero_id, const SheetLine& line);

  std::string heroId;
  int requestValue = 0;  // the level from which the line applies
  std::string keyDescription;

  DESCRIBE(HeroLevelInfoData, void, heroId, requestValue, keyDescription)
};

struct HeroStarInfoData {
  static constexpr const char* STR_REQUEST_VALUE = "RequestValue";
  static constexpr const char* STR_KEY_ABILITY = "KeyAbility";
  static constexpr const char* STR_KEY_DESCRIPTION = "Key";

  HeroStarInfoData() = default;
  HeroStarInfoData(std::string hero_id, const SheetLine& line);

  std::string heroId;
  int requestValue = 0;  // the star from which the line applies
  std::string keyAbility;
  std::string keyDescription;

  DESCRIBE(HeroStarInfoData, void, heroId, requestValue, keyAbility, keyDescription)
};

struct HeroLevelInfoDataConfig {
  HeroLevelInfoDataConfig() = default;
  explicit HeroLevelInfoDataConfig(std::string hero_id) : id(std::move(hero_id)) {}
  std::string id;
  std::vector<HeroLevelInfoData> levelInfoDataList;

  DESCRIBE(HeroLevelInfoDataConfig, void, id, levelInfoDataList)
};

struct HeroStarInfoDataConfig {
  HeroStarInfoDataConfig() = default;
  explicit HeroStarInfoDataConfig(std::string hero_id) : id(std::move(hero_id)) {}
  std::string id;
  std::vector<HeroStarInfoData> starInfoDataList;

  DESCRIBE(HeroStarInfoDataConfig, void, id, starInfoDataList)
};

class HeroLevelInfoGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "HeroLevelInfoGlobalDataConfig"; }

  const HeroLevelInfoDataConfig* GetHeroLevelInfoDataConfigByID(const std::string& id) const;
  const HeroStarInfoDataConfig* GetHeroStarInfoDataConfigByID(const std::string& id) const;
  // The hero's star lines that upgrade this ability; 0 when the hero has none.
  int GetCountUpgradeSkillHero(const std::string& id, const std::string& description_key) const;
  // The same, counting only lines from stars up to `star`.
  int GetCountUpgradeSkillHeroByStar(const std::string& id, const std::string& key_ability, int star) const;

  std::vector<HeroLevelInfoDataConfig> heroLevelInfoDataConfigs;
  std::vector<HeroStarInfoDataConfig> heroStarInfoDataConfigs;

  DESCRIBE(HeroLevelInfoGlobalDataConfig, void, heroLevelInfoDataConfigs, heroStarInfoDataConfigs)
};

}  // namespace emberwall
