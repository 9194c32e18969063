// Where the screen manager finds a screen's template when no scene carries it: in the game's template
// catalogue, by the screen's class name (see UIManager::PrefabFromCatalogue).
#pragma once

#include <string>
#include <string_view>

namespace emberwall {

// The catalogue's template of a screen class; empty when it has none or there is no catalogue.
std::string CatalogueTemplateOf(std::string_view class_name);

}  // namespace emberwall
