// GPU textures: atlas pages, glyph pages and render targets. Pixels are RGBA8, premultiplied alpha.
// With no GL context (tests, bake) textures still get ids and keep their size, and uploads are dropped.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/draw_list.h"

namespace ember::render {

TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool smooth = true);
// Replaces a sub-rectangle (origin top-left) of a texture; `rgba` is width * height * 4 bytes.
void UpdateTexture(TextureId id, int x, int y, int width, int height, std::span<const std::uint8_t> rgba);
// A texture whose pixels come from a PNG file, read only when it is first drawn with a GL context: atlas
// pages cost memory only once something on them shows, and a page made before the window opened still
// gets its pixels. `width` and `height` are the file's.
TextureId CreateTextureFromFile(const std::string& path, int width, int height, bool smooth = true);
void DestroyTexture(TextureId id);
// Bytes of pixels held by the GPU now (four per texel of every texture that has its pixels).
std::size_t ResidentTextureBytes();
// Whether a texture made now gets pixels (a GL context is there).
bool TexturesHoldPixels();
// Size in texels; {0, 0} for an unknown id.
struct TextureSize {
  int width = 0, height = 0;
};
TextureSize SizeOf(TextureId id);

}  // namespace ember::render
