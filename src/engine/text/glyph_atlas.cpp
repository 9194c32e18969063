#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace ember::text {

namespace {
// Empty texels kept around each glyph so that linear filtering never pulls in a neighbour.
constexpr int kPadding = 2;
}  // namespace

GlyphAtlas::GlyphAtlas(int page_size) : page_size_(std::max(page_size, 64)) {}

void GlyphAtlas::NewPage() {
  Page page;
  page.rgba.assign(static_cast<std::size_t>(page_size_) * page_size_ * 4, 0);
  // A new page uploads whole.
  page.dirty_x1 = page.dirty_y1 = page_size_;
  pages_.push_back(std::move(page));
  shelf_x_ = shelf_y_ = shelf_height_ = 0;
}

AtlasGlyph GlyphAtlas::Place(int width, int height, std::span<const std::uint8_t> coverage, int pitch,
                             int left, int top) {
  AtlasGlyph glyph;
  glyph.left = left;
  glyph.top = top;
  if (width <= 0 || height <= 0) return glyph;
  int limit = page_size_ - 2 * kPadding;
  width = std::min(width, limit);
  height = std::min(height, limit);
  if (pages_.empty()) NewPage();
  if (shelf_x_ + width + 2 * kPadding > page_size_) {
    shelf_y_ += shelf_height_;
    shelf_x_ = shelf_height_ = 0;
  }
  if (shelf_y_ + height + 2 * kPadding > page_size_) NewPage();
  glyph.page = static_cast<int>(pages_.size()) - 1;
  glyph.x = shelf_x_ + kPadding;
  glyph.y = shelf_y_ + kPadding;
  glyph.width = width;
  glyph.height = height;
  shelf_x_ += width + 2 * kPadding;
  shelf_height_ = std::max(shelf_height_, height + 2 * kPadding);

  Page& page = pages_.back();
  for (int row = 0; row < height; ++row) {
    std::size_t from = static_cast<std::size_t>(row) * pitch;
    if (from + width > coverage.size()) break;
    std::uint8_t* to = &page.rgba[(static_cast<std::size_t>(glyph.y + row) * page_size_ + glyph.x) * 4];
    for (int col = 0; col < width; ++col) {
      std::uint8_t a = coverage[from + col];
      std::memset(to + col * 4, a, 4);  // premultiplied white
    }
  }
  if (!page.Dirty()) {
    page.dirty_x0 = glyph.x, page.dirty_y0 = glyph.y;
    page.dirty_x1 = glyph.x + width, page.dirty_y1 = glyph.y + height;
  } else {
    page.dirty_x0 = std::min(page.dirty_x0, glyph.x), page.dirty_y0 = std::min(page.dirty_y0, glyph.y);
    page.dirty_x1 = std::max(page.dirty_x1, glyph.x + width);
    page.dirty_y1 = std::max(page.dirty_y1, glyph.y + height);
  }
  return glyph;
}

render::TextureId GlyphAtlas::Texture(int page) const {
  if (page < 0 || page >= static_cast<int>(pages_.size())) return 0;
  return pages_[page].texture;
}

}  // namespace ember::text
