// The glyph atlas: rasterised glyphs packed into square CPU pages of premultiplied white RGBA8, so that a
// glyph quad's tint gives its colour. Pages grow as text asks for new glyphs and are uploaded to the GPU
// when dirty (see glyph_upload.h). Glyphs are never evicted: sizes are quantised so that the set stays small.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace ember::text {

// Where a glyph's bitmap sits. `left` and `top` place the bitmap's top-left relative to the pen on the
// baseline, in pixels, y up. An empty glyph (a space) has page -1.
struct AtlasGlyph {
  int page = -1;
  int x = 0, y = 0, width = 0, height = 0;  // texels, origin top-left
  int left = 0, top = 0;
};

class GlyphAtlas {
 public:
  struct Page {
    std::vector<std::uint8_t> rgba;
    render::TextureId texture = 0;
    // Texels changed since the last upload, origin top-left; empty when clean.
    int dirty_x0 = 0, dirty_y0 = 0, dirty_x1 = 0, dirty_y1 = 0;
    bool Dirty() const { return dirty_x1 > dirty_x0; }
  };

  explicit GlyphAtlas(int page_size = 1024);

  // Copies an 8-bit coverage bitmap (`pitch` bytes a row) into a page. Bitmaps larger than a page
  // are clipped to it rather than refused, so a huge glyph still shows its top-left.
  AtlasGlyph Place(int width, int height, std::span<const std::uint8_t> coverage, int pitch, int left,
                   int top);

  int PageSize() const { return page_size_; }
  std::vector<Page>& Pages() { return pages_; }
  const std::vector<Page>& Pages() const { return pages_; }
  render::TextureId Texture(int page) const;

 private:
  void NewPage();

  int page_size_;
  std::vector<Page> pages_;
  // Shelf packing on the newest page: rows of glyphs, each row as tall as its tallest glyph.
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
};

}  // namespace ember::text
