/*
 * Switches the other tab contents off before the wanted one is shown or made.
 */
#include "presentation/widgets/ui_tab_group.h"

#include "engine/data/templates.h"

namespace emberwall {

bool OpenTab(ember::Templates& templates, ember::Ref<ember::Node>& sectorInstance,
             const std::string& sectorPrefab, ember::Node& container,
             const std::vector<ember::Ref<ember::Node>>& others,
             const std::function<void(ember::Node&)>& reset) {
  for (const auto& other : others) {
    ember::Node* node = other.Get();
    // The list may include the wanted content itself, which is neither switched off nor reset.
    if (!node || node == sectorInstance.Get()) continue;
    node->SetActive(false);
    if (reset) reset(*node);
  }
  if (ember::Node* kept = sectorInstance.Get()) {
    kept->SetActive(true);
    return false;
  }
  // Stored in the caller's reference, so the next call finds it and makes no second one.
  sectorInstance = &templates.Instantiate(sectorPrefab, container);
  return true;
}

}  // namespace emberwall
