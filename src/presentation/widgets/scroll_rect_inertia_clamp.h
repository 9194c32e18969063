// ScrollRectInertiaClamp keeps a scroll view's normalised position inside minPos..maxPos on each axis it
// scrolls: a position past a bound snaps back onto it, and with stopVelocityAtEdges the glide stops there
// (and at a bound reached within edgeEpsilon). It sets the view's inertia from its own flag and turns the
// spring past the ends off.
#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ScrollRectInertiaClamp : public CachedBehaviour {
 public:
  // Taken from the own node when left out.
  ember::Ref<ember::ui::ScrollView> scrollRect;
  float minPos = 0;
  float maxPos = 1;
  bool inertia = false;
  bool stopVelocityAtEdges = true;
  float edgeEpsilon = 0.001f;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // One axis (0 across, 1 down).
  void ClampAxis(ember::ui::ScrollView& view, int axis);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(ScrollRectInertiaClamp, CachedBehaviour, minPos, maxPos, inertia, stopVelocityAtEdges, edgeEpsilon)
};

}  // namespace emberwall
