// A grid whose rows are each centred in its width, the last, shorter row too (five rewards in rows of three
// show as three and a centred two). It sits beside a Grid and re-places the children across after the
// grid's layout; the grid's placement down stays.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace emberwall {

// The left edge of each of `children` cells, row by row, in a content area that starts at `left` and is
// `width` wide. `columns` of 0 or less fits as many as the width holds, at least one.
std::vector<float> CenteredCellLefts(int children, float width, float left, float cell_width, float spacing_x,
                                     int columns);

class CenterGridLayoutGroup final : public ember::Component {
 public:
  // Re-places the node's children after the layout of this frame; the layout phase calls it.
  void CenterRows();

 protected:
  void OnEnable() override;

 private:
  static void InstallHook();

  DESCRIBE(CenterGridLayoutGroup, ember::Component)
};

}  // namespace emberwall
