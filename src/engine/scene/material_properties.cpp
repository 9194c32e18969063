/*
 * Stores property values as a short list of id and colour pairs, searched from the front. Floats
 * and colours share that list, so setting either kind under an id replaces what was there, and
 * GetFloat on a colour gives its red.
 */
#include "engine/scene/material_properties.h"

#include <string>

namespace ember::scene {

int MaterialPropertyBlock::PropertyToId(std::string_view name) {
  static std::vector<std::string> names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Ids are the place plus one: the first name gets 1, and 0 is never handed out.
    if (names[i] == name) return static_cast<int>(i) + 1;
  }
  names.emplace_back(name);
  return static_cast<int>(names.size());
}

void MaterialPropertyBlock::Set(int id, Color value) {
  for (auto& [key, stored] : values_) {
    if (key == id) {
      stored = value;
      return;
    }
  }
  values_.emplace_back(id, value);
}

bool MaterialPropertyBlock::Has(int id) const {
  for (const auto& [key, stored] : values_) {
    if (key == id) return true;
  }
  return false;
}

float MaterialPropertyBlock::GetFloat(int id, float fallback) const {
  for (const auto& [key, stored] : values_) {
    if (key == id) return stored.r;
  }
  return fallback;
}

Color MaterialPropertyBlock::GetColor(int id, Color fallback) const {
  for (const auto& [key, stored] : values_) {
    if (key == id) return stored;
  }
  return fallback;
}

}  // namespace ember::scene
