// A sprite in the world: one atlas sprite drawn at its node, pivot on the node's position, at 64 pixels to
// the unit, with its own tint, hit flash, greyscale, flips and alpha (each instance its own, so a hit flash
// on one goblin leaves the others alone).
#pragma once

#include <string>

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

  void SetSprite(std::string atlas_name, std::string id);
  // Throws ContentError naming the atlas and the id when the sprite is not baked.
  const render::Sprite& Resolve();
  void Draw(render::DrawList& list) override;

 private:
  const render::Sprite* resolved_ = nullptr;
  std::string resolved_atlas_, resolved_id_;

  DESCRIBE(SpriteRenderer, WorldRenderer, atlas, sprite, tint, flash, flash_amount, greyscale, alpha, flip_x,
           flip_y)
};

}  // namespace ember::scene
