// GPU textures: atlas pages, glyph pages and render targets. Pixels are RGBA8, premultiplied alpha.
// With no GL context (tests, bake) textures still get ids and keep their size, and uploads are dropped.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/draw_list.h"

namespace ember::render {

TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool smooth = true);
// Replaces a sub-rectangle (origin top-left) of a texture; `rgba` is width * height * 4 bytes.
void UpdateTexture(TextureId id, int x, int y, int width, int height, std::span<const std::uint8_t> rgba);
void DestroyTexture(TextureId id);
// Size in texels; {0, 0} for an unknown id.
struct TextureSize {
  int width = 0, height = 0;
};
TextureSize SizeOf(TextureId id);

}  // namespace ember::render
