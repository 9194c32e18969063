// Uploads the glyph atlas's dirty pages to the GPU. Kept inline and apart from the atlas so that code which
// only lays text out (tools, tests) never needs the renderer: call this once a frame before drawing text.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace ember::text {

inline void UploadGlyphPages(GlyphAtlas& atlas) {
  int size = atlas.PageSize();
  bool sent = false;
  for (GlyphAtlas::Page& page : atlas.Pages()) {
    // A new page's texture is made empty (or was made ahead); what was placed on it goes up below like any
    // change.
    if (page.texture == 0) {
      page.texture = std::exchange(atlas.SpareTexture(), 0);
      if (page.texture == 0) page.texture = render::CreateTexture(size, size, {});
      sent = true;
    }
    if (page.Dirty()) {
      int w = page.dirty_x1 - page.dirty_x0, h = page.dirty_y1 - page.dirty_y0;
      std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
      for (int y = 0; y < h; ++y) {
        const std::uint8_t* from =
            &page.rgba[(static_cast<std::size_t>(page.dirty_y0 + y) * size + page.dirty_x0) * 4];
        std::copy(from, from + w * 4, rows.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
      }
      render::UpdateTexture(page.texture, page.dirty_x0, page.dirty_y0, w, h, rows);
      sent = true;
    }
    page.dirty_x0 = page.dirty_y0 = page.dirty_x1 = page.dirty_y1 = 0;
  }
  // A texture the size of a page costs about as much to make as clearing one, so the next page's is made
  // in a frame that sent nothing, and a screen whose text starts a page does not pay for it.
  if (!sent && !atlas.Pages().empty() && atlas.SpareTexture() == 0 && render::TexturesHoldPixels())
    atlas.SpareTexture() = render::CreateTexture(size, size, {});
}

}  // namespace ember::text
