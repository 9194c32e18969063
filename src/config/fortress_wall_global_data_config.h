// The fortress-wall talent tree: groups in display order, one per player level that opens talents. A group
// holds minor nodes (small bonuses of a few kinds; a run sums the learned ones per kind) and at most one
// major node (a wall ability with its own parameters). The save names learned nodes by id, so ids are unique.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/table_enums.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace emberwall {

EMBER_ENUM(EFortressWallNodeType, None = 0, Minor = 1, Major = 2)

// The parameters of a major node; each kind of node has its own class, picked by "$type". Descriptions fill
// {0} and {1} with the values, as the formatter of description texts writes them.
class FortressWallMajorNodeParams : public ember::Record {
 public:
  virtual std::string FormatDescription(std::string_view description) const {
    return std::string(description);
  }
  DESCRIBE(FortressWallMajorNodeParams, void)
};

class IntValueFortressWallMajorNodeParams final : public FortressWallMajorNodeParams {
 public:
  int value = 0;
  std::string FormatDescription(std::string_view description) const override;
  DESCRIBE(IntValueFortressWallMajorNodeParams, FortressWallMajorNodeParams, value)
};

class FloatValueFortressWallMajorNodeParams final : public FortressWallMajorNodeParams {
 public:
  int value = 0;
  std::string FormatDescription(std::string_view description) const override;
  DESCRIBE(FloatValueFortressWallMajorNodeParams, FortressWallMajorNodeParams, value)
};

class MinefieldValueFortressWallMajorNodeParams final : public FortressWallMajorNodeParams {
 public:
  float maxWallHpPercent = 0;
  ember::Vec2 aoe{0, 0};  // the mine's area of effect
  std::string FormatDescription(std::string_view description) const override;
  DESCRIBE(MinefieldValueFortressWallMajorNodeParams, FortressWallMajorNodeParams, maxWallHpPercent, aoe)
};

class CourageValueFortressWallMajorNodeParams final : public FortressWallMajorNodeParams {
 public:
  float wallHpThresholdPercent = 0;
  float damageIncreasePercent = 0;
  std::string FormatDescription(std::string_view description) const override;
  DESCRIBE(CourageValueFortressWallMajorNodeParams, FortressWallMajorNodeParams, wallHpThresholdPercent,
           damageIncreasePercent)
};

class ManaDrainValueFortressWallMajorNodeParams final : public FortressWallMajorNodeParams {
 public:
  float manaRestoreMultiplier = 0;
  float manaRestoreDuration = 0;  // seconds
  std::string FormatDescription(std::string_view description) const override;
  DESCRIBE(ManaDrainValueFortressWallMajorNodeParams, FortressWallMajorNodeParams, manaRestoreMultiplier,
           manaRestoreDuration)
};

class InvulnerableValueFortressWallMajorNodeParams final : public FortressWallMajorNodeParams {
 public:
  float wallHpThresholdPercent = 0;
  float invulnerableDuration = 0;  // seconds
  std::string FormatDescription(std::string_view description) const override;
  DESCRIBE(InvulnerableValueFortressWallMajorNodeParams, FortressWallMajorNodeParams, wallHpThresholdPercent,
           invulnerableDuration)
};

struct FortressWallMinorNodeDataConfig {
  int id = 0;
  EMinorFortressWallNodeType nodeType = EMinorFortressWallNodeType::None;
  int levelRequire = 0;
  float value = 0;
  GameResourcePtr resourceRequire;
  std::string strQuote;  // authoring text

  // The kind's texts in the minor-node string tables; the description fills {0} with the value.
  std::string GetName() const;
  std::string GetDescription() const;
  std::string GetQuote() const;

  DESCRIBE(FortressWallMinorNodeDataConfig, void, id, nodeType, levelRequire, value, resourceRequire,
           strQuote)
};

struct FortressWallMajorNodeDataConfig {
  int id = 0;
  int chainId = 0;  // above 0: the major node the tree draws an edge to
  EMajorFortressWallNodeType nodeType = EMajorFortressWallNodeType::None;
  int levelRequire = 0;
  std::shared_ptr<FortressWallMajorNodeParams> valueParams;
  GameResourcePtr resourceRequire;
  std::string strQuote;

  // The parameters as the class a rule expects; null when the node holds another.
  // The kind's texts in the major-node string tables, the description filled by the parameters.
  std::string GetName() const;
  std::string GetDescription() const;

  template <typename Params>
  const Params* ParamsAs() const {
    return dynamic_cast<const Params*>(valueParams.get());
  }

  DESCRIBE(FortressWallMajorNodeDataConfig, void, id, chainId, nodeType, levelRequire, valueParams,
           resourceRequire, strQuote)
};

struct FortressWallNodeGroupDataConfig {
  FortressWallNodeGroupDataConfig() = default;
  explicit FortressWallNodeGroupDataConfig(int group_level) : level(group_level) {}

  int level = 0;
  bool hasMajorNode = false;
  std::vector<FortressWallMinorNodeDataConfig> minorNodeDataConfigs;
  FortressWallMajorNodeDataConfig majorNodeDataConfig;  // meaningful only with hasMajorNode

  const std::vector<FortressWallMinorNodeDataConfig>& MinorNodeDataConfigs() const {
    return minorNodeDataConfigs;
  }
  const FortressWallMajorNodeDataConfig& MajorNodeDataConfig() const { return majorNodeDataConfig; }

  DESCRIBE(FortressWallNodeGroupDataConfig, void, level, hasMajorNode, minorNodeDataConfigs,
           majorNodeDataConfig)
};

struct MinorFortressWallNodeSpriteDataConfig {
  EMinorFortressWallNodeType minorType = EMinorFortressWallNodeType::None;
  std::string sprIcon;
  std::string sprIconLock;
  std::string sprIconUnlock;
  DESCRIBE(MinorFortressWallNodeSpriteDataConfig, void, minorType, sprIcon, sprIconLock, sprIconUnlock)
};

struct MajorFortressWallNodeSpriteDataConfig {
  EMajorFortressWallNodeType majorType = EMajorFortressWallNodeType::None;
  std::string sprIcon;
  std::string sprIconLock;
  std::string sprIconUnlock;
  DESCRIBE(MajorFortressWallNodeSpriteDataConfig, void, majorType, sprIcon, sprIconLock, sprIconUnlock)
};

// The node icons and backgrounds of the tree.
struct FortressWallNodesSpriteDataConfig {
  std::string sprBgLock;
  std::string sprBgUnlock;
  std::string sprBgMaxLevel;
  std::vector<MinorFortressWallNodeSpriteDataConfig> fortressWallMinorNodeDataList;
  std::vector<MajorFortressWallNodeSpriteDataConfig> fortressWallMajorNodeDataList;

  std::string GetMinorNodeIcon(EMinorFortressWallNodeType type) const;
  std::string GetMajorNodeIcon(EMajorFortressWallNodeType type) const;

  DESCRIBE(FortressWallNodesSpriteDataConfig, void, sprBgLock, sprBgUnlock, sprBgMaxLevel,
           fortressWallMinorNodeDataList, fortressWallMajorNodeDataList)
};

class FortressWallGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string strLinkSheet;  // authoring sheet; the running game reads none of these three
  std::string strTabMinorNodeDataConfig;
  std::string strTabMajorNodeDataConfig;
  std::vector<FortressWallNodeGroupDataConfig> nodeGroupDataConfigs;
  FortressWallNodesSpriteDataConfig nodesSpriteDataConfig;

  std::string_view SheetLoadName() const override { return "FortressWallGlobalDataConfig"; }

  bool IsFirstNodeGroup(const FortressWallNodeGroupDataConfig& group) const {
    return !nodeGroupDataConfigs.empty() && &nodeGroupDataConfigs.front() == &group;
  }
  // -1 when no group has a major node.
  int GetFirstNodeGroupLevelHasMajorNode() const;
  const FortressWallMinorNodeDataConfig* GetMinorNodeDataConfig(int id) const;
  // Groups without a major node are skipped, whatever their major field holds.
  const FortressWallMajorNodeDataConfig* GetMajorNodeDataConfig(int id) const;
  std::string GetMinorNodeIcon(EMinorFortressWallNodeType type) const {
    return nodesSpriteDataConfig.GetMinorNodeIcon(type);
  }
  std::string GetMajorNodeIcon(EMajorFortressWallNodeType type) const {
    return nodesSpriteDataConfig.GetMajorNodeIcon(type);
  }

  DESCRIBE(FortressWallGlobalDataConfig, void, strLinkSheet, strTabMinorNodeDataConfig,
           strTabMajorNodeDataConfig, nodeGroupDataConfigs, nodesSpriteDataConfig)
};

// The class of parameters a major node of `type` carries; empty for kinds that carry none of their own.
std::string_view MajorNodeParamsClassName(EMajorFortressWallNodeType type);

}  // namespace emberwall
