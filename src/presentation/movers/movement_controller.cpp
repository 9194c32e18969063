/*
 * Forwards ticks, pauses and resumes to the current strategy, and does nothing when there is none.
 */
#include "presentation/movers/movement_controller.h"

namespace emberwall {

void MovementController::Pause() {
  if (movement_) movement_->Pause();
}

void MovementController::Resume() {
  if (movement_) movement_->Resume();
}

void MovementController::Update() {
  if (std::shared_ptr<IMovement> movement = movement_) movement->Tick(DeltaTime());
}

}  // namespace emberwall
