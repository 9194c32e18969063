// The glyph atlas: rasterised glyphs packed into square CPU pages of premultiplied white RGBA8, so that a
// glyph quad's tint gives its colour. Pages grow as text asks for new glyphs and are uploaded to the GPU
// when dirty (see glyph_upload.h). Glyphs are never evicted: sizes are quantised so that the set stays small.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <utility>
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

// Storage for a page's texels that starts zeroed without writing them: the memory comes straight from the
// system, which hands out zeroed pages when first touched, so a new page costs only what its glyphs touch
// rather than clearing four megabytes in the frame that needed one more glyph.
template <class T>
struct ZeroedPages {
  using value_type = T;
  ZeroedPages() = default;
  template <class U>
  ZeroedPages(const ZeroedPages<U>&) {}
  T* allocate(std::size_t count);
  void deallocate(T* memory, std::size_t count);
  // Value-initialising an element writes nothing: the memory is zero already.
  template <class U>
  void construct(U*) {}
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroedPages&, const ZeroedPages&) { return true; }
};
void* AllocateZeroed(std::size_t bytes);
void FreeZeroed(void* memory, std::size_t bytes);
template <class T>
T* ZeroedPages<T>::allocate(std::size_t count) {
  return static_cast<T*>(AllocateZeroed(count * sizeof(T)));
}
template <class T>
void ZeroedPages<T>::deallocate(T* memory, std::size_t count) {
  FreeZeroed(memory, count * sizeof(T));
}

class GlyphAtlas {
 public:
  struct Page {
    std::vector<std::uint8_t, ZeroedPages<std::uint8_t>> rgba;
    render::TextureId texture = 0;
    // Texels changed since the last upload, origin top-left, each glyph with its empty border; empty when
    // clean. A new page's texture is made without texels and gets only these: nothing outside a glyph's
    // border is ever sampled.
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
  // A texture made ahead for the next page, or 0 (see UploadGlyphPages).
  render::TextureId& SpareTexture() { return spare_texture_; }

 private:
  void NewPage();

  int page_size_;
  std::vector<Page> pages_;
  // Shelf packing on the newest page: rows of glyphs, each row as tall as its tallest glyph.
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
  render::TextureId spare_texture_ = 0;
};

}  // namespace ember::text
