/*
 * Joins the ids of the wall nodes the player has learnt with the config table, so that a run can
 * ask about them by type. Init adds up minor values and lists major types, and HasMajorNode and
 * GetMinorNodeValue answer from those two stores, so Init has to run first. GetMajorNodeParams
 * searches the player data and the table again on each call.
 */
#include "battle/run/in_game_fortress_wall_manager.h"

#include <algorithm>

#include "config/fortress_wall_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "player/fortress_wall_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {
namespace {

const FortressWallData* LearnedNodes() {
  UserData* data = UserDataManager::Ins().GetUserData();
  return data ? data->FortressWallData.get() : nullptr;
}

}  // namespace

void InGameFortressWallManager::Init() {
  const FortressWallData* learned = LearnedNodes();
  const FortressWallGlobalDataConfig* table = GlobalDataConfigLoader::Ins().FortressWallConfig();
  if (!learned || !table) return;
  for (const auto& node : learned->minorNodes) {
    if (!node) continue;
    // Nodes of one type add up: rows worth 5 and 3 leave 8. An id without a row adds nothing.
    if (const auto* row = table->GetMinorNodeDataConfig(node->id))
      _minorNodeDict[row->nodeType] += row->value;
  }
  for (const auto& node : learned->majorNodes) {
    if (!node) continue;
    if (const auto* row = table->GetMajorNodeDataConfig(node->id)) _majorNodes.push_back(row->nodeType);
  }
}

bool InGameFortressWallManager::HasMajorNode(EMajorFortressWallNodeType type) const {
  return std::find(_majorNodes.begin(), _majorNodes.end(), type) != _majorNodes.end();
}

float InGameFortressWallManager::GetMinorNodeValue(EMinorFortressWallNodeType type) const {
  auto found = _minorNodeDict.find(type);
  // Zero is the neutral bonus, so a type that was not learnt needs no separate check.
  return found == _minorNodeDict.end() ? 0.0f : found->second;
}

const FortressWallMajorNodeParams* InGameFortressWallManager::GetMajorNodeParams(
    EMajorFortressWallNodeType type) const {
  const FortressWallData* learned = LearnedNodes();
  const FortressWallGlobalDataConfig* table = GlobalDataConfigLoader::Ins().FortressWallConfig();
  if (!learned || !table) return nullptr;
  for (const auto& node : learned->majorNodes) {
    if (!node) continue;
    const auto* row = table->GetMajorNodeDataConfig(node->id);
    // The row keeps ownership of the parameters, and the first learnt node of the type decides.
    if (row && row->nodeType == type) return row->valueParams.get();
  }
  return nullptr;
}

}  // namespace emberwall
