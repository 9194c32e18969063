/*
 * Fills in the texts of the fortress wall's talent nodes, looks up nodes and icons in the loaded
 * tree, and checks the tree's data with two table rules. A node's description starts from a string
 * chosen by its kind; a minor node puts its own value into it, while a major node hands it to its
 * parameters object, whose class decides which numbers go in. The lookups are linear scans that
 * return the first match, so they rely on the unique ids the first rule checks. The second rule
 * checks the numbering by which nodes are learned. Both rules report problems and change nothing
 * in the table.
 */
#include "config/fortress_wall_global_data_config.h"

#include <algorithm>

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(FortressWallConfig, FortressWallGlobalDataConfig, "FortressWallGlobalDataConfig", AtStart, 14)

std::string IntValueFortressWallMajorNodeParams::FormatDescription(std::string_view description) const {
  // The namespace must be written out here: inside the class, the member of the same name hides
  // the free function that does the formatting.
  return emberwall::FormatDescription(description, static_cast<float>(value));
}
std::string FloatValueFortressWallMajorNodeParams::FormatDescription(std::string_view description) const {
  return emberwall::FormatDescription(description, static_cast<float>(value));
}
std::string MinefieldValueFortressWallMajorNodeParams::FormatDescription(std::string_view description) const {
  // Only the percentage goes into the text; the mine's area never appears in the description.
  return emberwall::FormatDescription(description, maxWallHpPercent);
}
std::string CourageValueFortressWallMajorNodeParams::FormatDescription(std::string_view description) const {
  // The order of the list is the order of the placeholders: the threshold fills {0} and the
  // increase {1}. With 30 and 20, a text that uses them the other way round would show the wrong
  // number in each place.
  return emberwall::FormatDescription(description,
                                      std::vector<float>{wallHpThresholdPercent, damageIncreasePercent});
}
std::string ManaDrainValueFortressWallMajorNodeParams::FormatDescription(std::string_view description) const {
  return emberwall::FormatDescription(description,
                                      std::vector<float>{manaRestoreMultiplier, manaRestoreDuration});
}
std::string InvulnerableValueFortressWallMajorNodeParams::FormatDescription(
    std::string_view description) const {
  return emberwall::FormatDescription(description,
                                      std::vector<float>{wallHpThresholdPercent, invulnerableDuration});
}

std::string FortressWallMinorNodeDataConfig::GetName() const {
  return ExtensionLocalization::GetEnumString(ExtensionLocalization::FORTRESS_WALL_MINOR_NODE_NAME, nodeType,
                                              "");
}
std::string FortressWallMinorNodeDataConfig::GetDescription() const {
  // The string is shared by all minor nodes of the kind, so the value is what tells two of them
  // apart in the text.
  return emberwall::FormatDescription(
      ExtensionLocalization::GetEnumString(ExtensionLocalization::FORTRESS_WALL_MINOR_NODE_DESCRIPTION,
                                           nodeType, ""),
      value);
}
std::string FortressWallMinorNodeDataConfig::GetQuote() const {
  return ExtensionLocalization::GetEnumString(ExtensionLocalization::FORTRESS_WALL_MINOR_NODE_QUOTE, nodeType,
                                              "");
}
std::string FortressWallMajorNodeDataConfig::GetName() const {
  return ExtensionLocalization::GetEnumString(ExtensionLocalization::FORTRESS_WALL_MAJOR_NODE_NAME, nodeType,
                                              "");
}
std::string FortressWallMajorNodeDataConfig::GetDescription() const {
  std::string text = ExtensionLocalization::GetEnumString(
      ExtensionLocalization::FORTRESS_WALL_MAJOR_NODE_DESCRIPTION, nodeType, "");
  // A node without parameters shows the raw text, with any placeholders left in it. Otherwise the
  // virtual call lets the parameters' class choose the values.
  return valueParams ? valueParams->FormatDescription(text) : text;
}

std::string FortressWallNodesSpriteDataConfig::GetMinorNodeIcon(EMinorFortressWallNodeType type) const {
  for (const auto& row : fortressWallMinorNodeDataList) {
    if (row.minorType == type) return row.sprIcon;
  }
  // A kind without a row gives an empty icon name, so callers must be ready for one.
  return {};
}

std::string FortressWallNodesSpriteDataConfig::GetMajorNodeIcon(EMajorFortressWallNodeType type) const {
  for (const auto& row : fortressWallMajorNodeDataList) {
    if (row.majorType == type) return row.sprIcon;
  }
  return {};
}

// Takes the first match in list order, which is the lowest such level as long as the levels rise,
// as the FortressWallTree rule expects.
int FortressWallGlobalDataConfig::GetFirstNodeGroupLevelHasMajorNode() const {
  for (const FortressWallNodeGroupDataConfig& group : nodeGroupDataConfigs) {
    if (group.hasMajorNode) return group.level;
  }
  return -1;
}

// Searches every group, since an id does not tell its group. The pointer leads into the table's
// own vectors, so it must not outlive them, and it is null for an unknown id. Minor and major ids
// are counted separately: id 1 can name one node of each sort.
const FortressWallMinorNodeDataConfig* FortressWallGlobalDataConfig::GetMinorNodeDataConfig(int id) const {
  for (const FortressWallNodeGroupDataConfig& group : nodeGroupDataConfigs) {
    for (const FortressWallMinorNodeDataConfig& node : group.minorNodeDataConfigs) {
      if (node.id == id) return &node;
    }
  }
  return nullptr;
}

const FortressWallMajorNodeDataConfig* FortressWallGlobalDataConfig::GetMajorNodeDataConfig(int id) const {
  for (const FortressWallNodeGroupDataConfig& group : nodeGroupDataConfigs) {
    // The flag is tested first because a group without a major node still holds a default one with
    // id 0, which a lookup of 0 would otherwise find.
    if (group.hasMajorNode && group.majorNodeDataConfig.id == id) return &group.majorNodeDataConfig;
  }
  return nullptr;
}

// Only None gives an empty name. Every kind not listed falls to the integer parameters, so a new
// kind with a class of its own needs a case here, or the tree rule will demand the integer class
// for it.
std::string_view MajorNodeParamsClassName(EMajorFortressWallNodeType type) {
  switch (type) {
    case EMajorFortressWallNodeType::Minefield: return "MinefieldValueFortressWallMajorNodeParams";
    case EMajorFortressWallNodeType::Courage: return "CourageValueFortressWallMajorNodeParams";
    case EMajorFortressWallNodeType::ManaDrain: return "ManaDrainValueFortressWallMajorNodeParams";
    case EMajorFortressWallNodeType::Invulnerable: return "InvulnerableValueFortressWallMajorNodeParams";
    case EMajorFortressWallNodeType::None: return {};
    default: return "IntValueFortressWallMajorNodeParams";
  }
}

// Unique node ids, levels that rise, a price on every node and major parameters that fit their kind.
TABLE_RULE(FortressWallTree) {
  const auto* wall = tables.Get<FortressWallGlobalDataConfig>("FortressWallGlobalDataConfig");
  if (!wall) return;
  const std::string file = "FortressWallGlobalDataConfig.json";
  // Both lists span the whole tree, so an id repeated in a different group is caught too.
  std::vector<int> minor_ids;
  std::vector<int> major_ids;
  // Starting from 0 makes the first group's level at least 1. Equal levels count as not rising.
  int previous_level = 0;
  for (std::size_t g = 0; g < wall->nodeGroupDataConfigs.size(); ++g) {
    const FortressWallNodeGroupDataConfig& group = wall->nodeGroupDataConfigs[g];
    std::string place = Place("nodeGroupDataConfigs", g);
    if (group.level <= previous_level) report.Problem(file, place + ".level", "expected levels that rise");
    // The level is taken over even after a problem, so each group is compared with its direct
    // predecessor: levels 5, 3, 4 report the 3 but not the 4.
    previous_level = group.level;
    for (std::size_t n = 0; n < group.minorNodeDataConfigs.size(); ++n) {
      const FortressWallMinorNodeDataConfig& node = group.minorNodeDataConfigs[n];
      std::string node_place = place + "." + Place("minorNodeDataConfigs", n);
      if (std::find(minor_ids.begin(), minor_ids.end(), node.id) != minor_ids.end()) {
        report.Problem(file, node_place + ".id", "expected a unique minor node id");
      }
      minor_ids.push_back(node.id);
      if (node.nodeType == EMinorFortressWallNodeType::None)
        report.Problem(file, node_place + ".nodeType", "expected a kind");
      if (node.levelRequire != group.level) {
        report.Problem(file, node_place + ".levelRequire", "expected the group's level");
      }
      if (!node.resourceRequire) report.Problem(file, node_place + ".resourceRequire", "expected a price");
    }
    // What a group without a major node holds in that field is ignored, and its id stays out of
    // the list the chain check uses.
    if (!group.hasMajorNode) continue;
    const FortressWallMajorNodeDataConfig& major = group.majorNodeDataConfig;
    std::string major_place = place + ".majorNodeDataConfig";
    if (std::find(major_ids.begin(), major_ids.end(), major.id) != major_ids.end()) {
      report.Problem(file, major_place + ".id", "expected a unique major node id");
    }
    major_ids.push_back(major.id);
    if (!major.resourceRequire) report.Problem(file, major_place + ".resourceRequire", "expected a price");
    // A node of no kind is reported for its kind alone, as there is no class to hold its
    // parameters against. For the others, missing parameters and parameters of the wrong class
    // give the same problem.
    std::string_view expected = MajorNodeParamsClassName(major.nodeType);
    if (expected.empty()) {
      report.Problem(file, major_place + ".nodeType", "expected a kind");
    } else if (!major.valueParams || major.valueParams->Type().name != expected) {
      report.Problem(
          file, major_place + ".valueParams",
          "expected a " + std::string(expected) + " for " + std::string(ember::EnumName(major.nodeType)));
    }
  }
  // The chains need a second pass: a node may name a major node of a later group, whose id is
  // known only after the first pass has gone through them all. A chain of 0 means no link and is
  // not looked up.
  for (std::size_t g = 0; g < wall->nodeGroupDataConfigs.size(); ++g) {
    const FortressWallNodeGroupDataConfig& group = wall->nodeGroupDataConfigs[g];
    int chain = group.majorNodeDataConfig.chainId;
    if (group.hasMajorNode && chain > 0 &&
        std::find(major_ids.begin(), major_ids.end(), chain) == major_ids.end()) {
      report.Problem(file, Place("nodeGroupDataConfigs", g, "majorNodeDataConfig.chainId"),
                     "expected the id of a major node");
    }
  }
}

}  // namespace emberwall

namespace emberwall {

// The learning order steps by id: minor ids run 1, 2, ... up the tree with each group listing its own from
// the highest (the row's top) down, and major ids run 1, 2, ... each linked to the one below it.
TABLE_RULE(FortressWallLearningOrder) {
  const auto* wall = tables.Get<FortressWallGlobalDataConfig>("FortressWallGlobalDataConfig");
  if (!wall) return;
  const std::string file = "FortressWallGlobalDataConfig.json";
  // The lowest minor id the current group may use, and below it the id its major node should have.
  int next_minor = 1;
  int next_major = 1;
  for (std::size_t g = 0; g < wall->nodeGroupDataConfigs.size(); ++g) {
    const FortressWallNodeGroupDataConfig& group = wall->nodeGroupDataConfigs[g];
    const std::string place = Place("nodeGroupDataConfigs", g);
    const auto& minors = group.minorNodeDataConfigs;
    for (std::size_t n = 0; n < minors.size(); ++n) {
      // Counts down within the group. With 3 minor nodes in the first group and 2 in the second,
      // the first must list 3, 2, 1 and the second 5, 4. The subtraction cannot wrap, since n
      // stays below the size.
      const int expected = next_minor + static_cast<int>(minors.size() - 1 - n);
      if (minors[n].id != expected) {
        report.Problem(
            file, place + "." + Place("minorNodeDataConfigs", n) + ".id",
            "expected " + std::to_string(expected) + ": ids rise up the tree, each row listed top first");
      }
    }
    // Moves on by the number of nodes, not by the ids found, so one wrong id does not make the
    // groups after it look wrong.
    next_minor += static_cast<int>(minors.size());
    // Such a group uses up no major number; the next major node continues the count.
    if (!group.hasMajorNode) continue;
    const FortressWallMajorNodeDataConfig& major = group.majorNodeDataConfig;
    if (major.id != next_major) {
      report.Problem(file, place + ".majorNodeDataConfig.id", "expected " + std::to_string(next_major));
    }
    // The first major node must have chain 0, and the third, with id 3, must have chain 2.
    if (major.chainId != next_major - 1) {
      report.Problem(
          file, place + ".majorNodeDataConfig.chainId",
          "expected " + std::to_string(next_major - 1) + ": the major node below, or 0 for the first");
    }
    ++next_major;
  }
}

}  // namespace emberwall
