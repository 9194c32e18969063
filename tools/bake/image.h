// A picture in memory as the atlases hold it: RGBA8, premultiplied alpha, rows top to bottom.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  std::uint8_t* At(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* At(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
  // Copies `source` with its top-left corner at (x, y); the caller keeps it inside.
  void Blit(const Image& source, int x, int y);
};

// Throws std::runtime_error naming the file when it cannot be written or read.
void WritePng(const std::filesystem::path& file, const Image& image);
Image ReadPng(const std::filesystem::path& file);

}  // namespace bake
