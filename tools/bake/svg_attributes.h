// What the art's SVG files say to the bake besides their drawing: the root's scale, pivot and nine-slice,
// and a figure's parts with their hierarchy. Read with a plain XML parser, so it needs no rendering.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

// A source file that breaks the conventions; the message names the file and the place.
class SvgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Coordinates below are SVG pixels from the viewBox's top-left corner, y down.
struct SpriteAttributes {
  double width = 0, height = 0;  // the viewBox's size
  double scale = 1;              // texels per SVG pixel
  std::optional<std::array<double, 2>> pivot;
  std::optional<std::array<double, 4>> slice;  // left, top, right, bottom as written
};

struct RigPart {
  std::string name;
  std::string parent;                          // empty for the root and for an unparented shadow
  std::optional<std::array<double, 2>> pivot;  // only the shadow may leave it out (its centre is used)
  std::string skin, slot;
};

struct RigAttributes {
  SpriteAttributes root;
  std::string plan;            // the root's data-plan
  std::vector<RigPart> parts;  // drawing order
  int Find(const std::string& name) const;
};

// Throw SvgError naming `file`.
SpriteAttributes ReadSpriteAttributes(const std::string& text, const std::string& file);
RigAttributes ReadRigAttributes(const std::string& text, const std::string& file);

// The same document with the elements of these ids not displayed.
std::string WithHidden(const std::string& text, const std::vector<std::string>& ids);

}  // namespace bake
