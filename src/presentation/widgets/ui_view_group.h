// UIViewGroup holds views of which at most one is shown: a view's show hides the others, each with its hide
// feedback, once the show has passed its delay.
#pragma once

#include <vector>

#include "presentation/widgets/ui_view.h"

namespace emberwall {

class UIViewGroup : public CachedBehaviour {
 public:
  std::vector<ember::Ref<UIView>> views;

  const std::vector<ember::Ref<UIView>>& Views() const { return views; }
  void HideOthers(const UIView* except);
  // Refills `views` from the direct children, in child order; assigns no group.
  void GetChildren();

 protected:
  void Awake() override;

  DESCRIBE(UIViewGroup, CachedBehaviour, views)
};

}  // namespace emberwall
