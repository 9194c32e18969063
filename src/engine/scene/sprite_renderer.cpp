#include "engine/scene/sprite_renderer.h"

#include "engine/render/atlas.h"
#include "engine/scene/art_library.h"

namespace ember::scene {

void SpriteRenderer::SetSprite(std::string atlas_name, std::string id) {
  atlas = std::move(atlas_name);
  sprite = std::move(id);
}

const render::Sprite& SpriteRenderer::Resolve() {
  if (!resolved_ || resolved_atlas_ != atlas || resolved_id_ != sprite) {
    resolved_ = &ArtLibrary::Current().Sprite(atlas, sprite);
    resolved_atlas_ = atlas;
    resolved_id_ = sprite;
  }
  return *resolved_;
}

void SpriteRenderer::Draw(render::DrawList& list) {
  if (alpha <= 0 || sprite.empty()) return;
  const render::Sprite& s = Resolve();
  Vec2 flip{flip_x ? -1.0f : 1.0f, flip_y ? -1.0f : 1.0f};
  Affine transform = GetNode().WorldTransform() * Affine::Scale(flip / kPixelsPerUnit);
  render::Quad quad =
      render::MakeQuad(transform, s.LocalRect(), s.uv, s.texture, tint.WithAlpha(tint.a * alpha));
  quad.flash = flash.WithAlpha(flash_amount);
  quad.greyscale = greyscale;
  quad.key = Key();
  list.Add(quad);
}

}  // namespace ember::scene
