// The information bubble of the fortress-wall tree: one panel for the tapped node, with its name, what it
// does and, while the node can be learned, its price and the learn button. Learning checks the wallet first;
// a short wallet changes nothing and says what is missing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/big_number.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/canvas_tooltip.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIMajorFortressWallNode;
class UIMinorFortressWallNode;

class UIFortressWallNodeInfo : public UIComponent {
 public:
  // Raised just before the panel's node is learned.
  ember::Event<> OnNodeUnlock;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtDesc;
  ember::Ref<ember::ui::Label> txtQuote;
  ember::Ref<ember::ui::Button> btnUnlock;
  ember::Ref<ember::ui::Label> txtUnlockCost;

  virtual void OnClickLearnNode();
  // Where the learn button stands; the panel itself when it has none.
  ember::Vec2 UnlockPos() const;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIFortressWallNodeInfo, UIComponent)

 protected:
  void Start() override;
  void SetPrice(bool major, const BigNumber& amount);
};

class UIMinorFortressWallNodeInfoLearnable : public UIFortressWallNodeInfo {
 public:
  void Setup(UIMinorFortressWallNode* node);
  void OnClickLearnNode() override;
  DESCRIBE(UIMinorFortressWallNodeInfoLearnable, UIFortressWallNodeInfo)

 private:
  ember::Ref<UIMinorFortressWallNode> _minorNode;
};

class UIMinorFortressWallNodeInfoUnLearnable : public UIFortressWallNodeInfo {
 public:
  void Setup(UIMinorFortressWallNode* node);
  DESCRIBE(UIMinorFortressWallNodeInfoUnLearnable, UIFortressWallNodeInfo)

 private:
  ember::Ref<UIMinorFortressWallNode> _minorNode;
};

class UIMajorFortressWallNodeInfoLearnable : public UIFortressWallNodeInfo {
 public:
  void Setup(UIMajorFortressWallNode* node);
  void OnClickLearnNode() override;
  DESCRIBE(UIMajorFortressWallNodeInfoLearnable, UIFortressWallNodeInfo)

 private:
  ember::Ref<UIMajorFortressWallNode> _majorNode;
};

class UIMajorFortressWallNodeUnLearnable : public UIFortressWallNodeInfo {
 public:
  void Setup(UIMajorFortressWallNode* node);
  DESCRIBE(UIMajorFortressWallNodeUnLearnable, UIFortressWallNodeInfo)

 private:
  ember::Ref<UIMajorFortressWallNode> _majorNode;
};

class UIFortressWallInfo : public CanvasTooltip {
 public:
  ember::Ref<ember::Node> rectTfContainer;
  ember::Ref<UIMinorFortressWallNodeInfoLearnable> minorNodeLearnablePrefab;
  ember::Ref<UIMinorFortressWallNodeInfoUnLearnable> minorNodeUnLearnablePrefab;
  ember::Ref<UIMajorFortressWallNodeInfoLearnable> majorNodeLearnablePrefab;
  ember::Ref<UIMajorFortressWallNodeUnLearnable> majorNodeUnLearnablePrefab;
  ember::Vec2 offsetMinorLearnable{0, 0};
  ember::Vec2 offsetMinorLearned{0, 0};
  ember::Vec2 offsetMajorLearnable{0, 0};
  ember::Vec2 offsetMajorLearned{0, 0};

  void ShowMinorNodeInfo(UIMinorFortressWallNode* node);
  void ShowMajorNodeInfo(UIMajorFortressWallNode* node);
  UIFortressWallNodeInfo* CurrentNodeInfo() const { return _currentNodeInfo.Get(); }
  // Destroys the shown panel, then closes.
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  DESCRIBE(UIFortressWallInfo, CanvasTooltip, rectTfContainer, minorNodeLearnablePrefab,
           minorNodeUnLearnablePrefab, majorNodeLearnablePrefab, majorNodeUnLearnablePrefab,
           offsetMinorLearnable, offsetMinorLearned, offsetMajorLearnable, offsetMajorLearned)

 private:
  template <typename Panel, typename Widget>
  void ShowPanel(Panel* prefab, Widget* node, ember::Vec2 offset);
  void DropPanel();
  void SetPosition(ember::Node& source, ember::Vec2 offset);

  ember::Ref<UIFortressWallNodeInfo> _currentNodeInfo;
};

}  // namespace emberwall
