// The revive offer: blessing groups drawn by weight (group 0 is the healing one), the price of each revive in
// order (their count is the revive limit), and the blessings' parameters and texts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/level_unlock_behaviour.h"
#include "config/weighted_table.h"

namespace emberwall {

EMBER_ENUM(EInGameReviveBlessing, None = 0, FortressWallRestoreHp = 1, FortressWallImmune = 2,
           ReceiveInGameResource = 3, UnitEnhancement = 4, UltimatePulse = 5, LegionSelection = 6,
           FortressWallRestoreHpOverTime = 7)

class InGameReviveBlessingParams : public ember::Record {
 public:
  virtual std::string FormatDescription(const std::string& description) const { return description; }
  DESCRIBE(InGameReviveBlessingParams, void)
};

class FloatValueBlessingParams final : public InGameReviveBlessingParams {
 public:
  std::string FormatDescription(const std::string& description) const override;
  float value = 0;
  DESCRIBE(FloatValueBlessingParams, InGameReviveBlessingParams, value)
};

class MultipleFloatValueBlessingParams final : public InGameReviveBlessingParams {
 public:
  std::string FormatDescription(const std::string& description) const override;
  std::vector<float> values;
  DESCRIBE(MultipleFloatValueBlessingParams, InGameReviveBlessingParams, values)
};

class RewardsBlessingParams final : public InGameReviveBlessingParams {
 public:
  std::string FormatDescription(const std::string& description) const override;
  std::vector<InGameResource> rewards;
  DESCRIBE(RewardsBlessingParams, InGameReviveBlessingParams, rewards)
};

class UltimatePulseBlessingParams final : public InGameReviveBlessingParams {
 public:
  std::string poolEntry;
  float radius = 0;
  float angleDeg = 0;
  float hpPercentage = 0;
  std::vector<std::shared_ptr<EffectData>> effectData;
  DESCRIBE(UltimatePulseBlessingParams, InGameReviveBlessingParams, poolEntry, radius, angleDeg, hpPercentage,
           effectData)
};

class NoReviveBlessingParams final : public InGameReviveBlessingParams {
 public:
  DESCRIBE(NoReviveBlessingParams, InGameReviveBlessingParams)
};

struct InGameReviveBlessingDataConfig {
  int id = 0;
  EInGameReviveBlessing reviveBlessing = EInGameReviveBlessing::None;
  std::shared_ptr<InGameReviveBlessingParams> parameters;
  std::string sprIcon;
  std::string description;

  // The text key: the id in decimal, in the table "ReviveDescription".
  std::string DescriptionKey() const { return std::to_string(id); }
  // The localised description through the parameters.
  std::string GetFormatDescription() const;
  std::string GetFormatDescription(const std::string& text) const;

  bool operator==(const InGameReviveBlessingDataConfig& other) const { return id == other.id; }

  DESCRIBE(InGameReviveBlessingDataConfig, void, id, reviveBlessing, parameters, sprIcon, description)
};

struct InGameReviveBlessingDataConfigGroup {
  WeightedTable<InGameReviveBlessingDataConfig> ingameReviveBlessingGroup;
  DESCRIBE(InGameReviveBlessingDataConfigGroup, void, ingameReviveBlessingGroup)
};

struct ReviveOption {
  int index = 0;  // order of the option
  EResourceType resourceType = EResourceType::None;
  int value = 0;  // the price; an ad when resourceType is Ads
  DESCRIBE(ReviveOption, void, index, resourceType, value)
};

class InGameReviveBlessingGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "InGameReviveBlessingGlobalDataConfig"; }

  const std::vector<std::string>& GetAllReviveBlessingIcon() const { return allIconConfigs; }
  // A weighted draw from group 0, which must exist.
  InGameReviveBlessingDataConfig GetRandomHealing() const;
  // `count` distinct groups other than the healing one, in random order.
  std::vector<const InGameReviveBlessingDataConfigGroup*> GetRandomExceptHealing(int count) const;
  // The price of revive number `revive_count` (from 0) in index order; none past the limit.
  std::optional<ReviveOption> TryGetReviveOption(int revive_count) const;

  std::vector<std::string> allIconConfigs;
  std::vector<InGameReviveBlessingDataConfigGroup> reviveBlessingConfigGroups;
  std::vector<std::optional<ReviveOption>> reviveBlessingOptions;

  DESCRIBE(InGameReviveBlessingGlobalDataConfig, void, allIconConfigs, reviveBlessingConfigGroups,
           reviveBlessingOptions)
};

}  // namespace emberwall
