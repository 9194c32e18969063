// The bag: a read-only grid of everything the player holds (the wallet's resources, then hero pieces and
// artifact pieces, rarest first), five cells a row, padded with empty cells so that the last row is full
// and at least one empty row follows. Opening it never changes any data.
#pragma once

#include <vector>

#include "config/game_resource.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/object_pool.h"
#include "presentation/screens/canvas_tooltip.h"

namespace emberwall {

class UIGameResource;
class UserArtifactData;
class UserLegionData;
class UserResourceData;

class CanvasInventory : public CanvasTooltip {
 public:
  static constexpr int RESOURCE_COLUMN_COUNT = 5;

  ember::Ref<GameObjectPoolController> resourcePoolController;
  // The switched-off cell the pool copies, and the grid the copies go in; set on the pool at first use.
  ember::Ref<ember::Node> cellPrefab;
  ember::Ref<ember::Node> cellParent;
  ember::Ref<ember::ui::Button> btnClose;

  void OnInit() override;
  // Fills the grid from the save; called at every opening of the bag.
  void OpenInventory();
  void SetupResources();
  void SetupLegions();
  void SetupArtifacts();
  void SetupBlankResources();

  const GameResourceList& Resources() const { return _resources; }
  // The cells in use, items first, then the blank ones.
  const std::vector<ember::Ref<UIGameResource>>& Cells() const { return cells_; }
  static int BlankCount(int itemCount) {
    return 2 * RESOURCE_COLUMN_COUNT - itemCount % RESOURCE_COLUMN_COUNT;
  }

  static UserResourceData* UserResourceData();
  static UserLegionData* UserLegionData();
  static UserArtifactData* UserArtifactData();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasInventory, CanvasTooltip, resourcePoolController, cellPrefab, cellParent)

 private:
  UIGameResource* TakeCell();

  GameResourceList _resources;
  std::vector<ember::Ref<UIGameResource>> cells_;
};

}  // namespace emberwall
