// The bubble that shows what a milestone pays, just above the milestone that was tapped: one cell per reward
// with its icon and "x" amount, each opening the resource tooltip. It closes as every tooltip does.
#pragma once

#include "config/game_resource.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/game_enums.h"
#include "foundation/object_pool.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/canvas_tooltip.h"

namespace ember::ui {
class Rect;
}

namespace emberwall {

class UIProgressRewardGameResource : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtAmount;
  EResourceType type = EResourceType::None;
  ember::Ref<ember::ui::Button> btnClick;

  // The reward's icon and "x1500" (the amount as a whole number, halves to even).
  void Setup(const GameResourcePtr& gameResource);
  void OnClickShowInfo();

  DESCRIBE(UIProgressRewardGameResource, CachedBehaviour, imgIcon, txtAmount, type, btnClick)

 protected:
  void Start() override;
};

class CanvasProgressRewardInfo final : public CanvasTooltip {
 public:
  ember::Ref<ember::ui::Rect> rectTfContent;
  ember::Ref<GameObjectPoolController> uiResourcePool;
  ember::Ref<ember::Node> cellPrefab;  // the pool's template
  ember::Ref<ember::Node> cellParent;  // where the cells line up
  GameResourcePtr _reward;
  ember::Vec2 _offset{0, 120};

  void ShowProgressRewardInfo(const GameResourcePtr& reward, const ember::ui::Rect& sourceRect);
  // Every reward in list order; cells of earlier calls stay while the bubble is open.
  void ShowProgressRewardInfo(const GameResourceList& rewards, const ember::ui::Rect& sourceRect);
  // Puts the bubble above the source; nothing when the bubble has no parent rectangle.
  void SetPosition(const ember::ui::Rect& sourceRect);
  // Closes and switches every cell off; the cells stay in the pool.
  void CloseDirectly() override;

  DESCRIBE(CanvasProgressRewardInfo, CanvasTooltip, rectTfContent, uiResourcePool, cellPrefab, cellParent,
           _offset)

 private:
  void AddCell(const GameResourcePtr& reward);
};

}  // namespace emberwall
