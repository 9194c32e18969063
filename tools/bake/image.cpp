/*
 * Copies, writes and reads images of four bytes a texel, using the stb libraries for PNG. Writing
 * encodes in memory and then hands the finished bytes to WriteFileAtomically; both directions
 * throw with the file's name on failure.
 */
#include "image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "step.h"

namespace bake {

// The source must lie wholly inside this image at (x, y); nothing is clipped.
void Image::Blit(const Image& source, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    std::memcpy(At(x, y + row), source.At(0, row), static_cast<std::size_t>(source.width) * 4);
  }
}

void WritePng(const std::filesystem::path& file, const Image& image) {
  // Pages are rewritten on every change of their art; a lighter deflate keeps one change near a second.
  static const bool kLevelSet = (stbi_write_png_compression_level = 4, true);
  (void)kLevelSet;
  std::string png;
  // Captures nothing, so it converts to the plain function pointer stb takes; the string arrives
  // through `context`.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(),
                              image.width * 4)) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
  WriteFileAtomically(file, png);
}

Image ReadPng(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  // Asks for four channels whatever the file holds, to match the image's layout.
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) throw std::runtime_error(file.string() + ": not a readable PNG");
  Image image(w, h);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

}  // namespace bake
