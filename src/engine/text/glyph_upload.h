// Uploads the glyph atlas's dirty pages to the GPU. Kept inline and apart from the atlas so that code which
// only lays text out (tools, tests) never needs the renderer: call this once a frame before drawing text.
#pragma once

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace ember::text {

inline void UploadGlyphPages(GlyphAtlas& atlas) {
  int size = atlas.PageSize();
  for (GlyphAtlas::Page& page : atlas.Pages()) {
    if (page.texture == 0) {
      page.texture = render::CreateTexture(size, size, page.rgba);
    } else if (page.Dirty()) {
      int w = page.dirty_x1 - page.dirty_x0, h = page.dirty_y1 - page.dirty_y0;
      std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
      for (int y = 0; y < h; ++y) {
        const std::uint8_t* from =
            &page.rgba[(static_cast<std::size_t>(page.dirty_y0 + y) * size + page.dirty_x0) * 4];
        std::copy(from, from + w * 4, rows.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
      }
      render::UpdateTexture(page.texture, page.dirty_x0, page.dirty_y0, w, h, rows);
    }
    page.dirty_x0 = page.dirty_y0 = page.dirty_x1 = page.dirty_y1 = 0;
  }
}

}  // namespace ember::text
