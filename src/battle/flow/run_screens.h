// The run's screens as the flow reaches them: a screen whose template neither the screen manager nor the
// catalogue carries yet (one still being built) is skipped instead of reported, so a run plays on without it.
#pragma once

#include <typeinfo>

#include "presentation/screens/screen_catalogue.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

template <typename T>
bool IsScreenBuilt(const UIManager& screens) {
  for (const auto& prefab : screens.canvasPrefabs) {
    if (const UICanvas* canvas = prefab.Get(); canvas && typeid(*canvas) == typeid(T)) return true;
  }
  return !CatalogueTemplateOf(ember::TypeOf<T>().name).empty();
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
