// Setters for a screen's widget references that skip a widget its template leaves out.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/button.h"

namespace emberwall {

inline void SetShown(const ember::Ref<ember::Node>& node, bool shown) {
  if (ember::Node* live = node.Get()) live->SetActive(shown);
}
// A component's node.
template <typename T>
void SetShown(const ember::Ref<T>& ref, bool shown) {
  if (T* live = ref.Get()) live->GetNode().SetActive(shown);
}
inline void SetInteractable(const ember::Ref<ember::ui::Button>& button, bool on) {
  if (ember::ui::Button* live = button.Get()) live->SetInteractable(on);
}

}  // namespace emberwall
