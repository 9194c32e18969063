// A sub-chapter's button on the chapter map: veiled while locked, ticked once done, with the area its
// heroes wander in, the spots where they appear and the point that focusing brings to the screen's anchor.
#pragma once

#include <vector>

#include "engine/anim/feedback.h"
#include "engine/async/task.h"
#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

struct MapData;

class UIMapChapter : public UIComponent {
 public:
  int id = 0;  // the flat sub-chapter number; the map version shown renumbers the buttons
  bool isUnlock = false;
  bool isDone = false;
  ember::Ref<ember::Node> iconDone;
  ember::Ref<ember::ui::Rect> playgroundLimitation;
  ember::Ref<ember::ui::Image> imageLock;
  ember::Ref<ember::anim::Feedback> fbUnlock;
  ember::Ref<ember::ui::Rect> focusPoint;
  std::vector<ember::Ref<ember::Node>> playgroundPoints;
  ember::Ref<ember::ui::Label> txtNumber;  // the number the stone shows

  int Id() const { return id; }
  void SetId(int chapterId);
  ember::ui::Rect* FocusPoint() const { return focusPoint.Get(); }
  ember::ui::Rect* PlaygroundLimitation() const { return playgroundLimitation.Get(); }
  const std::vector<ember::Ref<ember::Node>>& PlaygroundPoints() const { return playgroundPoints; }
  // Spawn spot i in world space: the playground point, or the button itself past the list.
  ember::Vec2 SpawnWorldPosition(int i) const;

  void Setup(const MapData* data);
  void RefreshUI();
  // Completes when the authored unlock effect has played; at once without one.
  ember::Task<> PlayUnlockEffect();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIMapChapter, UIComponent, id, playgroundLimitation, focusPoint, playgroundPoints)
};

}  // namespace emberwall
