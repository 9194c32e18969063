/*
 * Moves pictures between PNG files, memory and textures, with premultiplied alpha in memory and
 * straight alpha on disk. LoadTexture goes through LoadPng, which decodes and premultiplies, and
 * hands the pixels to CreateTexture. WritePng undoes the premultiplying on a copy, so the caller's
 * image is unchanged.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <stdexcept>

namespace ember::render {

Image LoadPng(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // The last argument makes stb_image return four channels whatever the file holds, which the byte
  // count of the copy below depends on.
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) throw std::runtime_error(path + ": expected a PNG image: " + stbi_failure_reason());
  Image image;
  image.width = width;
  image.height = height;
  // The cast comes first so that the whole product is computed in size_t, not int.
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  Premultiply(image);
  return image;
}

TextureSize PngSize(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  if (!stbi_info(path.c_str(), &width, &height, &channels)) {
    throw std::runtime_error(path + ": expected a PNG image: " + stbi_failure_reason());
  }
  return {width, height};
}

void WritePng(const std::string& path, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    throw std::runtime_error(path + ": cannot write an image of " + std::to_string(image.width) + "x" +
                             std::to_string(image.height) + " with " + std::to_string(image.rgba.size()) +
                             " bytes");
  }
  Image straight = image;
  Unpremultiply(straight);
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, straight.rgba.data(), image.width * 4)) {
    throw std::runtime_error(path + ": cannot write the PNG file");
  }
}

TextureId LoadTexture(const std::string& path, bool smooth) {
  Image image = LoadPng(path);
  return CreateTexture(image.width, image.height, image.rgba, smooth);
}

void Premultiply(Image& image) {
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    for (int c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<std::uint8_t>((image.rgba[i + c] * a + 127) / 255);
  }
}

void Unpremultiply(Image& image) {
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    // Zero alpha would divide by zero and has no colour left to recover; at 255 both forms are
    // equal.
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c) {
      // 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a round trip from 200 can lose a step.
      // A channel greater than its alpha would pass 255, hence the clamp.
      unsigned v = (image.rgba[i + c] * 255u + a / 2) / a;
      image.rgba[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
    }
  }
}

}  // namespace ember::render
