// The engine's default sorting layers, drawn back to front. World layers come first; each UI canvas draws
// above them at kUi + its own order, so a canvas with a higher order covers a lower one. A game adds a layer
// by choosing a value between two of these (they are spaced by 100 for that).
#pragma once

#include <cstdint>
#include <string_view>

namespace ember::render {

enum Layer : std::int32_t {
  kBackground = 0,
  kGround = 100,
  kShadows = 200,
  kCharacters = 300,
  kEffects = 400,
  kOverlay = 500,
  kUi = 1000,  // canvases: kUi + canvas order
};

// For templates and tables that name a layer; false on an unknown name.
bool LayerByName(std::string_view name, std::int32_t& out);

}  // namespace ember::render
