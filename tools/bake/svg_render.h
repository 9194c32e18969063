// An SVG picture loaded for rendering: the whole of it at a scale, or one element alone cropped to the ink
// it leaves (strokes included), as the atlases and rig parts need.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "image.h"

namespace bake {

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
};

class Svg {
 public:
  // Throws std::runtime_error naming `name` when the text is not an SVG librsvg can read.
  Svg(const std::string& text, const std::string& name);
  ~Svg();
  Svg(Svg&&) noexcept;

  // The viewBox's size (or width and height when it has none), in SVG pixels.
  double Width() const { return width_; }
  double Height() const { return height_; }
  // The whole picture, Width() * scale by Height() * scale texels, rounded up.
  Image Render(double scale) const;
  // Only the element with this id (in its place in the document, with the styles it inherits), cropped to
  // the texels its ink touches. `bounds` receives the crop in SVG pixels. Throws when there is no such id.
  Image RenderElement(const std::string& id, double scale, Rect* bounds) const;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  std::string name_;
  double width_ = 0, height_ = 0;
};

}  // namespace bake
