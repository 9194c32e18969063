// A short buzz in the player's hand on a heavy hit or a big reward. On the desktop it is the rumble of a
// game controller when one is plugged in; with none, nothing happens.
#pragma once

namespace ember::platform {

class Vibration {
 public:
  virtual ~Vibration() = default;
  // False when no device can vibrate.
  virtual bool Vibrate(int milliseconds) = 0;
};

class ControllerRumble final : public Vibration {
 public:
  ~ControllerRumble() override;
  bool Vibrate(int milliseconds) override;

 private:
  void* controller_ = nullptr;  // SDL_GameController, opened on first use
  bool subsystem_started_ = false;
};

}  // namespace ember::platform
