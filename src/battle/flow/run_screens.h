// The run's screens as the flow reaches them: a screen whose template the screen manager does not carry yet
// (one still being built) is skipped instead of reported, so a run plays on without it. A step that comes
// after the run's screen manager is gone (a spin still rolling as the player leaves) finds none and does
// nothing: it never makes a new manager in the scene that is being left.
#pragma once

#include "presentation/screens/ui_manager.h"

namespace emberwall {

template <typename T>
bool IsScreenBuilt(const UIManager& screens) {
  return screens.HasScreen<T>();
}

// The same for the scene's screen manager: false where there is none. A button of a screen not built yet
// stays hidden by this until the screen lands.
template <typename T>
bool IsScreenBuilt() {
  UIManager* screens = UIManager::Find();
  return screens && IsScreenBuilt<T>(*screens);
}

template <typename T>
T* OpenRunScreen() {
  UIManager* screens = UIManager::Find();
  return screens && IsScreenBuilt<T>(*screens) ? screens->OpenUI<T>() : nullptr;
}

template <typename T>
T* GetRunScreen() {
  UIManager* screens = UIManager::Find();
  return screens && IsScreenBuilt<T>(*screens) ? screens->GetUI<T>() : nullptr;
}

template <typename T>
void PreloadRunScreen() {
  UIManager* screens = UIManager::Find();
  if (screens && IsScreenBuilt<T>(*screens)) screens->PreloadUI<T>();
}

}  // namespace emberwall
