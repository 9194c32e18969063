/*
 * Finds a layer's value by scanning a small table for an exact, case-sensitive name. On an unknown
 * name out keeps what the caller put there.
 */
#include "engine/render/layers.h"

namespace ember::render {

bool LayerByName(std::string_view name, std::int32_t& out) {
  struct Named {
    std::string_view name;
    Layer layer;
  };
  // A layer added to the enum needs a row here too before it can be found by name.
  static constexpr Named kLayers[] = {{"background", kBackground},
                                      {"ground", kGround},
                                      {"shadows", kShadows},
                                      {"characters", kCharacters},
                                      {"effects", kEffects},
                                      {"overlay", kOverlay},
                                      {"ui", kUi}};
  for (const Named& n : kLayers) {
    if (n.name == name) {
      out = n.layer;
      return true;
    }
  }
  return false;
}

}  // namespace ember::render
