// The run's screens as the flow reaches them: a screen whose template the screen manager does not carry yet
// (one still being built) is skipped instead of reported, so a run plays on without it.
#pragma once

#include "presentation/screens/ui_manager.h"

namespace emberwall {

template <typename T>
bool IsScreenBuilt(const UIManager& screens) {
  return screens.HasScreen<T>();
}

template <typename T>
T* OpenRunScreen() {
  UIManager& screens = UIManager::Ins();
  return IsScreenBuilt<T>(screens) ? screens.OpenUI<T>() : nullptr;
}

template <typename T>
T* GetRunScreen() {
  UIManager& screens = UIManager::Ins();
  return IsScreenBuilt<T>(screens) ? screens.GetUI<T>() : nullptr;
}

template <typename T>
void PreloadRunScreen() {
  UIManager& screens = UIManager::Ins();
  if (IsScreenBuilt<T>(screens)) screens.PreloadUI<T>();
}

}  // namespace emberwall
