// What the gameplay screen and the heads-up modules it spawns know of each other: the screen hands its slot
// machine to the modules, and asks the one module that carries the spin, lucky and mythic buttons for their
// effects and for the places the tutorials point at.
#pragma once

#include <array>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/enum.h"

namespace ember::ui {
class Rect;
}

namespace emberwall {

class UIInGameSlotMachine;

EMBER_ENUM(EUIAnchor, None = 0, SpinButton = 1, SummonPriceText = 2, FreeSpinText = 3, Count = 4)

using UIAnchorBuffer = std::array<ember::Ref<ember::ui::Rect>, 4>;

class IGamePlayUIContext {
 public:
  virtual ~IGamePlayUIContext() = default;
  virtual UIInGameSlotMachine* SlotMachine() const = 0;
};

class IUIContextConsumer {
 public:
  virtual ~IUIContextConsumer() = default;
  virtual void InjectContext(IGamePlayUIContext& context) = 0;
};

class ISpinUIEffect {
 public:
  virtual ~ISpinUIEffect() = default;
  virtual void PlayLightSweep(float startPosX, float endPosX, float duration, float interval,
                              ember::Ease ease) = 0;
  virtual void StopLightSweep() = 0;
  virtual void EnableSpinButton(bool enable) = 0;
  virtual void ShowFakeSpin(bool show) = 0;
  virtual void PlaySpinButtonUnlock() = 0;
  // The spin button's enabling flourish.
  virtual void EnableSpinButton() = 0;
};

class IFeatureButtonUIEffect {
 public:
  virtual ~IFeatureButtonUIEffect() = default;
  virtual ember::Vec2 ButtonMythicPosition() const = 0;
  virtual ember::Vec2 ButtonLuckyPosition() const = 0;
  virtual void EnableInteractButtonMythic(bool enable) = 0;
  virtual void EnableInteractButtonLucky(bool enable) = 0;
  virtual void ShowButtonMythic() = 0;
  virtual void ShowButtonLucky() = 0;
};

class IUIAnchorProvider {
 public:
  virtual ~IUIAnchorProvider() = default;
  // Writes the provider's rectangles at the index of their EUIAnchor.
  virtual void RegisterAnchors(UIAnchorBuffer& buffer) = 0;
};

}  // namespace emberwall
