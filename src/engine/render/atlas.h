// A baked atlas: pages of packed sprites and the record of each sprite, found by id ("button/gold"). The
// atlas owns its page textures. Sprite sizes and pivots are in sprite pixels, y up, which at scale 1 are
// world pixels.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace ember::render {

struct Sprite {
  std::string id;
  TextureId texture = 0;
  Box uv;                  // uv.min is the top-left texel corner on the page
  Vec2 size{0, 0};         // pixels
  Vec2 pivot{0, 0};        // pixels from the bottom-left
  Vec4 slice{0, 0, 0, 0};  // nine-slice borders in pixels: left, bottom, right, top
  bool sliced = false;

  // The sprite's rectangle around its pivot, in pixels: where a quad at the pivot's position goes.
  Box LocalRect() const { return {-pivot, size - pivot}; }
};

class Atlas {
 public:
  // Reads `dir`/atlases/NAME.json and its pages. Throws std::runtime_error naming the file, the place and
  // what was expected.
  static Atlas Load(const std::string& dir, std::string_view name);
  Atlas() = default;
  ~Atlas();
  Atlas(Atlas&& other) noexcept;
  Atlas& operator=(Atlas&& other) noexcept;
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  const std::string& Name() const { return name_; }
  // Throws "atlas NAME: no sprite 'ID'" for an unknown id.
  const Sprite& Find(std::string_view id) const;
  const Sprite* TryFind(std::string_view id) const;
  std::size_t SpriteCount() const { return sprites_.size(); }
  const std::vector<TextureId>& Pages() const { return pages_; }

 private:
  void Release();

  std::string name_;
  std::vector<TextureId> pages_;
  std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace ember::render
