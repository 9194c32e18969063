// Per-instance values of a shared look: many sprites name one material and each carries its own numbers and
// colours for it, so no copy of the material is made per sprite. Properties are found by id, which the
// registry hands out once per name.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace ember::scene {

class MaterialPropertyBlock {
 public:
  // The same id for the same name, for the whole process.
  static int PropertyToId(std::string_view name);

  void SetFloat(int id, float value) { Set(id, Color{value, 0, 0, 0}); }
  void SetColor(int id, Color value) { Set(id, value); }
  float GetFloat(int id, float fallback = 0) const;
  Color GetColor(int id, Color fallback) const;
  bool Has(int id) const;
  bool Empty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 private:
  void Set(int id, Color value);

  std::vector<std::pair<int, Color>> values_;  // a float is kept in r
};

}  // namespace ember::scene
