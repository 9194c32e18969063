// One row of the fortress-wall tree: the level that opens it, its minor nodes (top of the row first) and,
// when the row has one, its major node. The edge joins a major node to the major node it chains to.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "lobby/fortress/ui_fortress_wall_node.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

struct FortressWallNodeGroupDataConfig;

class UIFortressWallNodeEdge : public UIComponent {
 public:
  ember::Ref<ember::Node> goFill;
  ember::Ref<ember::ui::Image> imgFill;
  float sizeDeltaX = 16;  // the edge's width, UI pixels

  // Spans the edge between the two nodes, which stand one above the other.
  void Setup(ember::Node& start, ember::Node& end);
  void SetFillProgress(float progress);

  DESCRIBE(UIFortressWallNodeEdge, UIComponent, goFill, imgFill, sizeDeltaX)
};

class UIFortressWallNodeGroup : public UIComponent {
 public:
  ember::Ref<ember::Node> rectTfMajor;
  ember::Ref<ember::Node> goLearnable;
  ember::Ref<ember::Node> goUnLearnable;
  ember::Ref<ember::ui::Label> txtLevelLearnable;
  ember::Ref<ember::ui::Label> txtLevelUnLearnable;
  std::vector<ember::Ref<UIMinorFortressWallNode>> minorNodes;  // top of the row first
  ember::Ref<UIMajorFortressWallNode> majorNode;

  void Setup(int playerLevel, const FortressWallNodeGroupDataConfig* groupConfig,
             int firstNodeGroupLevelHasMajorNode);
  bool HasMajorNode() const;
  int GetMajorNodeId() const;
  void DrawMajorNodeEdge();
  const FortressWallNodeGroupDataConfig* NodeGroupConfig() const { return _nodeGroupConfig; }
  UIMajorFortressWallNode* MajorNode() const { return majorNode.Get(); }

  DESCRIBE(UIFortressWallNodeGroup, UIComponent, rectTfMajor, goLearnable, goUnLearnable, txtLevelLearnable,
           txtLevelUnLearnable, minorNodes, majorNode)

 private:
  const FortressWallNodeGroupDataConfig* _nodeGroupConfig = nullptr;
};

}  // namespace emberwall
