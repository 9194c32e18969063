// The fortress wall's talent tree, the home screen's wall tab: one row per group of the talent table, the
// first group at the bottom, minor talents in a column on the left and major talents on the right, linked
// major talents joined by an edge, and a bar that rises from the bottom to the highest talent learned. The
// tree is built a few rows a frame on first opening and then follows learning and level-ups; each opening
// starts with the top of the bar in the middle of the view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/fortress/ui_fortress_wall_info.h"
#include "lobby/fortress/ui_fortress_wall_node_group.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UIFortressWallNode;
class UIMajorFortressWallNode;
class UIMinorFortressWallNode;

class CanvasFortressWall : public UICanvas {
 public:
  static constexpr int BATCH_SIZE = 10;

  ember::Ref<ember::Node> tfNodeGroupContainer;
  ember::Ref<ember::ui::ScrollView> scrollRect;
  ember::Ref<ember::ui::Rect> rectTfContent;
  ember::Ref<ember::ui::Rect> rectTfViewport;
  ember::Ref<UIFortressWallNodeGroup> nodeGroupPrefab;
  ember::Ref<ember::Node> goLoading;
  ember::Ref<ember::ui::Rect> rectTfProgress;
  ember::Ref<UIFortressWallInfo> fortressWallInfo;
  float progressDuration = 0.5f;  // seconds
  std::string progressEase = "out-quad";
  std::string easeSmooth = "out-quad";
  float smoothTime = 0.1f;       // seconds
  float delayShowInfo = 0.15f;   // seconds
  float scrollUpAmount = 300;    // UI pixels
  float scrollDownAmount = 300;  // UI pixels
  float topThreshold = 80;       // percent of the view's height
  float bottomThreshold = 20;    // percent of the view's height
  float bottomScrollTolerance = 200;

  void OnInit() override;
  void HandlePlayerLevelUp();
  void HandleEventLearnedMinorNode(UIMinorFortressWallNode* node);
  void HandleEventLearnedMajorNode(UIMajorFortressWallNode* node);
  void HandleEventLearnedMinorNode(UIMinorFortressWallNode* node, bool closeNodeInfo);
  void HandleEventLearnedMajorNode(UIMajorFortressWallNode* node, bool closeNodeInfo);
  ember::Task<> FocusOnMinorNodeAsync(UIMinorFortressWallNode* node);
  ember::Task<> FocusOnMajorNodeAsync(UIMajorFortressWallNode* node);
  bool IsTheSameNode(const UIFortressWallNode* node) const;
  void CancelCurrentFocus();
  void HandleEventCloseNodeInfo();

  UIMinorFortressWallNode* GetNextMinorNode(const UIMinorFortressWallNode* node) const;
  UIMajorFortressWallNode* GetNextMajorNode(const UIMajorFortressWallNode* node) const;
  UIMinorFortressWallNode* GetLastLearnedMinorNode() const;
  UIMajorFortressWallNode* GetLastLearnedMajorNode() const;
  UIFortressWallNodeGroup* GetNodeGroupWithMajorNodeId(int id) const;
  ember::Vec2 GetMinorNodePositionById(int id) const;

  void FocusOnCurrentNode();
  void ScrollUp();
  void ScrollDown();
  bool IsNearBottom() const;

  bool IsGenerated() const { return _isGenerated; }
  UIFortressWallInfo* FortressWallInfo() const { return fortressWallInfo.Get(); }
  bool IsNodeInfoOpened() const;
  ember::Vec2 UnlockPos() const;
  const std::vector<ember::Ref<UIFortressWallNodeGroup>>& NodeGroups() const { return nodeGroups; }
  const std::vector<ember::Ref<UIMinorFortressWallNode>>& MinorNodes() const { return minorNodes; }
  const std::vector<ember::Ref<UIMajorFortressWallNode>>& MajorNodes() const { return majorNodes; }
  UIFortressWallNode* CurrentNode() const { return currentNode.Get(); }
  // The height of a node above the bottom of the tree, in the content's units.
  float HeightInTree(const ember::Node& node) const;
  float ProgressHeight() const;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasFortressWall, UICanvas, tfNodeGroupContainer, scrollRect, rectTfContent, rectTfViewport,
           nodeGroupPrefab, goLoading, rectTfProgress, fortressWallInfo, progressDuration, progressEase,
           easeSmooth, smoothTime, delayShowInfo, scrollUpAmount, scrollDownAmount, topThreshold,
           bottomThreshold, bottomScrollTolerance)

 protected:
  void OnDisable() override;

 private:
  ember::Task<> GenerateFortressWallAsync();
  template <typename Widget>
  ember::Task<> FocusAsync(Widget* node, bool major);
  void DisableLayoutAndContentFitter();
  void DrawMajorNodeEdges();
  void SetupMajorNodes();
  void SetupMinorNodes();
  template <typename Widget>
  void SetupChain(std::vector<ember::Ref<Widget>>& chain, bool major);
  template <typename Widget>
  void HandleLearned(Widget* node, bool closeNodeInfo, std::vector<ember::Ref<Widget>>& chain);
  template <typename Widget>
  void RefreshFirst(std::vector<ember::Ref<Widget>>& chain);
  void SetProgressBarHeight(float height);
  void ScrollBy(float dy);
  void ShowPanel(UIFortressWallNode* node, bool major);

  std::vector<ember::Ref<UIFortressWallNodeGroup>> nodeGroups;
  std::vector<ember::Ref<UIMinorFortressWallNode>> minorNodes;
  std::vector<ember::Ref<UIMajorFortressWallNode>> majorNodes;
  ember::Ref<UIFortressWallNode> currentNode;
  std::unique_ptr<ember::CancellationSource> _focusCts;
  ember::Tween _scrollTween;
  ember::Tween _progressTween;
  float _viewportHeight = 0;
  float _rectTfContentSizeDeltaY = 0;
  bool _isGenerated = false;
};

}  // namespace emberwall
