// The area of an enemy ability as a collision shape: a kind (circle, rectangle, ellipse, cone) and its sizes
// as a modifiable block. The runtime shape is built once and then updated in place at each placement.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace emberwall {

class Shape2D;
template <typename T>
class StatBlock;
template <typename T>
struct StatBlockBase;
template <typename T>
struct StatBlockModifier;

class AbilityArea {
 public:
  AbilityArea();
  ~AbilityArea();

  ShapeKind kind = ShapeKind::None;
  std::unique_ptr<StatBlock<ShapeParam>> shapeData;

  void InitAreaBase(ShapeKind shape_kind, const std::vector<StatBlockBase<ShapeParam>>& data);
  void AddAreaModifier(const std::vector<StatBlockModifier<ShapeParam>>& modifiers,
                       const std::string& sourceId);
  int RemoveAreaModifiersBySource(const std::string& sourceId);
  void ClearAllAreaModifiers();
  // The final value, or `fallback` when the key has no value.
  float Get(ShapeParam param, float fallback) const;
  // The area at the node's place, facing its up vector; at (0, 0) facing (0, 1) without a node. Kind None
  // gives the shape built last (null when none was).
  Shape2D* GetRuntimeShape(const ember::Node* transform);
  ember::Box GetBounds(const ember::Node* transform);

 private:
  std::shared_ptr<Shape2D> _runtime;
};

}  // namespace emberwall
