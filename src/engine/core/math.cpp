/*
 * Holds the longer colour and transform routines: reading hex text, packing for the sprite shader,
 * blending and inverting.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace ember {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::Parse(std::string_view text, Color& out) {
  if (text.empty() || text[0] != '#') return false;
  text.remove_prefix(1);
  float channels[4] = {1, 1, 1, 1};
  if (text.size() == 3) {
    for (int i = 0; i < 3; ++i) {
      int v = HexDigit(text[i]);
      if (v < 0) return false;
      // Multiplying by 17 doubles the digit: "8" gives 136, the same as "88".
      channels[i] = static_cast<float>(v * 17) / 255.0f;
    }
  } else if (text.size() == 6 || text.size() == 8) {
    // Six digits fill three channels and leave alpha at 1.
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
      int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
  } else {
    return false;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::uint32_t Color::PackRgba8() const {
  // Adding 0.5 rounds to nearest: red 1 at alpha 0.5 is stored as 128, in the lowest byte.
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(r * a) | (byte(g * a) << 8) | (byte(b * a) << 16) | (byte(a) << 24);
}

Color Lerp(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  // A transform with no inverse, such as a zero scale, yields the identity.
  if (det == 0) return {};
  float inv = 1.0f / det;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The offset is undone after the scale: x' = 2x + 6 inverts to x = 0.5x' - 3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace ember
