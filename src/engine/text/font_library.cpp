/*
 * Turns a fonts.json into open faces, text into positioned glyph ids, and glyph ids into atlas
 * bitmaps. Each font file is opened by HarfBuzz for shaping and by FreeType for drawing, and a
 * font's index in one vector is the number that locale chains, metrics, shaping and glyph keys
 * share. Loading fills that vector and the chains, which stay fixed afterwards. Shaping returns
 * ems; pixel sizes enter with the glyph key, whose packed form is looked up in a cache before
 * anything is drawn. Both steps reuse buffers held in the library, so calls on one library must
 * not overlap.
 */
#include "engine/text/font_library.h"

#include <ft2build.h>

#include "engine/data/json.h"
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace ember::text {

namespace {

// Synthetic bold thickens each stem by this much and widens the advance to match, as FreeType's own
// emboldening does.
constexpr float kSyntheticBoldEm = 1.0f / 24.0f;

// One font file as both libraries see it. Both open face 0 of the same file, so a glyph id from
// HarfBuzz names the same outline in FreeType. Dividing HarfBuzz's lengths by `upem`, the font
// units in an em, gives ems.
struct Face {
  FT_Face ft = nullptr;
  hb_face_t* hb_face = nullptr;
  hb_font_t* hb = nullptr;
  float upem = 1000;
};

struct Font {
  std::string name;
  Face regular;
  Face bold;  // ft == nullptr: no bold face, so bold is synthetic
  // Read from the regular face and used for bold text too, so switching to bold does not move the
  // baseline.
  FontMetrics metrics;
  float embolden = 0;  // em added to every stroke, for a face lighter than the others it stands beside
};

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view place, std::string_view expected) {
  throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), place, expected));
}

}  // namespace

struct FontLibrary::Impl {
  FT_Library ft = nullptr;
  std::vector<Font> fonts;
  // Locale to indices into `fonts`, in fallback order. The transparent comparator lets a
  // string_view be looked up without building a string.
  std::map<std::string, std::vector<int>, std::less<>> locales;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
  GlyphAtlas atlas;
  // The bitmap being placed, with its rows packed tightly; a member so that its storage is reused
  // between glyphs.
  std::vector<std::uint8_t> scratch;
  // One shaping buffer, reset for every run, so that shaping keeps its storage from one text to the next.
  hb_buffer_t* shaping = nullptr;

  // Handles may be null here, since a load that throws halfway is cleaned up by this same
  // destructor. Faces must go before the FreeType library, which frees any face still open and
  // would leave FT_Done_Face a dangling pointer.
  ~Impl() {
    if (shaping) hb_buffer_destroy(shaping);
    for (Font& font : fonts) {
      for (Face* face : {&font.regular, &font.bold}) {
        if (face->hb) hb_font_destroy(face->hb);
        if (face->hb_face) hb_face_destroy(face->hb_face);
        if (face->ft) FT_Done_Face(face->ft);
      }
    }
    if (ft) FT_Done_FreeType(ft);
  }

  // Opens into a face the library already holds, so that a failure halfway leaves nothing to leak.
  void OpenFace(const std::filesystem::path& config, const std::string& place,
                const std::filesystem::path& file, Face& face) {
    if (FT_New_Face(ft, file.c_str(), 0, &face.ft) != 0) {
      face.ft = nullptr;
      Fail(config, place, fmt::format("a readable font file, but {} cannot be opened", file.string()));
    }
    if (!FT_IS_SCALABLE(face.ft)) {
      Fail(config, place, fmt::format("a scalable font, but {} is a bitmap font", file.string()));
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) Fail(config, place, fmt::format("a readable font file: {}", file.string()));
    // The face takes its own reference to the blob, so ours can be dropped at once.
    face.hb_face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    face.hb = hb_font_create(face.hb_face);
    face.upem = static_cast<float>(hb_face_get_upem(face.hb_face));
    // With the scale equal to the em, shaped positions come out in font units: at 1000 units an
    // advance of 600 is 0.6 em, whatever pixel size is drawn later.
    hb_font_set_scale(face.hb, static_cast<int>(face.upem), static_cast<int>(face.upem));
  }

  void Read(const std::filesystem::path& config) {
    if (!std::filesystem::exists(config)) Fail(config, "file", "a readable fonts.json");
    Json json = LoadJsonFile(config.string());
    if (!json.IsObject()) Fail(config, "top level", "an object with \"fonts\" and \"locales\"");
    std::filesystem::path root = config.parent_path();
    // A pass of its own, so that "root" takes effect wherever it stands among the keys. It is
    // relative to the config's folder, though an absolute path replaces that folder.
    for (const auto& [key, value] : json.AsObject()) {
      if (key == "root") {
        if (!value.IsString()) Fail(config, "root", "a folder name");
        root = root / value.AsString();
      } else if (key != "fonts" && key != "locales") {
        Fail(config, key, "only \"root\", \"fonts\" and \"locales\"");
      }
    }
    const Json* font_list = json.Find("fonts");
    if (!font_list || !font_list->IsObject() || font_list->Size() == 0) {
      Fail(config, "fonts", "an object naming at least one font");
    }
    std::map<std::string, int, std::less<>> by_name;
    for (const auto& [name, entry] : font_list->AsObject()) {
      std::string place = "fonts." + name;
      if (!entry.IsObject() || !entry.Find("file")) Fail(config, place, "an object with a \"file\"");
      // Added to the library before its files are opened, so the destructor finds its handles if a
      // later check throws. The reference holds because nothing else is added during this pass.
      Font& font = fonts.emplace_back();
      font.name = name;
      for (const auto& [key, value] : entry.AsObject()) {
        std::string at = place + "." + key;
        if (key == "embolden") {
          if (!value.IsNumber() || value.AsDouble() < 0 || value.AsDouble() > 0.1) {
            Fail(config, at, "a stroke thickening between 0 and 0.1 em");
          }
          font.embolden = static_cast<float>(value.AsDouble());
          continue;
        }
        if (key != "file" && key != "bold") Fail(config, at, "only \"file\", \"bold\" and \"embolden\"");
        if (!value.IsString() || value.AsString().empty()) Fail(config, at, "a file name");
        OpenFace(config, at, root / value.AsString(), key == "file" ? font.regular : font.bold);
      }
      hb_font_extents_t extents{};
      hb_font_get_h_extents(font.regular.hb, &extents);
      float upem = font.regular.upem;
      font.metrics = {extents.ascender / upem, extents.descender / upem, extents.line_gap / upem};
      // A face without horizontal extents leaves both at zero, which fails this test as well.
      if (!(font.metrics.ascender > font.metrics.descender)) {
        Fail(config, place + ".file", "a font with vertical metrics");
      }
      by_name[name] = static_cast<int>(fonts.size()) - 1;
    }
    const Json* locale_list = json.Find("locales");
    if (!locale_list || !locale_list->IsObject() || locale_list->Size() == 0) {
      Fail(config, "locales", "an object from locale to a list of font names");
    }
    for (const auto& [locale, chain] : locale_list->AsObject()) {
      std::string place = "locales." + locale;
      if (!chain.IsArray() || chain.Size() == 0) Fail(config, place, "a non-empty list of font names");
      std::vector<int>& indices = locales[locale];
      for (std::size_t i = 0; i < chain.Size(); ++i) {
        std::string item = fmt::format("{}[{}]", place, i);
        const Json& font_name = chain.AsArray()[i];
        if (!font_name.IsString()) Fail(config, item, "a font name");
        auto found = by_name.find(font_name.AsString());
        if (found == by_name.end()) Fail(config, item, "one of the fonts under \"fonts\"");
        indices.push_back(found->second);
      }
    }
  }

  // Packs a key into 64 bits: glyph in bits 0-31, outline in quarter pixels in 32-41, size in
  // 42-53, bold in 54, font in 55-62. Outlines of 1.5 and 1.6 px both round to 6 quarters and so
  // share one entry, drawn at the width asked for first. Widening a field means moving those above
  // it.
  static std::uint64_t Pack(const GlyphKey& key) {
    auto outline = static_cast<std::uint64_t>(std::clamp(std::lround(key.outline_px * 4), 0L, 1023L));
    auto size = static_cast<std::uint64_t>(std::clamp(key.size_px, 1, 4095));
    return (static_cast<std::uint64_t>(key.font & 0xff) << 55) |
           (static_cast<std::uint64_t>(key.bold) << 54) | (size << 42) | (outline << 32) | key.glyph;
  }

  // Draws one glyph and places it in the atlas. A glyph that cannot be loaded or rendered gives an
  // empty AtlasGlyph with page -1, as a space does, rather than an error.
  AtlasGlyph Rasterise(const GlyphKey& key) {
    if (key.font < 0 || key.font >= static_cast<int>(fonts.size())) return {};
    Font& font = fonts[key.font];
    bool synthetic = key.bold && !font.bold.ft;
    FT_Face face = key.bold && font.bold.ft ? font.bold.ft : font.regular.ft;
    int size = std::clamp(key.size_px, 1, 4095);
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0) return {};
    // Light hinting snaps only vertically, which keeps stems crisp without moving the shaped advances.
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // Shape adds the same sum to the advance; change one without the other and thickened letters
    // crowd or drift apart.
    float extra = font.embolden + (synthetic ? kSyntheticBoldEm : 0.0f);
    if (extra > 0) {
      // FreeType measures outlines in 64ths of a pixel: 24 px at 1/24 em gives 64, one pixel of
      // thickening.
      FT_Pos strength = static_cast<FT_Pos>(std::lround(size * extra * 64));
      FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    }
    FT_Glyph glyph = nullptr;
    // Copies the outline out of the slot, so it has to follow the emboldening. The copy is ours to
    // free.
    if (FT_Get_Glyph(slot, &glyph) != 0) return {};
    if (key.outline_px > 0) {
      FT_Stroker stroker = nullptr;
      FT_Stroker_New(ft, &stroker);
      // The radius is in 64ths of a pixel too, so 1.5 px is 96, and the ring reaches that far to
      // each side of the contour.
      FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(key.outline_px * 64)),
                     FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // Both borders: which border is outside depends on a font's contour direction, which some TrueType
      // fonts get wrong; the fill is drawn over the inner half anyway.
      FT_Glyph_Stroke(&glyph, stroker, 1);
      FT_Stroker_Done(stroker);
    }
    AtlasGlyph placed;
    // On success the bitmap replaces the outline in `glyph` and the outline is freed; on failure
    // the outline stays. Either way the one FT_Done_Glyph below releases what is left.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
      auto* bitmap_glyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
      const FT_Bitmap& bitmap = bitmap_glyph->bitmap;
      int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
      int pitch = std::abs(bitmap.pitch);
      scratch.assign(static_cast<std::size_t>(width) * height, 0);
      for (int row = 0; row < height && bitmap.buffer; ++row) {
        // A negative pitch stores rows bottom-up.
        int from = bitmap.pitch >= 0 ? row : height - 1 - row;
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(from) * pitch, width,
                    scratch.begin() + static_cast<std::ptrdiff_t>(row) * width);
      }
      placed = atlas.Place(width, height, scratch, width, bitmap_glyph->left, bitmap_glyph->top);
    }
    FT_Done_Glyph(glyph);
    return placed;
  }
};

FontLibrary::FontLibrary(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because the header sees Impl as an incomplete type, which unique_ptr cannot delete.
FontLibrary::~FontLibrary() = default;

std::unique_ptr<FontLibrary> FontLibrary::Load(const std::filesystem::path& config) {
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->ft) != 0) throw std::runtime_error("FreeType could not start");
  impl->Read(config);
  return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(impl)));
}

bool FontLibrary::HasLocale(std::string_view locale) const { return impl_->locales.contains(locale); }

// The span points into the library and stays valid as long as it does, since chains are not
// altered after loading.
std::span<const int> FontLibrary::Chain(std::string_view locale) const {
  auto found = impl_->locales.find(locale);
  if (found == impl_->locales.end()) {
    throw std::invalid_argument(fmt::format("text: no fonts for locale \"{}\"", locale));
  }
  return found->second;
}

// Glyph 0 is the font's missing-character box, so it does not count as coverage. The regular face
// answers for bold text too.
bool FontLibrary::Covers(int font, char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(impl_->fonts.at(font).regular.hb, c, &glyph) && glyph != 0;
}

FontMetrics FontLibrary::Metrics(int font) const { return impl_->fonts.at(font).metrics; }

// Appends to `out` without clearing it. The glyph ids belong to the face chosen here, so the
// GlyphKey made from them must carry the same font and bold flag.
void FontLibrary::Shape(int font_index, bool bold, std::u32string_view text, std::size_t start,
                        std::size_t length, std::string_view language, std::vector<ShapedGlyph>& out) const {
  const Font& font = impl_->fonts.at(font_index);
  const Face& face = bold && font.bold.ft ? font.bold : font.regular;
  bool synthetic = bold && !font.bold.ft;
  if (!impl_->shaping) impl_->shaping = hb_buffer_create();
  hb_buffer_t* buffer = impl_->shaping;
  // Drops the script and language along with the text; otherwise the last run's script would
  // stick, as the guess below fills in just what is unset.
  hb_buffer_reset(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), static_cast<unsigned>(start), static_cast<int>(length));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.hb, buffer, nullptr, 0);
  unsigned count = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph glyph;
    glyph.glyph = info[i].codepoint;
    glyph.cluster = info[i].cluster;
    glyph.advance = pos[i].x_advance / face.upem;
    float extra = font.embolden + (synthetic ? kSyntheticBoldEm : 0.0f);
    // Zero-advance glyphs such as combining marks stay at zero, or they would push the next letter
    // away from its base.
    if (extra > 0 && glyph.advance > 0) glyph.advance += extra;
    glyph.x_offset = pos[i].x_offset / face.upem;
    glyph.y_offset = pos[i].y_offset / face.upem;
    out.push_back(glyph);
  }
}

// Empty results are cached as well, so a failing glyph is tried once. The reference outlives later
// calls: entries are not erased, and an unordered_map keeps its elements in place when it grows.
const AtlasGlyph& FontLibrary::Glyph(const GlyphKey& key) {
  std::uint64_t packed = Impl::Pack(key);
  auto found = impl_->glyphs.find(packed);
  if (found != impl_->glyphs.end()) return found->second;
  return impl_->glyphs.emplace(packed, impl_->Rasterise(key)).first->second;
}

GlyphAtlas& FontLibrary::Atlas() { return impl_->atlas; }
const GlyphAtlas& FontLibrary::Atlas() const { return impl_->atlas; }

bool IsJoining(char32_t c) {
  // The zero-width joiners are format characters, which the mark categories below do not include.
  if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
    return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
    default: return false;
  }
}

// HarfBuzz gives shared and unknown characters nonzero tags of their own, so they are mapped to 0
// by hand. A Latin letter gives the four bytes "Latn", 0x4C61746E.
std::uint32_t ScriptOf(char32_t c) {
  hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
  if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) return 0;
  return static_cast<std::uint32_t>(script);
}

}  // namespace ember::text
