/*
 * Draws one atlas sprite as a quad, or as a radial sector when the cone material is named. Draw
 * resolves the sprite, builds a quad with the instance's tint, flash, greyscale and sort key, then
 * either adds it to the list or hands it to DrawConeSector as the style for the filled shape.
 */
#include "engine/scene/sprite_renderer.h"

#include <cmath>

#include "engine/render/atlas.h"
#include "engine/render/sprite_quads.h"
#include "engine/scene/art_library.h"

namespace ember::scene {

void SpriteRenderer::SetSprite(std::string atlas_name, std::string id) {
  atlas = std::move(atlas_name);
  sprite = std::move(id);
}

const render::Sprite& SpriteRenderer::Resolve() {
  // The names are public fields that can change at any time, so they are compared with those last
  // looked up. They are recorded after the lookup succeeds, so a failed one is tried again.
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
  // Scales sprite pixels to world units, 128 pixels to 2 units, and a negative factor mirrors
  // about the local origin.
  Affine transform = GetNode().WorldTransform() * Affine::Scale(flip / kPixelsPerUnit);
  render::Quad quad =
      render::MakeQuad(transform, s.LocalRect(), s.uv, s.texture, tint.WithAlpha(tint.a * alpha));
  // The amount takes the place of the flash colour's own alpha.
  quad.flash = flash.WithAlpha(flash_amount);
  quad.greyscale = greyscale;
  quad.key = Key();
  if (material == kConeSectorMaterial) {
    DrawConeSector(list, s, transform, quad);
  } else {
    list.Add(quad);
  }
}

void SpriteRenderer::DrawConeSector(render::DrawList& list, const render::Sprite& s, const Affine& transform,
                                    const render::Quad& style) {
  static const int origin_id = MaterialPropertyBlock::PropertyToId("_FillOrigin");
  static const int amount_id = MaterialPropertyBlock::PropertyToId("_FillAmount");
  static const int clockwise_id = MaterialPropertyBlock::PropertyToId("_Clockwise");
  static const int color_id = MaterialPropertyBlock::PropertyToId("_Color");
  // The radial fill sweeps from the top; the other origins turn it, picture and all, about the sprite's
  // centre, which suits the round pictures this look is drawn on.
  static constexpr float kOriginTurn[4] = {0, 180, 90, -90};
  const int origin = static_cast<int>(std::lround(properties_.GetFloat(origin_id, 0)));
  // An origin outside 0 to 3 falls back to the top.
  const float turn = kOriginTurn[origin < 0 || origin > 3 ? 0 : origin] * kDegToRad;
  const Box rect = s.LocalRect();
  const Vec2 centre = (rect.min + rect.max) * 0.5f;
  // Read from right to left: centre to the origin, turn, and back.
  const Affine spin = Affine::Translate(centre) * Affine::Rotate(turn) * Affine::Translate(-centre);
  render::Fill fill;
  fill.method = render::FillMethod::Radial;
  // 90 degrees gives 0.25; with no amount set the whole sprite shows.
  fill.amount = properties_.GetFloat(amount_id, 360) / 360;
  fill.reverse = properties_.GetFloat(clockwise_id, 1) < 0.5f;
  render::Quad base = style;
  const Color colour = properties_.GetColor(color_id, Color::White());
  base.tint = Color{style.tint.r * colour.r, style.tint.g * colour.g, style.tint.b * colour.b,
                    style.tint.a * colour.a};
  render::AddFilled(list, s, rect, transform * spin, fill, base);
}

}  // namespace ember::scene
