// A sprite in the world: one atlas sprite drawn at its node, pivot on the node's position, at 64 pixels to
// the unit, with its own tint, hit flash, greyscale, flips and alpha (each instance its own, so a hit flash
// on one goblin leaves the others alone). A sprite may wear a shared material instead of the plain look:
// "cone_sector" shows only a sector of it that grows from one edge like a clock hand, read from its own
// property block ("_FillOrigin" 0 top, 1 bottom, 2 left, 3 right; "_FillAmount" in degrees; "_Clockwise";
// "_Feather", which this renderer's hard edge ignores; "_Color", multiplied into the tint).
#pragma once

#include <string>

#include "engine/scene/material_properties.h"
#include "engine/scene/world_draw.h"

namespace ember::render {
struct Sprite;
}

namespace ember::scene {

class SpriteRenderer final : public WorldRenderer {
 public:
  std::string atlas;   // "fx", "places"...
  std::string sprite;  // its id in the atlas: "hit/fire"
  Color tint = Color::White();
  Color flash = Color::White();  // the colour a hit flash lays over it
  float flash_amount = 0;        // 0 none .. 1 all flash colour
  float greyscale = 0;           // 0 colour .. 1 grey
  float alpha = 1;
  bool flip_x = false;
  bool flip_y = false;
  std::string material;  // empty: the plain sprite

  static constexpr const char* kConeSectorMaterial = "cone_sector";

  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties_; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { properties_ = block; }
  void SetSprite(std::string atlas_name, std::string id);
  // Throws ContentError naming the atlas and the id when the sprite is not baked.
  const render::Sprite& Resolve();
  void Draw(render::DrawList& list) override;

 private:
  void DrawConeSector(render::DrawList& list, const render::Sprite& s, const Affine& transform,
                      const render::Quad& style);

  MaterialPropertyBlock properties_;
  const render::Sprite* resolved_ = nullptr;
  std::string resolved_atlas_, resolved_id_;

  DESCRIBE(SpriteRenderer, WorldRenderer, atlas, sprite, tint, flash, flash_amount, greyscale, alpha, flip_x,
           flip_y, material)
};

}  // namespace ember::scene
