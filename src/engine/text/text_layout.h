// Laying out a piece of UI text: rich tags, fonts with fallback, wrapping by the locale's line breaking
// rules, alignment in a box, shrinking to fit, and the typewriter reveal. The result is a plain TextLayout of
// glyph quads, lines and caret stops; AppendQuads turns it into draw list quads. A TextBlock keeps one layout
// and redoes it only when its text or style change.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace ember::text {

class FontLibrary;
class GlyphAtlas;

enum class HAlign : std::uint8_t { Left, Centre, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };
// What happens to text that does not fit its box even at the smallest size.
enum class Overflow : std::uint8_t { Overflow, Ellipsis };

// One inline sprite of a sheet the caller provides for <sprite=N>. It is scaled to the line's height.
struct InlineSprite {
  Box uv;  // texel space 0..1, origin top-left
  render::TextureId texture = 0;
  Vec2 size{1, 1};  // any unit: only the aspect ratio is used
};
using SpriteSheet = std::vector<InlineSprite>;

struct TextStyle {
  std::string locale = "en-US";
  float size = 40;  // px; when shrinking, the largest size tried
  float min_size = 28;
  bool shrink_to_fit = false;
  // The box, in px, from (0, 0) at its bottom-left. A width of 0 never wraps; a height of 0 never overflows.
  Vec2 box{0, 0};
  bool wrap = true;
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  float line_spacing = 1;  // times the font's line height
  Overflow overflow = Overflow::Overflow;
  Color color = Color::White();
  float outline_width = 0;  // px, drawn beneath the glyphs
  Color outline_color = Color::Hex(0x2b1b3d);
  bool rich_tags = true;  // off for text a player typed
  std::shared_ptr<const SpriteSheet> sprites;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A glyph, outline or sprite to draw, in layout space (px, y up, origin at the box's bottom-left).
struct GlyphQuad {
  Box box;
  Box uv;
  int page = -1;                  // glyph atlas page, or -1 for a sprite with its own texture
  render::TextureId texture = 0;  // sprites only
  Color color;
  int index = 0;  // the character it shows, for the reveal
  bool outline = false;
};

struct TextLine {
  int begin = 0, end = 0;  // characters [begin, end), a closing newline included
  int visible_end = 0;     // where an ellipsis cut the line; end otherwise
  float x = 0;             // left edge of the first character
  float width = 0;         // trailing spaces excluded
  float baseline = 0;
  float top = 0, bottom = 0;
};

struct CaretStop {
  float x = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  std::vector<GlyphQuad> quads;       // outlines first, then fills and sprites
  std::vector<CaretStop> carets;      // one per character, plus one after the last
  std::vector<std::uint32_t> source;  // byte offset in the source text per character, plus its end
  int characters = 0;                 // shown characters: tags and their text do not count
  float size = 0;                     // the size chosen, px
  bool overflow = false;              // did not fit its box at that size
  Vec2 box{0, 0};
  Box bounds;  // of all quads
  // Typewriter: characters from this index on are hidden; negative shows all. Changing it needs no layout.
  int visible_characters = -1;
  const GlyphAtlas* atlas = nullptr;
};

TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style);
// The same into `out`, whose lists keep their storage.
void LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, TextLayout& out);
// The same with no quads, so that no glyph is rasterised: the lines, size and carets for measuring text.
void MeasureText(FontLibrary& fonts, std::string_view text, const TextStyle& style, TextLayout& out);

// The colour a quad is drawn in under a tint (a label's colour and fade): glyph fills take the whole tint;
// outlines and inline sprites keep their own colours, so an icon looks the same in any text, and take only
// the tint's alpha.
Color TintedColour(const GlyphQuad& quad, Color tint);

// Adds the layout's quads (outlines first) transformed by `transform`, tinted by `tint` (TintedColour).
void AppendQuads(render::DrawList& list, const TextLayout& layout, const Affine& transform,
                 render::SortKey key, Color tint = Color::White());

// Caret support, in characters of the layout (for text without tags, code points of the source).
int CaretIndexAt(const TextLayout& layout, Vec2 point);
// The caret's foot on the baseline of its line.
Vec2 CaretPosition(const TextLayout& layout, int index);

// A text and its style with the layout kept between frames.
class TextBlock {
 public:
  explicit TextBlock(FontLibrary& fonts) : fonts_(&fonts) {}
  // Lays out with MeasureText from now on: lines and sizes, no quads.
  void MeasureOnly() {
    dirty_ = dirty_ || !measure_only_;
    measure_only_ = true;
  }
  void SetText(std::string_view text);
  void SetStyle(const TextStyle& style);
  const std::string& Text() const { return text_; }
  const TextStyle& Style() const { return style_; }
  void SetVisibleCharacters(int count);
  const TextLayout& Layout();
  int Layouts() const { return layouts_; }  // how many times it was laid out

 private:
  FontLibrary* fonts_;
  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  bool dirty_ = true;
  bool measure_only_ = false;
  int visible_ = -1;
  int layouts_ = 0;
};

}  // namespace ember::text
