/*
 * Feeds a node's position into a trail and draws the ribbon. Enabling builds a new trail from the
 * fields, so edits to them show after the next enable, except emitting, which is read each frame.
 * A local ribbon records positions in the parent's space and is carried to the world at draw time
 * by the parent's current transform.
 */
#include "engine/scene/trail_renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/trail.h"
#include "engine/scene/art_library.h"

namespace ember::scene {

TrailRenderer::TrailRenderer() = default;
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Build() {
  render::TrailSettings s;
  s.lifetime = lifetime;
  s.min_distance = min_distance;
  // The clamp comes before the cast, as a negative int would become a huge unsigned count.
  s.max_points = static_cast<std::size_t>(std::max(2, max_points));
  s.width = render::Curve::Line(width_start, width_end);
  s.colour = render::Gradient::Line(colour_start, colour_end);
  s.blend = additive ? render::Blend::Additive : render::Blend::Alpha;
  if (!sprite.empty()) {
    const render::Sprite& art = ArtLibrary::Current().Sprite(atlas, sprite);
    s.texture = art.texture;
    s.uv = art.uv;
  }
  trail_ = std::make_unique<render::Trail>(s);
}

Vec2 TrailRenderer::Here() const {
  // Without a parent, local and world space are the same, so world_space makes no difference.
  return world_space || !GetNode().Parent() ? GetNode().WorldPosition() : GetNode().Position();
}

Affine TrailRenderer::ToWorld() const {
  return GetNode().Parent() ? GetNode().Parent()->WorldTransform() : Affine{};
}

void TrailRenderer::Clear() {
  if (trail_) trail_->Clear();
}

std::size_t TrailRenderer::PointCount() const { return trail_ ? trail_->PointCount() : 0; }

void TrailRenderer::OnEnable() {
  WorldRenderer::OnEnable();
  Build();
  if (emitting) trail_->AddPoint(Here());
}

void TrailRenderer::OnDisable() {
  WorldRenderer::OnDisable();
  Clear();
}

void TrailRenderer::LateUpdate() {
  if (!trail_) return;
  // Ageing comes first, so a point added this frame is drawn at age 0.
  trail_->Update(static_cast<float>(Time().delta));
  if (emitting) trail_->AddPoint(Here());
}

void TrailRenderer::Draw(render::DrawList& list) {
  if (!trail_) return;
  if (world_space || !GetNode().Parent()) {
    trail_->Emit(list, Key());
    return;
  }
  if (!local_) local_ = std::make_unique<render::DrawList>();
  local_->Clear();
  trail_->Emit(*local_, Key());
  Affine to_world = ToWorld();
  // Each quad is a copy; its corners move while colour, texture and key stay as the trail set
  // them.
  for (render::Quad quad : local_->Quads()) {
    for (Vec2& corner : quad.corner) corner = to_world.Apply(corner);
    list.Add(quad);
  }
}

}  // namespace ember::scene
