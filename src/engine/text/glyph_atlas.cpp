/*
 * Packs glyph bitmaps into pages row by row. Each glyph goes at a cursor on the newest page; a
 * full row starts another below it, and a full page starts a new one, after which older pages
 * receive no more glyphs. Every placement also grows the page's dirty rectangle, which tells the
 * uploader what to send.
 */
#include "engine/text/glyph_atlas.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace ember::text {

namespace {
// Empty texels kept around each glyph so that linear filtering never pulls in a neighbour.
constexpr int kPadding = 2;
}  // namespace

GlyphAtlas::GlyphAtlas(int page_size) : page_size_(std::max(page_size, 64)) {}

void* AllocateZeroed(std::size_t bytes) {
  // mmap refuses a length of zero.
  if (bytes == 0) return nullptr;
  void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return memory;
}

// `bytes` must be the size that was allocated, or part of the mapping stays behind.
void FreeZeroed(void* memory, std::size_t bytes) {
  if (memory) ::munmap(memory, bytes);
}

void GlyphAtlas::NewPage() {
  Page page;
  page.rgba.resize(static_cast<std::size_t>(page_size_) * page_size_ * 4);  // zero, and not yet touched
  pages_.push_back(std::move(page));
  shelf_x_ = shelf_y_ = shelf_height_ = 0;
}

AtlasGlyph GlyphAtlas::Place(int width, int height, std::span<const std::uint8_t> coverage, int pitch,
                             int left, int top) {
  AtlasGlyph glyph;
  glyph.left = left;
  glyph.top = top;
  if (width <= 0 || height <= 0) return glyph;
  // At 1024 texels a glyph may be 1020 wide. Clipping leaves `pitch` alone, so rows are still read
  // from the right place.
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
  // On a new page a 10x12 glyph lands at (2, 2) and moves the cursor to 14, so the next one starts
  // at 16.
  glyph.x = shelf_x_ + kPadding;
  glyph.y = shelf_y_ + kPadding;
  glyph.width = width;
  glyph.height = height;
  shelf_x_ += width + 2 * kPadding;
  shelf_height_ = std::max(shelf_height_, height + 2 * kPadding);

  // Taken after any NewPage, which may move the pages.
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
  // The border is sent with the glyph: filtering reads into it, and a page's texture holds nothing defined
  // until something is sent to it.
  int x0 = glyph.x - kPadding, y0 = glyph.y - kPadding;
  int x1 = std::min(glyph.x + width + kPadding, page_size_),
      y1 = std::min(glyph.y + height + kPadding, page_size_);
  // A clean rectangle is replaced, not merged, as its zeros would stretch it to the page's corner.
  if (!page.Dirty()) {
    page.dirty_x0 = x0, page.dirty_y0 = y0, page.dirty_x1 = x1, page.dirty_y1 = y1;
  } else {
    page.dirty_x0 = std::min(page.dirty_x0, x0), page.dirty_y0 = std::min(page.dirty_y0, y0);
    page.dirty_x1 = std::max(page.dirty_x1, x1), page.dirty_y1 = std::max(page.dirty_y1, y1);
  }
  return glyph;
}

render::TextureId GlyphAtlas::Texture(int page) const {
  if (page < 0 || page >= static_cast<int>(pages_.size())) return 0;
  return pages_[page].texture;
}

}  // namespace ember::text
