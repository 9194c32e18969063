// The lobby's top bar: the player's amounts of the wallet resources the screen in front cares about, the
// energy countdown and the player's level. Screens choose the entries with SetVisibleResourceType.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// One entry of the bar.
class UIHomeResource : public ember::Component {
 public:
  EResourceType resourceType = EResourceType::None;
  ember::Ref<ember::ui::Label> txtAmount;

  EResourceType ResourceType() const { return resourceType; }
  void SetTextAmount(std::string text);

  DESCRIBE(UIHomeResource, ember::Component, resourceType, txtAmount)
};

class CanvasResource : public UICanvas {
 public:
  std::vector<ember::Ref<UIHomeResource>> uiHomeResources;
  ember::Ref<ember::Node> goCountdownRestoreEnergy;
  ember::Ref<ember::ui::Label> txtCountdownRestoreEnergy;
  ember::Ref<ember::Node> uiUserProfileInfo;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Image> imgAvatar;  // the avatar the player wears

  void OnInit() override;
  void SetVisibleResourceType(const std::vector<EResourceType>& resourceTypes, bool isVisibleAvatar);
  void SetVisibleResourcesExceptType(EResourceType exceptType);
  // Redraws every amount from the save.
  void Refresh();
  // The avatar opens the player's card.
  void OnClickProfile();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasResource, UICanvas, uiHomeResources)

 protected:
  void Update() override;

 private:
  double since_ = 0;
};

}  // namespace emberwall
