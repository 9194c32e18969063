// The small value types every part of the game shares: points, colours, boxes and 2D transforms.
// World space is y up at 64 pixels to the unit; UI space is y up in reference pixels.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>
#include <string_view>

namespace ember {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

inline constexpr float kPixelsPerUnit = 64.0f;

// Linear RGBA in 0..1, not premultiplied. Colours in content are written "#rrggbb" or "#rrggbbaa".
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Reads "#rgb", "#rrggbb" or "#rrggbbaa"; false on anything else.
  static bool Parse(std::string_view text, Color& out);
  static Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  std::uint32_t PackRgba8() const;  // premultiplied, as the sprite shader takes it
  friend bool operator==(const Color&, const Color&) = default;
};

Color Lerp(const Color& a, const Color& b, float t);

// An axis-aligned box, min inclusive.
struct Box {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  static Box FromCorners(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
  bool Overlaps(const Box& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Box Expanded(float by) const { return {min - Vec2(by), max + Vec2(by)}; }
  friend bool operator==(const Box&, const Box&) = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine Rotate(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translation * rotation * scale, the order a node's transform composes in.
  static Affine Trs(Vec2 t, float radians, Vec2 s) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Vec2 Translation() const { return {tx, ty}; }
  Affine Inverse() const;
  friend Affine operator*(const Affine& l, const Affine& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,          l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.tx + l.c * r.ty + l.tx, l.b * r.tx + l.d * r.ty + l.ty};
  }
};

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace ember
