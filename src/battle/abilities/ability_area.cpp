#include "battle/abilities/ability_area.h"

#include "battle/combat/stat_block.h"
#include "engine/core/node.h"

namespace emberwall {

AbilityArea::AbilityArea() : shapeData(std::make_unique<StatBlock<ShapeParam>>()) {}
AbilityArea::~AbilityArea() = default;

void AbilityArea::InitAreaBase(ShapeKind shape_kind, const std::vector<StatBlockBase<ShapeParam>>& data) {
  kind = shape_kind;
  shapeData->SetBases(data);
}

void AbilityArea::AddAreaModifier(const std::vector<StatBlockModifier<ShapeParam>>& modifiers,
                                  const std::string& sourceId) {
  shapeData->AddModifiers(modifiers, sourceId);
}

int AbilityArea::RemoveAreaModifiersBySource(const std::string& sourceId) {
  return shapeData->RemoveModifiersBySource(std::string_view(sourceId));
}

void AbilityArea::ClearAllAreaModifiers() { shapeData->ClearAllModifiers(); }

float AbilityArea::Get(ShapeParam param, float fallback) const { return shapeData->Get(param, fallback); }

Shape2D* AbilityArea::GetRuntimeShape(const ember::Node* transform) {
  // TODO(collision-shapes): build or update the shape of `kind` at the node once the shape classes exist.
  return _runtime.get();
}

ember::Box AbilityArea::GetBounds(const ember::Node* transform) {
  // TODO(collision-shapes): the runtime shape's bounds; until then the node's point.
  const ember::Vec2 centre = transform ? transform->WorldPosition() : ember::Vec2{0, 0};
  return {centre, centre};
}

}  // namespace emberwall
