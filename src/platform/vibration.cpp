/*
 * Rumbles one game controller through SDL, starting the subsystem and opening the device on demand
 * and keeping both for later calls.
 */
#include "platform/vibration.h"

#include <SDL.h>

#include <algorithm>

namespace ember::platform {

ControllerRumble::~ControllerRumble() {
  // The controller is closed while its subsystem still runs.
  if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool ControllerRumble::Vibrate(int milliseconds) {
  if (!subsystem_started_) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    subsystem_started_ = true;
  }
  auto* controller = static_cast<SDL_GameController*>(controller_);
  if (controller && !SDL_GameControllerGetAttached(controller)) {
    SDL_GameControllerClose(controller);
    controller = nullptr;
  }
  // A controller plugged in later is found on the next buzz.
  for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
  }
  // Stored even when null, so a handle closed above is not closed again by the destructor.
  controller_ = controller;
  if (!controller) return false;
  // Clamped before the cast, which would turn -1 into a huge duration; 8000 becomes 5000.
  auto duration = static_cast<Uint32>(std::clamp(milliseconds, 0, 5000));
  return SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, duration) == 0;
}

}  // namespace ember::platform
