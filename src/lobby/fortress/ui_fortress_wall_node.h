// A node of the fortress-wall tree: its icon, its lock, the pulsing light of a node that can be learned now,
// the selection frame, the link that fills once the node below it is learned, and the burst played when it
// is learned. A tap brings the node into view and opens its information panel.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/core/node.h"
#include "engine/data/enum.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "foundation/game_enums.h"
#include "player/fortress_wall_data.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

struct FortressWallMajorNodeDataConfig;
struct FortressWallMinorNodeDataConfig;
class UIFortressWallNodeEdge;
class UIFortressWallNodeGroup;

EMBER_ENUM(EFortressWallNodeStatus, None = 0, UnLearnable = 1, Learnable = 2, Learned = 3)

class UIFortressWallNode : public UIComponent {
 public:
  static constexpr const char* STR_ANIM = "reward";

  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::Node> goImgLock;
  ember::Ref<ember::Node> goLearnable;
  ember::Ref<ember::ui::Image> imgLearnableLight;
  ember::Ref<ember::Node> goSelect;
  ember::Ref<ember::Node> goFill;
  ember::Ref<ember::ui::Image> imgFill;
  ember::Ref<ember::Node> goAnim;  // the learn burst; hidden while it does not play
  float lightFadeDuration = 0.6f;  // seconds
  float fillDuration = 0.4f;       // seconds
  std::string fillEase = "out-quad";

  EFortressWallNodeStatus NodeStatus() const { return nodeStatus_; }
  // UnLearnable, Learnable and Learned change the look; None only records.
  void SetStatus(EFortressWallNodeStatus status);
  void SetNodeData(FortressWallNodePtr data) { nodeData_ = std::move(data); }
  const FortressWallNodePtr& NodeData() const { return nodeData_; }
  void SetSelectNode(bool selected);
  void HideImageFill();
  void AnimatedFillNode();
  virtual void SetFillProgress(float progress);
  virtual int LevelRequire() const = 0;
  virtual int NodeId() const = 0;
  // Whether the wallet holds the talent's price.
  virtual bool CanAfford() const = 0;
  bool IsNodeLearnable() const;
  void PlayAnimFx();
  void ResetAnim();
  bool IsFocusing() const { return isFocusing_; }

  void OnClickSelect();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIFortressWallNode, UIComponent, btnSelect, imgIcon, goImgLock, goLearnable, imgLearnableLight,
           goSelect, goFill, imgFill, goAnim, lightFadeDuration, fillDuration, fillEase)

 protected:
  virtual ember::Task<> OnClickSelectAsync();
  virtual void SetStatusUnLearnable();
  virtual void SetStatusLearnable();
  virtual void SetStatusLearned();
  void OnDestroy() override;
  // The red dot follows the wallet's amount of the price's currency.
  void FollowPrice(EResourceType currency);

  bool isFocusing_ = false;

 private:
  void StopLight();
  void ShowDot();

  EFortressWallNodeStatus nodeStatus_ = EFortressWallNodeStatus::None;
  FortressWallNodePtr nodeData_;
  ember::Tween tweenLearnableLight_;
  ember::Tween tweenFill_;
  ember::Tween tweenAnim_;
};

class UIMinorFortressWallNode : public UIFortressWallNode {
 public:
  void Setup(UIFortressWallNodeGroup* group, const FortressWallMinorNodeDataConfig* config);
  const FortressWallMinorNodeDataConfig* NodeConfig() const { return _nodeConfig; }
  UIFortressWallNodeGroup* UINodeGroup() const;
  int LevelRequire() const override;
  int NodeId() const override;
  bool CanAfford() const override;

  DESCRIBE(UIMinorFortressWallNode, UIFortressWallNode)

 protected:
  ember::Task<> OnClickSelectAsync() override;
  void SetStatusLearned() override;

 private:
  ember::Ref<UIFortressWallNodeGroup> uiNodeGroup_;
  const FortressWallMinorNodeDataConfig* _nodeConfig = nullptr;
};

class UIMajorFortressWallNode : public UIFortressWallNode {
 public:
  ember::Ref<UIFortressWallNodeEdge> uiEdge;

  void Setup(const FortressWallMajorNodeDataConfig* config);
  const FortressWallMajorNodeDataConfig* NodeConfig() const { return _nodeConfig; }
  int LevelRequire() const override;
  int NodeId() const override;
  bool CanAfford() const override;
  // The edge's fill: the link to the major node below.
  void SetFillProgress(float progress) override;
  void DrawEdge(ember::Node& end);
  void DrawEdge(ember::Node& start, ember::Node& end);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIMajorFortressWallNode, UIFortressWallNode)

 protected:
  ember::Task<> OnClickSelectAsync() override;

 private:
  const FortressWallMajorNodeDataConfig* _nodeConfig = nullptr;
};

}  // namespace emberwall
