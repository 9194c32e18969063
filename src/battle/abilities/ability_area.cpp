/*
 * Turns a shape kind and a block of modifiable sizes into a collision shape placed at a node. Base
 * values and modifiers only change the block; GetRuntimeShape reads the final values and writes
 * them into one cached shape, so a change shows at the next call. GetBounds goes through the same
 * path and therefore moves and resizes that shared shape as well.
 */
#include "battle/abilities/ability_area.h"

#include <algorithm>
#include <optional>

#include "battle/combat/circle_shape.h"
#include "battle/combat/cone_sector_shape.h"
#include "battle/combat/ellipse_shape.h"
#include "battle/combat/rect_shape.h"
#include "battle/combat/stat_block.h"
#include "engine/core/node.h"

namespace emberwall {

AbilityArea::AbilityArea() : shapeData(std::make_unique<StatBlock<ShapeParam>>()) {}
// Defined here because StatBlock is only forward-declared in the header, and unique_ptr needs the
// complete type to delete it.
AbilityArea::~AbilityArea() = default;

// Leaves the cached shape alone; a new kind takes effect when GetRuntimeShape next compares it.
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

namespace {

// The shape class a kind is built as; None has none.
std::optional<Shape2D::Kind> ClassOf(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Circle: return Shape2D::Kind::kCircle;
    case ShapeKind::Rect: return Shape2D::Kind::kRect;
    case ShapeKind::Ellipse: return Shape2D::Kind::kEllipse;
    case ShapeKind::Cone: return Shape2D::Kind::kCone;
    case ShapeKind::None: break;
  }
  return std::nullopt;
}

}  // namespace

Shape2D* AbilityArea::GetRuntimeShape(const ember::Node* transform) {
  const std::optional<Shape2D::Kind> wanted = ClassOf(kind);
  // With kind None the earlier shape comes back untouched, still at its last place and size.
  if (!wanted) return _runtime.get();
  const float radius = std::max(0.0f, Get(ShapeParam::Radius, 0));
  const float width = Get(ShapeParam::Width, 0);
  const float height = Get(ShapeParam::Height, 0);
  // A change of kind replaces the object and frees the old one, so callers should not hold the
  // returned pointer across calls.
  if (!_runtime || _runtime->GetKind() != *wanted) {
    switch (*wanted) {
      case Shape2D::Kind::kCircle: _runtime = std::make_shared<CircleShape>(radius); break;
      case Shape2D::Kind::kRect: _runtime = std::make_shared<RectShape>(ember::Vec2{width, height}); break;
      // The ellipse takes radii, hence the halves, while the rectangle above takes its full size.
      case Shape2D::Kind::kEllipse: _runtime = std::make_shared<EllipseShape>(width / 2, height / 2); break;
      case Shape2D::Kind::kCone:
        _runtime = std::make_shared<ConeSectorShape>(radius, Get(ShapeParam::AngleDeg, 0));
        break;
    }
  }
  // Sizes follow the block's modifiers at every placement; the constructors' floors hold here too.
  switch (*wanted) {
    case Shape2D::Kind::kCircle: static_cast<CircleShape&>(*_runtime).radius = radius; break;
    case Shape2D::Kind::kRect:
      // A width of 3 and a height of 0 give half sizes of 1.5 and 0.0001, so the rectangle never
      // collapses or turns negative.
      static_cast<RectShape&>(*_runtime).halfSize = {std::max(width / 2, 0.0001f),
                                                     std::max(height / 2, 0.0001f)};
      break;
    case Shape2D::Kind::kEllipse: {
      auto& ellipse = static_cast<EllipseShape&>(*_runtime);
      ellipse.radiusX = std::max(width / 2, 0.0001f);
      ellipse.radiusY = std::max(height / 2, 0.0001f);
      break;
    }
    case Shape2D::Kind::kCone: {
      auto& cone = static_cast<ConeSectorShape&>(*_runtime);
      cone.radius = radius;
      // An angle of 400 becomes 360 and one of -10 becomes 0.
      cone.angleDeg = std::clamp(Get(ShapeParam::AngleDeg, 0), 0.0f, 360.0f);
      break;
    }
  }
  _runtime->center = transform ? transform->WorldPosition() : ember::Vec2{0, 0};
  const ember::Vec2 up = transform ? transform->WorldTransform().ApplyVector({0, 1}) : ember::Vec2{0, 1};
  // The limit is on the squared length, so an up vector shorter than about 0.000001, as from a
  // node scaled to zero, falls back to (0, 1). Otherwise it is stored without being normalised
  // here.
  _runtime->direction = (up.x * up.x + up.y * up.y) > 1e-12f ? up : ember::Vec2{0, 1};
  return _runtime.get();
}

ember::Box AbilityArea::GetBounds(const ember::Node* transform) {
  if (Shape2D* shape = GetRuntimeShape(transform)) return shape->GetBounds();
  // Reached only for kind None with no shape built before; the box then has no size and sits at
  // the node, or at (0, 0) without one.
  const ember::Vec2 centre = transform ? transform->WorldPosition() : ember::Vec2{0, 0};
  return {centre, centre};
}

}  // namespace emberwall
