// The game's fonts: which font files serve which locale (read from fonts.json), with a fallback chain for
// characters the first font lacks and a bold face per font (or synthetic emboldening where there is none).
// It shapes runs of text and rasterises glyphs, and their outlines, into one glyph atlas.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace ember::text {

// Vertical metrics in ems (multiply by the size in pixels). The descender is negative.
struct FontMetrics {
  float ascender = 0.8f;
  float descender = -0.2f;
  float line_gap = 0;
};

// One shaped glyph. `cluster` is the index of the first character it came from; lengths are in ems.
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;
  float advance = 0;
  float x_offset = 0;
  float y_offset = 0;
};

struct GlyphKey {
  std::uint32_t glyph = 0;
  int font = 0;
  bool bold = false;
  int size_px = 0;
  float outline_px = 0;  // 0 is the fill; otherwise the outline ring of that width beneath it
};

class FontLibrary {
 public:
  // Reads a fonts.json and opens every font it names; throws std::runtime_error naming the file, the
  // place in it and what was expected.
  static std::unique_ptr<FontLibrary> Load(const std::filesystem::path& config);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool HasLocale(std::string_view locale) const;
  // The fonts to try for `locale`, in order; throws std::invalid_argument for a locale fonts.json lacks.
  std::span<const int> Chain(std::string_view locale) const;

  bool Covers(int font, char32_t c) const;
  FontMetrics Metrics(int font) const;
  // Shapes text[start, start + length) with the whole of `text` as context; clusters index into `text`.
  void Shape(int font, bool bold, std::u32string_view text, std::size_t start, std::size_t length,
             std::string_view language, std::vector<ShapedGlyph>& out) const;

  // The glyph's place in the atlas, rasterising it the first time it is asked for.
  const AtlasGlyph& Glyph(const GlyphKey& key);
  GlyphAtlas& Atlas();
  const GlyphAtlas& Atlas() const;

 private:
  struct Impl;
  explicit FontLibrary(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Whether a character joins the one before it (combining marks, joiners, variation selectors), so that it
// should come from the same font.
bool IsJoining(char32_t c);
// The character's script as an OpenType tag, or 0 for characters every script shares (digits, spaces,
// punctuation, marks), which go with their neighbours.
std::uint32_t ScriptOf(char32_t c);

}  // namespace ember::text
