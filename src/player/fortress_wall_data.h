// The fortress-wall talent tree as learned: minor and major nodes in the order learned, each once, and the
// height of the tree screen's progress bar.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

struct FortressWallNodeData {
  FortressWallNodeData() = default;
  explicit FortressWallNodeData(int node_id) : id(node_id) {}

  int id = 0;

  DESCRIBE(FortressWallNodeData, void, id)
};

using FortressWallNodePtr = std::shared_ptr<FortressWallNodeData>;

class FortressWallData {
 public:
  void Initialize() {}
  bool Normalize();

  void AddMinorNode(int id);
  void AddMajorNode(int id);
  bool HasMinorNode(int id) const { return GetMinorNodeData(id) != nullptr; }
  bool HasMajorNode(int id) const { return GetMajorNodeData(id) != nullptr; }
  FortressWallNodePtr GetMinorNodeData(int id) const;
  FortressWallNodePtr GetMajorNodeData(int id) const;
  FortressWallNodePtr GetLastLearnedMinorNode() const;
  FortressWallNodePtr GetLastLearnedMajorNode() const;
  void SetProgressHeight(float height) { progressHeight = height; }
  bool IsNewHeight(float height) const { return progressHeight < height; }

  std::vector<FortressWallNodePtr> minorNodes;
  std::vector<FortressWallNodePtr> majorNodes;
  float progressHeight = 0;  // in the tree screen's units

  DESCRIBE(FortressWallData, void, minorNodes, majorNodes, progressHeight)
};

}  // namespace emberwall
