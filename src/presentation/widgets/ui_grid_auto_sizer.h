// UIGridAutoSizer gives a grid the height its active children need, so the scroll view around it can size
// its content: columns from the grid's fixed count, else from how many cells fit its width; rows from the
// children that are switched on; then the height of the rows, their spacing, the padding and extraPadding.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout_group.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIGridAutoSizer : public CachedBehaviour {
 public:
  // Taken from the own node when left out.
  ember::Ref<ember::ui::Grid> grid;
  ember::Vec2 extraPadding{0, 0};

  // Sets the node's height and lays the grid out again.
  void Recalculate();
  // The height a grid of that shape needs, and its columns and rows.
  static float PreferredHeight(const ember::ui::Grid& grid, float width, int activeChildren, float extra,
                               int* columns = nullptr, int* rows = nullptr);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIGridAutoSizer, CachedBehaviour, extraPadding)
};

}  // namespace emberwall
