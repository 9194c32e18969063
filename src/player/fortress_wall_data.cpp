/*
 * Serves the minor and major lists through the same helpers for finding, adding and taking the
 * last node. New nodes go to the end, so the last entry is the newest learned. Normalize removes
 * null entries, which Find skips but Last would hand back as if nothing were learned.
 */
#include "player/fortress_wall_data.h"

#include <algorithm>

namespace emberwall {
namespace {

FortressWallNodePtr Find(const std::vector<FortressWallNodePtr>& nodes, int id) {
  for (const auto& node : nodes) {
    if (node && node->id == id) return node;
  }
  return nullptr;
}

FortressWallNodePtr Last(const std::vector<FortressWallNodePtr>& nodes) {
  return nodes.empty() ? nullptr : nodes.back();
}

// Learning a node again changes nothing: it keeps its first place in the order.
void AddOnce(std::vector<FortressWallNodePtr>& nodes, int id) {
  if (!Find(nodes, id)) nodes.push_back(std::make_shared<FortressWallNodeData>(id));
}

}  // namespace

bool FortressWallData::Normalize() {
  bool changed = std::erase_if(minorNodes, [](const auto& n) { return !n; }) > 0;
  // The |= always evaluates its right side, so the major list is cleaned even when the minor one
  // already changed.
  changed |= std::erase_if(majorNodes, [](const auto& n) { return !n; }) > 0;
  return changed;
}

void FortressWallData::AddMinorNode(int id) { AddOnce(minorNodes, id); }
void FortressWallData::AddMajorNode(int id) { AddOnce(majorNodes, id); }
FortressWallNodePtr FortressWallData::GetMinorNodeData(int id) const { return Find(minorNodes, id); }
FortressWallNodePtr FortressWallData::GetMajorNodeData(int id) const { return Find(majorNodes, id); }
FortressWallNodePtr FortressWallData::GetLastLearnedMinorNode() const { return Last(minorNodes); }
FortressWallNodePtr FortressWallData::GetLastLearnedMajorNode() const { return Last(majorNodes); }

}  // namespace emberwall
