// The base of things on the board that a finger picks up and drops elsewhere: it can show that it is a
// place to drop onto, and be moved.
#pragma once

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ItemDragAndDrop : public CachedBehaviour {
 public:
  // Shows or hides the marker that says "drop here".
  virtual void EnableCheckSlot(bool enable) {}
  virtual void SetPosition(ember::Vec2 position) { SetWorldPosition(position); }

  DESCRIBE(ItemDragAndDrop, CachedBehaviour)
};

}  // namespace emberwall
