#include "engine/ui/mask.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace ember::ui {

void Mask::DescribeMore(TypeInfo& info) {
  info.companions.push_back(&TypeOf<Rect>());
  info.fields.push_back(detail::MakeField<&Mask::hole>("hole", /*optional=*/true));
}

const Node& Mask::ShapeNode() const {
  if (Rect* shape = hole.Get()) return shape->GetNode();
  return GetNode();
}

bool Mask::ShapeContains(Vec2 ui_point) const {
  const Rect* rect = ShapeNode().GetComponent<Rect>();
  return rect && rect->ContainsUi(ui_point);
}

render::Quad Mask::ShapeQuad() const {
  const Node& node = ShapeNode();
  const Rect* rect = node.GetComponent<Rect>();
  Box box = rect ? rect->LocalRect() : Box{};
  const auto* image = node.GetComponent<Image>();
  const render::Sprite* sprite = image ? image->FindSprite() : nullptr;
  // A sliced sprite's borders would stretch into a different shape than is drawn; its rectangle is near
  // enough for clipping a scrolled list, and exact for plain sprites.
  if (sprite && !sprite->sliced) {
    return render::MakeQuad(node.WorldTransform(), box, sprite->uv, sprite->texture);
  }
  return render::MakeQuad(node.WorldTransform(), box, {{0, 0}, {1, 1}}, 0);
}

}  // namespace ember::ui
