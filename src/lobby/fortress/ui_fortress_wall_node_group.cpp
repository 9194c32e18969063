/*
 * Fills one row of the wall from its config and stretches the edge that links two major nodes.
 * Setup has to run first, since it stores the config pointer that HasMajorNode, GetMajorNodeId and
 * DrawMajorNodeEdge read. The row only borrows that config, and hands pointers into it to its node
 * widgets, so it must outlive them. DrawMajorNodeEdge looks up the other row through the wall
 * screen, so both rows need their Setup before it is called.
 */
#include "lobby/fortress/ui_fortress_wall_node_group.h"

#include <cmath>
#include <string>

#include "config/fortress_wall_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "lobby/fortress/canvas_fortress_wall.h"
#include "lobby/fortress/ui_fortress_wall_node.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void UIFortressWallNodeEdge::Setup(ember::Node& start, ember::Node& end) {
  ember::Vec2 a = start.WorldPosition();
  ember::Vec2 b = end.WorldPosition();
  ember::Node& node = GetNode();
  ember::Vec2 middle = (a + b) * 0.5f;
  auto* rect = node.GetComponent<ember::ui::Rect>();
  // Nodes at (100, 40) and (100, 240) give the middle (100, 140) and a length of 200. The edge is
  // never rotated, so the length is used as its height.
  float length = std::hypot(b.x - a.x, b.y - a.y);
  if (rect) {
    // Place it through its offset, which the layout keeps: the midpoint in the parent's space.
    ember::Vec2 here = node.WorldPosition();
    rect->offset = rect->offset + (middle - here);
    rect->size = {sizeDeltaX, length};
  } else {
    node.SetWorldPosition(middle);
  }
}

void UIFortressWallNodeEdge::SetFillProgress(float progress) {
  if (imgFill) imgFill->fill_amount = progress;
}

void UIFortressWallNodeGroup::Setup(int playerLevel, const FortressWallNodeGroupDataConfig* groupConfig,
                                    int firstNodeGroupLevelHasMajorNode) {
  _nodeGroupConfig = groupConfig;
  if (!groupConfig) return;
  bool open = playerLevel >= groupConfig->level;
  if (goLearnable) goLearnable->SetActive(open);
  if (goUnLearnable) goUnLearnable->SetActive(!open);
  std::string level = std::to_string(groupConfig->level);
  if (txtLevelLearnable) txtLevelLearnable->SetText(level);
  if (txtLevelUnLearnable) txtLevelUnLearnable->SetText(level);

  const auto& configs = groupConfig->minorNodeDataConfigs;
  // Configs fill the widgets from index 0 and leftover widgets are hidden: 3 configs on 5 widgets
  // set up 0 to 2 and switch off 3 and 4.
  for (std::size_t i = 0; i < minorNodes.size(); ++i) {
    UIMinorFortressWallNode* widget = minorNodes[i].Get();
    if (!widget) continue;
    bool used = i < configs.size();
    widget->GetNode().SetActive(used);
    if (used) widget->Setup(this, &configs[i]);
  }
  const FortressWallGlobalDataConfig* table = GlobalDataConfigLoader::Ins().FortressWallConfig();
  // The row's lowest node is its last used widget, index 2 for 3 configs. The two size checks keep
  // that index from wrapping below zero or passing the end of the widgets.
  if (table && table->IsFirstNodeGroup(*groupConfig) && !configs.empty() &&
      configs.size() <= minorNodes.size()) {
    // The tree's very first node has no link below it.
    if (UIMinorFortressWallNode* first = minorNodes[configs.size() - 1].Get()) first->HideImageFill();
  }
  if (!majorNode) return;
  majorNode->GetNode().SetActive(groupConfig->hasMajorNode);
  if (!groupConfig->hasMajorNode) return;
  majorNode->Setup(&groupConfig->majorNodeDataConfig);
  // The lowest row with a major node has no earlier major node to link to, so its fill is hidden.
  if (groupConfig->level == firstNodeGroupLevelHasMajorNode) majorNode->HideImageFill();
}

bool UIFortressWallNodeGroup::HasMajorNode() const {
  return _nodeGroupConfig && _nodeGroupConfig->hasMajorNode;
}

int UIFortressWallNodeGroup::GetMajorNodeId() const {
  return HasMajorNode() ? _nodeGroupConfig->majorNodeDataConfig.id : 0;
}

void UIFortressWallNodeGroup::DrawMajorNodeEdge() {
  if (!HasMajorNode() || !majorNode) return;
  int chain = _nodeGroupConfig->majorNodeDataConfig.chainId;
  // A chain id of 0 or less means the node links to no other, which matches the 0 GetMajorNodeId
  // gives for a row without one.
  if (chain <= 0) return;
  UIManager* screens = UIManager::Find();
  CanvasFortressWall* screen = screens ? screens->GetUI<CanvasFortressWall>() : nullptr;
  UIFortressWallNodeGroup* other = screen ? screen->GetNodeGroupWithMajorNodeId(chain) : nullptr;
  if (!other || !other->majorNode) return;
  majorNode->DrawEdge(other->majorNode->GetNode());
}

}  // namespace emberwall
