// Ticks one movement strategy every frame with the scaled frame time. The strategy is shared so that one
// whose completion sets another (or none) finishes its own tick first.
#pragma once

#include <memory>

#include "presentation/cached_behaviour.h"
#include "presentation/movers/i_movement.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class MovementController final : public CachedBehaviour {
 public:
  // Null stops the node where it is.
  void SetMovement(std::shared_ptr<IMovement> movement) { movement_ = std::move(movement); }
  IMovement* Movement() const { return movement_.get(); }
  void Pause();
  void Resume();

 protected:
  void Update() override;

 private:
  std::shared_ptr<IMovement> movement_;

  DESCRIBE(MovementController, CachedBehaviour)
};

}  // namespace emberwall
