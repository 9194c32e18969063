// Pictures in memory: RGBA8 rows from the top, premultiplied alpha, as textures take them. PNG files hold
// straight alpha, so reading premultiplies and writing undoes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace ember::render {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, premultiplied
};

// Throws std::runtime_error "PATH: ..." when the file is missing or not an image.
Image LoadPng(const std::string& path);
void WritePng(const std::string& path, const Image& image);
TextureId LoadTexture(const std::string& path, bool smooth = true);
// The size of a PNG from its header, without decoding it. Throws like LoadPng.
TextureSize PngSize(const std::string& path);

void Premultiply(Image& image);
void Unpremultiply(Image& image);

}  // namespace ember::render
