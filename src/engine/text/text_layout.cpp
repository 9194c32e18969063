#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"

namespace ember::text {

namespace {

// Shrinking tries sizes in steps of this many pixels, so that one text fitting many boxes rasterises
// only a handful of sizes.
constexpr float kSizeStep = 2;

// A length that is partly relative to the font size (ems) and partly fixed (pixels, from <mspace=N>).
struct Len {
  float em = 0, px = 0;
  float At(float size) const { return em * size + px; }
  Len operator+(Len o) const { return {em + o.em, px + o.px}; }
  Len operator-(Len o) const { return {em - o.em, px - o.px}; }
};

struct Glyph {
  ShapedGlyph shaped;
  int font = 0;
  bool bold = false;
  int index = 0;  // character
  Len x;          // pen position along the whole paragraph
};

bool IsNewline(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0 || IsNewline(c); }
bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7FF);
}

std::string_view Language(std::string_view locale) { return locale.substr(0, locale.find('-')); }
bool IsCjk(std::string_view language) { return language == "ja" || language == "ko" || language == "zh"; }

// Marks that may not start a line in Chinese, Japanese and Korean text: closing brackets and quotes, commas
// and stops, the prolonged sound mark, iteration marks, small kana and the ellipses.
bool IsNoLineStart(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U")]},.:;!?%\u2019\u201D\u2026\u2025\u00BB\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015"
      U"\u3017\u3019\u301F\u301C\u309D\u309E\u30FB\u30FC\u30FD\u30FE\uFF01\uFF05\uFF09\uFF0C\uFF0E"
      U"\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E\uFF60\uFF61\uFF63\uFF64\uFF65\uFF70";
  static constexpr std::u32string_view kSmallKana =
      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6";
  return kMarks.find(c) != std::u32string_view::npos || kSmallKana.find(c) != std::u32string_view::npos ||
         (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF6F);
}

// Marks that may not end a line there: opening brackets and quotes.
bool IsNoLineEnd(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"([{\u2018\u201C\u00AB\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B"
      U"\uFF5B\uFF5F\uFF62";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Everything about a text that does not depend on its size: characters, fonts, shaped glyphs, advances
// and where lines may break. One is kept per thread and filled afresh for each text, so that its lists keep
// their storage from one layout to the next.
struct Paragraph {
  RichText rich;
  std::vector<int> font;  // per character; -1 for sprites and newlines
  std::vector<Len> x;     // start of each character, plus the end
  std::vector<Glyph> glyphs;
  std::vector<char> breaks;  // libunibreak's verdict after each character, with the locale's own rules
  bool cjk = false;          // Chinese, Japanese or Korean rules
  FontMetrics metrics;       // of the locale's first font
  int primary = 0;
  std::vector<ShapedGlyph> ellipsis;
  float ellipsis_advance = 0;  // ems

  // Shaping's working lists: each character's advance, the glyphs in the order shaped, and where each
  // character's glyphs start in that order once sorted by character.
  std::vector<Len> advance;
  std::vector<Glyph> shaped_glyphs;
  std::vector<std::uint32_t> first, next, by_char;
  std::vector<ShapedGlyph> shaped;
  // Placing's fills and sprites, which follow the outlines.
  std::vector<GlyphQuad> fills;
};

void ChooseFonts(FontLibrary& fonts, std::span<const int> chain, Paragraph& p) {
  const std::u32string& chars = p.rich.chars;
  p.font.assign(chars.size(), -1);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i];
    if (p.rich.styles[i].sprite >= 0 || IsNewline(c)) continue;
    // A mark stays with its base's font, which positions it, whenever that font has it.
    if (i > 0 && p.font[i - 1] >= 0 && IsJoining(c) && fonts.Covers(p.font[i - 1], c)) {
      p.font[i] = p.font[i - 1];
      continue;
    }
    p.font[i] = chain[0];
    for (int candidate : chain) {
      if (fonts.Covers(candidate, c)) {
        p.font[i] = candidate;
        break;
      }
    }
  }
}

float SpriteAspect(const TextStyle& style, int sprite) {
  const InlineSprite& s = (*style.sprites)[sprite];
  return s.size.y > 0 ? s.size.x / s.size.y : 1;
}

void ShapeAll(FontLibrary& fonts, const TextStyle& style, Paragraph& p) {
  const std::u32string& chars = p.rich.chars;
  std::size_t n = chars.size();
  std::vector<Len>& advance = p.advance;
  advance.assign(n, {});
  p.shaped_glyphs.clear();
  std::vector<ShapedGlyph>& shaped = p.shaped;
  std::string_view language = Language(style.locale);
  float sprite_height = p.metrics.ascender - p.metrics.descender;
  for (std::size_t start = 0; start < n;) {
    const CharStyle& first = p.rich.styles[start];
    if (p.font[start] < 0) {
      if (first.sprite >= 0) advance[start] = {sprite_height * SpriteAspect(style, first.sprite), 0};
      ++start;
      continue;
    }
    // A run is one font, one weight and one script, so that each is shaped by its own script's rules.
    std::uint32_t script = ScriptOf(chars[start]);
    std::size_t end = start + 1;
    for (; end < n && p.font[end] == p.font[start] && p.rich.styles[end].bold == first.bold; ++end) {
      std::uint32_t next = ScriptOf(chars[end]);
      if (next != 0 && script != 0 && next != script) break;
      if (script == 0) script = next;
    }
    shaped.clear();
    fonts.Shape(p.font[start], first.bold, chars, start, end - start, language, shaped);
    for (const ShapedGlyph& g : shaped) {
      if (g.cluster < start || g.cluster >= end) continue;
      advance[g.cluster].em += g.advance;
      p.shaped_glyphs.push_back({g, p.font[start], first.bold, static_cast<int>(g.cluster), {}});
    }
    start = end;
  }
  // Each character's glyphs in the order they were shaped: a counting sort by character.
  p.first.assign(n + 1, 0);
  for (const Glyph& g : p.shaped_glyphs) ++p.first[static_cast<std::size_t>(g.index) + 1];
  for (std::size_t i = 0; i < n; ++i) p.first[i + 1] += p.first[i];
  p.next.assign(p.first.begin(), p.first.end() - 1);
  p.by_char.resize(p.shaped_glyphs.size());
  for (std::uint32_t j = 0; j < p.shaped_glyphs.size(); ++j)
    p.by_char[p.next[static_cast<std::size_t>(p.shaped_glyphs[j].index)]++] = j;
  p.x.assign(n + 1, {});
  for (std::size_t i = 0; i < n; ++i) {
    const CharStyle& s = p.rich.styles[i];
    Len own = advance[i];
    if (s.Mono() && s.sprite < 0 && !IsNewline(chars[i])) advance[i] = {s.mono_em, s.mono_px};
    // Monospaced characters sit in the middle of their cell.
    Len pen = p.x[i] + Len{(advance[i].em - own.em) / 2, advance[i].px / 2};
    for (std::uint32_t k = p.first[i]; k < p.first[i + 1]; ++k) {
      Glyph& g = p.shaped_glyphs[p.by_char[k]];
      g.x = pen;
      pen.em += g.shaped.advance;
      p.glyphs.push_back(g);
    }
    p.x[i + 1] = p.x[i] + advance[i];
  }
}

void FindBreaks(const TextStyle& style, Paragraph& p) {
  static std::once_flag once;
  std::call_once(once, init_linebreak);
  const std::u32string& chars = p.rich.chars;
  p.breaks.assign(chars.size(), LINEBREAK_NOBREAK);
  if (chars.empty()) return;
  std::string language(Language(style.locale));
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(chars.data()), chars.size(), language.c_str(),
                       p.breaks.data());
  bool korean = language == "ko";
  p.cjk = IsCjk(language);
  for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
    if (p.breaks[i] != LINEBREAK_ALLOWBREAK) continue;
    // No closing mark starts a line and no opening mark ends one, spaces or not.
    if (p.cjk && (IsNoLineStart(chars[i + 1]) || IsNoLineEnd(chars[i]))) {
      p.breaks[i] = LINEBREAK_NOBREAK;
      continue;
    }
    if (IsSpace(chars[i])) continue;
    char32_t next = chars[i + 1];
    // Korean wraps between words, not between syllables; an icon stays with the word it is written against.
    bool keep = (korean && (IsHangul(chars[i]) || IsHangul(next))) || p.rich.styles[i].sprite >= 0 ||
                (p.rich.styles[i + 1].sprite >= 0 && !IsSpace(next));
    if (keep) p.breaks[i] = LINEBREAK_NOBREAK;
  }
}

void ShapeEllipsis(FontLibrary& fonts, const TextStyle& style, Paragraph& p) {
  std::u32string_view dots = fonts.Covers(p.primary, 0x2026) ? U"\u2026" : U"...";
  p.ellipsis.clear();
  p.ellipsis_advance = 0;
  fonts.Shape(p.primary, false, dots, 0, dots.size(), Language(style.locale), p.ellipsis);
  for (const ShapedGlyph& g : p.ellipsis) p.ellipsis_advance += g.advance;
}

void Prepare(FontLibrary& fonts, std::string_view text, const TextStyle& style, Paragraph& p) {
  std::span<const int> chain = fonts.Chain(style.locale);
  p.primary = chain[0];
  p.metrics = fonts.Metrics(p.primary);
  int sprite_count = style.sprites ? static_cast<int>(style.sprites->size()) : 0;
  p.rich = ParseRichText(text, style.rich_tags, style.color, sprite_count);
  p.glyphs.clear();
  ChooseFonts(fonts, chain, p);
  ShapeAll(fonts, style, p);
  FindBreaks(style, p);
  ShapeEllipsis(fonts, style, p);
}

struct Line {
  int begin = 0, end = 0, visible_end = 0;
  float width = 0;
  bool ellipsis = false;
};

class Breaker {
 public:
  Breaker(const Paragraph& p, float size) : p_(p), size_(size) {}

  float X(int i) const { return p_.x[i].At(size_); }
  // Width of [begin, end) without trailing spaces.
  float Width(int begin, int end) const {
    while (end > begin && IsSpace(p_.rich.chars[end - 1])) --end;
    return X(end) - X(begin);
  }

  std::vector<Line> Break(float max_width) const {
    std::vector<Line> lines;
    int n = static_cast<int>(p_.rich.chars.size());
    int begin = 0, last_break = -1;
    for (int i = 0; i < n; ++i) {
      if (max_width > 0 && i > begin && Width(begin, i + 1) > max_width && !IsSpace(p_.rich.chars[i])) {
        int cut = last_break >= begin ? last_break + 1 : EmergencyCut(begin, i);
        lines.push_back({begin, cut, cut, 0, false});
        begin = cut;
        last_break = -1;
        i = cut - 1;
        continue;
      }
      if (IsNewline(p_.rich.chars[i]) || (p_.breaks[i] == LINEBREAK_MUSTBREAK && i + 1 < n)) {
        // "\r\n" is one break.
        if (p_.rich.chars[i] == '\r' && i + 1 < n && p_.rich.chars[i + 1] == '\n') ++i;
        lines.push_back({begin, i + 1, i + 1, 0, false});
        begin = i + 1;
        last_break = -1;
        continue;
      }
      if (p_.breaks[i] == LINEBREAK_ALLOWBREAK) last_break = i;
    }
    if (begin < n || lines.empty() || IsNewline(p_.rich.chars[n - 1]))
      lines.push_back({begin, n, n, 0, false});
    if (p_.cjk && max_width > 0) CarryDownLoneCharacters(lines, max_width);
    for (Line& line : lines) line.width = Width(line.begin, line.end);
    return lines;
  }

 private:
  // A word wider than the line is split between characters, never before a mark, nor in CJK text before a
  // closing mark or after an opening one.
  int EmergencyCut(int begin, int i) const {
    const std::u32string& chars = p_.rich.chars;
    int cut = i;
    while (cut > begin + 1 &&
           (IsJoining(chars[cut]) || (p_.cjk && (IsNoLineStart(chars[cut]) || IsNoLineEnd(chars[cut - 1])))))
      --cut;
    return cut;
  }

  // Characters of [begin, end) that show, marks counted with their base and closing marks with the character
  // they close.
  int Letters(int begin, int end) const {
    int count = 0;
    for (int i = begin; i < end; ++i) {
      char32_t c = p_.rich.chars[i];
      count += !IsSpace(c) && !IsJoining(c) && !IsNoLineStart(c);
    }
    return count;
  }

  // A paragraph of CJK text that would end on a line of one character (with its closing marks: "む。") takes
  // the last character (or, in Korean, the last word) of the line before with it, where a break is allowed
  // and the line still fits.
  void CarryDownLoneCharacters(std::vector<Line>& lines, float max_width) const {
    const std::u32string& chars = p_.rich.chars;
    for (std::size_t l = 1; l < lines.size(); ++l) {
      Line& last = lines[l];
      Line& before = lines[l - 1];
      bool ends_paragraph = l + 1 == lines.size() || IsNewline(chars[last.end - 1]);
      bool wrapped = !IsNewline(chars[before.end - 1]) && p_.breaks[before.end - 1] != LINEBREAK_MUSTBREAK;
      if (!ends_paragraph || !wrapped || Letters(last.begin, last.end) != 1) continue;
      for (int cut = before.end - 1; cut > before.begin; --cut) {
        if (p_.breaks[cut - 1] != LINEBREAK_ALLOWBREAK || Letters(before.begin, cut) == 0) continue;
        if (Width(cut, last.end) <= max_width) before.end = before.visible_end = last.begin = cut;
        break;
      }
    }
  }

  const Paragraph& p_;
  float size_;
};

struct Fit {
  float size = 0;
  std::vector<Line> lines;
  bool fits = true;
};

float LineStep(const Paragraph& p, const TextStyle& style, float size) {
  const FontMetrics& m = p.metrics;
  return (m.ascender - m.descender + m.line_gap) * style.line_spacing * size;
}

float BlockHeight(const Paragraph& p, const TextStyle& style, float size, std::size_t lines) {
  float ink = (p.metrics.ascender - p.metrics.descender) * size;
  return ink + static_cast<float>(lines > 0 ? lines - 1 : 0) * LineStep(p, style, size);
}

Fit TryFit(const Paragraph& p, const TextStyle& style, float size) {
  Fit fit;
  fit.size = size;
  float width = style.wrap ? style.box.x : 0;
  fit.lines = Breaker(p, size).Break(width);
  if (style.box.y > 0 && BlockHeight(p, style, size, fit.lines.size()) > style.box.y + 0.01f)
    fit.fits = false;
  if (style.box.x > 0) {
    for (const Line& line : fit.lines) fit.fits = fit.fits && line.width <= style.box.x + 0.01f;
  }
  return fit;
}

// Whole pixels, so that quads meet their bitmaps texel for texel; past the largest size a glyph would no
// longer fit an atlas page.
constexpr float kLargestSize = 800;
float RoundSize(float size) {
  return std::isnan(size) ? 1 : std::clamp(std::round(size), 1.0f, kLargestSize);
}

Fit ChooseSize(const Paragraph& p, const TextStyle& style) {
  float largest = RoundSize(style.size);
  if (!style.shrink_to_fit) return TryFit(p, style, largest);
  float smallest = std::min(largest, RoundSize(style.min_size));
  // Sizes tried: the largest, then multiples of the step down to the smallest, then the smallest.
  std::vector<float> sizes{largest};
  for (float s = std::floor((largest - 1) / kSizeStep) * kSizeStep; s > smallest; s -= kSizeStep)
    sizes.push_back(s);
  if (smallest < largest) sizes.push_back(smallest);
  // Fitting only gets easier as the size drops, so the largest size that fits is found by bisection.
  Fit best = TryFit(p, style, sizes.back());
  if (!best.fits) return best;
  std::size_t lo = 0, hi = sizes.size() - 1;  // sizes[hi] fits
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    Fit fit = TryFit(p, style, sizes[mid]);
    if (fit.fits) {
      hi = mid;
      best = std::move(fit);
    } else {
      lo = mid + 1;
    }
  }
  return best;
}

// Cuts what does not fit at the chosen size and marks where an ellipsis goes.
void ApplyEllipsis(const Paragraph& p, const TextStyle& style, Fit& fit) {
  Breaker breaker(p, fit.size);
  float step = LineStep(p, style, fit.size);
  if (style.box.y > 0 && step > 0) {
    float spare = style.box.y - BlockHeight(p, style, fit.size, 1);
    std::size_t keep = 1 + static_cast<std::size_t>(std::max(0.0f, std::floor(spare / step + 0.001f)));
    if (keep < fit.lines.size()) {
      fit.lines.resize(keep);
      fit.lines.back().ellipsis = true;
    }
  }
  float dots = p.ellipsis_advance * fit.size;
  for (Line& line : fit.lines) {
    if (style.box.x > 0 && line.width > style.box.x) line.ellipsis = true;
    if (!line.ellipsis) continue;
    int cut = line.end;
    while (cut > line.begin && (IsNewline(p.rich.chars[cut - 1]) ||
                                (style.box.x > 0 && breaker.Width(line.begin, cut) + dots > style.box.x))) {
      --cut;
    }
    while (cut > line.begin && IsSpace(p.rich.chars[cut - 1])) --cut;
    line.visible_end = cut;
    line.width = breaker.Width(line.begin, cut) + dots;
  }
}

Box UvOf(const AtlasGlyph& g, float page_size) {
  return {{g.x / page_size, g.y / page_size}, {(g.x + g.width) / page_size, (g.y + g.height) / page_size}};
}

// Outlines go straight to the layout's quads, fills and sprites to the paragraph's list until Finish puts
// them after the outlines.
class Emitter {
 public:
  Emitter(FontLibrary& fonts, Paragraph& p, const TextStyle& style, float size, TextLayout& out)
      : fonts_(fonts), p_(p), style_(style), size_(size), outlines_(out.quads), fills_(p.fills) {
    fills_.clear();
  }

  void Glyph(const ShapedGlyph& g, int font, bool bold, Vec2 pen, Color color, int index) {
    Vec2 origin{std::round(pen.x + g.x_offset * size_), std::round(pen.y + g.y_offset * size_)};
    auto size_px = static_cast<int>(size_);
    if (style_.outline_width > 0) {
      Add(fonts_.Glyph({g.glyph, font, bold, size_px, style_.outline_width}), origin,
          style_.outline_color.WithAlpha(style_.outline_color.a * color.a), index, outlines_);
    }
    Add(fonts_.Glyph({g.glyph, font, bold, size_px, 0}), origin, color, index, fills_);
  }

  void Sprite(int sprite, float x, float baseline, Color color, int index) {
    const InlineSprite& s = (*style_.sprites)[sprite];
    float height = (p_.metrics.ascender - p_.metrics.descender) * size_;
    GlyphQuad quad;
    quad.box = {{x, baseline + p_.metrics.descender * size_}, {x + height * SpriteAspect(style_, sprite), 0}};
    quad.box.max.y = quad.box.min.y + height;
    quad.uv = s.uv;
    quad.texture = s.texture;
    quad.color = Color::White().WithAlpha(color.a);
    quad.index = index;
    fills_.push_back(quad);
  }

  void Finish() { outlines_.insert(outlines_.end(), fills_.begin(), fills_.end()); }

 private:
  void Add(const AtlasGlyph& g, Vec2 origin, Color color, int index, std::vector<GlyphQuad>& to) {
    if (g.page < 0) return;
    GlyphQuad quad;
    quad.box.min = {origin.x + g.left, origin.y + g.top - g.height};
    quad.box.max = {origin.x + g.left + g.width, origin.y + g.top};
    quad.uv = UvOf(g, static_cast<float>(fonts_.Atlas().PageSize()));
    quad.page = g.page;
    quad.color = color;
    quad.index = index;
    quad.outline = &to == &outlines_;
    to.push_back(quad);
  }

  FontLibrary& fonts_;
  const Paragraph& p_;
  const TextStyle& style_;
  float size_;
  std::vector<GlyphQuad>& outlines_;
  std::vector<GlyphQuad>& fills_;
};

void Place(FontLibrary& fonts, Paragraph& p, const TextStyle& style, const Fit& fit, TextLayout& out,
           bool glyphs) {
  float size = fit.size;
  const FontMetrics& m = p.metrics;
  float block = BlockHeight(p, style, size, fit.lines.size());
  float top = style.box.y;
  if (style.valign == VAlign::Middle) top = (style.box.y + block) / 2;
  if (style.valign == VAlign::Bottom) top = block;
  float step = LineStep(p, style, size);
  int n = static_cast<int>(p.rich.chars.size());
  out.carets.assign(n + 1, {});
  Emitter emit(fonts, p, style, size, out);
  std::size_t next_glyph = 0;
  for (std::size_t l = 0; l < fit.lines.size(); ++l) {
    const Line& line = fit.lines[l];
    TextLine placed;
    placed.begin = line.begin, placed.end = line.end, placed.visible_end = line.visible_end;
    placed.width = line.width;
    placed.baseline = std::round(top - m.ascender * size - static_cast<float>(l) * step);
    placed.top = placed.baseline + m.ascender * size;
    placed.bottom = placed.baseline + m.descender * size;
    float x = 0;
    if (style.align == HAlign::Centre) x = (style.box.x - line.width) / 2;
    if (style.align == HAlign::Right) x = style.box.x - line.width;
    placed.x = std::round(x);
    float origin = p.x[line.begin].At(size) - placed.x;
    for (int i = line.begin; i <= line.end && i <= n; ++i) {
      int shown = std::min(i, line.visible_end);
      out.carets[i] = {p.x[shown].At(size) - origin, static_cast<int>(l)};
    }
    while (next_glyph < p.glyphs.size() && p.glyphs[next_glyph].index < line.begin) ++next_glyph;
    for (; glyphs && next_glyph < p.glyphs.size() && p.glyphs[next_glyph].index < line.end; ++next_glyph) {
      const auto& g = p.glyphs[next_glyph];
      if (g.index >= line.visible_end || IsNewline(p.rich.chars[g.index])) continue;
      emit.Glyph(g.shaped, g.font, g.bold, {g.x.At(size) - origin, placed.baseline},
                 p.rich.styles[g.index].color, g.index);
    }
    for (int i = line.begin; glyphs && i < line.visible_end; ++i) {
      if (p.rich.styles[i].sprite >= 0) {
        emit.Sprite(p.rich.styles[i].sprite, p.x[i].At(size) - origin, placed.baseline,
                    p.rich.styles[i].color, i);
      }
    }
    if (glyphs && line.ellipsis) {
      int last = std::max(line.begin, line.visible_end - 1);
      Color color = last < n ? p.rich.styles[last].color : style.color;
      float pen = p.x[line.visible_end].At(size) - origin;
      for (const ShapedGlyph& g : p.ellipsis) {
        emit.Glyph(g, p.primary, false, {pen, placed.baseline}, color, last);
        pen += g.advance * size;
      }
    }
    out.lines.push_back(placed);
  }
  // Characters cut by an ellipsis after the last line keep their caret at its end.
  if (!fit.lines.empty()) {
    const Line& last = fit.lines.back();
    for (int i = last.end + 1; i <= n; ++i) out.carets[i] = out.carets[last.visible_end];
  }
  emit.Finish();
}

// A layout as new, its lists emptied but keeping their storage.
void Reset(TextLayout& out) {
  TextLayout fresh;
  fresh.lines = std::move(out.lines);
  fresh.quads = std::move(out.quads);
  fresh.carets = std::move(out.carets);
  fresh.source = std::move(out.source);
  fresh.lines.clear();
  fresh.quads.clear();
  fresh.carets.clear();
  fresh.source.clear();
  out = std::move(fresh);
}

}  // namespace

namespace {
void Lay(FontLibrary& fonts, std::string_view text, const TextStyle& style, TextLayout& out, bool glyphs);
}  // namespace

TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style) {
  TextLayout out;
  LayoutText(fonts, text, style, out);
  return out;
}

void LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, TextLayout& out) {
  Lay(fonts, text, style, out, true);
}

void MeasureText(FontLibrary& fonts, std::string_view text, const TextStyle& style, TextLayout& out) {
  Lay(fonts, text, style, out, false);
}

namespace {
void Lay(FontLibrary& fonts, std::string_view text, const TextStyle& style, TextLayout& out, bool glyphs) {
  thread_local Paragraph p;
  Prepare(fonts, text, style, p);
  Fit fit = ChooseSize(p, style);
  Reset(out);
  out.size = fit.size;
  out.overflow = !fit.fits;
  out.box = style.box;
  out.atlas = &fonts.Atlas();
  out.characters = static_cast<int>(p.rich.chars.size());
  out.source = p.rich.source;
  out.source.push_back(static_cast<std::uint32_t>(text.size()));
  if (out.overflow && style.overflow == Overflow::Ellipsis) ApplyEllipsis(p, style, fit);
  Place(fonts, p, style, fit, out, glyphs);
  if (!out.quads.empty()) {
    out.bounds = out.quads.front().box;
    for (const GlyphQuad& q : out.quads) {
      out.bounds.min = glm::min(out.bounds.min, q.box.min);
      out.bounds.max = glm::max(out.bounds.max, q.box.max);
    }
  }
}
}  // namespace

Color TintedColour(const GlyphQuad& quad, Color tint) {
  const Color& own = quad.color;
  if (quad.outline || quad.page < 0) return {own.r, own.g, own.b, own.a * tint.a};
  return {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
}

void AppendQuads(render::DrawList& list, const TextLayout& layout, const Affine& transform,
                 render::SortKey key, Color tint) {
  for (const GlyphQuad& g : layout.quads) {
    if (layout.visible_characters >= 0 && g.index >= layout.visible_characters) continue;
    render::Quad quad;
    quad.corner[0] = transform.Apply(g.box.min);
    quad.corner[1] = transform.Apply({g.box.max.x, g.box.min.y});
    quad.corner[2] = transform.Apply(g.box.max);
    quad.corner[3] = transform.Apply({g.box.min.x, g.box.max.y});
    quad.uv[0] = {g.uv.min.x, g.uv.max.y};
    quad.uv[1] = g.uv.max;
    quad.uv[2] = {g.uv.max.x, g.uv.min.y};
    quad.uv[3] = g.uv.min;
    quad.tint = TintedColour(g, tint);
    quad.texture = g.page >= 0 && layout.atlas ? layout.atlas->Texture(g.page) : g.texture;
    quad.key = key;
    list.Add(quad);
  }
}

int CaretIndexAt(const TextLayout& layout, Vec2 point) {
  if (layout.lines.empty()) return 0;
  // The nearest line by its middle, then the nearest caret stop on it.
  std::size_t best_line = 0;
  float best_distance = INFINITY;
  for (std::size_t l = 0; l < layout.lines.size(); ++l) {
    const TextLine& line = layout.lines[l];
    float distance = point.y > line.top      ? point.y - line.top
                     : point.y < line.bottom ? line.bottom - point.y
                                             : 0;
    if (distance < best_distance) best_distance = distance, best_line = l;
  }
  const TextLine& line = layout.lines[best_line];
  int last = line.visible_end;
  // The caret cannot stand after a closing newline: that spot is the next line's start.
  if (last > line.begin && last == line.end && best_line + 1 < layout.lines.size()) --last;
  int best = line.begin;
  best_distance = INFINITY;
  for (int i = line.begin; i <= last && i < static_cast<int>(layout.carets.size()); ++i) {
    float distance = std::abs(layout.carets[i].x - point.x);
    if (distance < best_distance) best_distance = distance, best = i;
  }
  return best;
}

Vec2 CaretPosition(const TextLayout& layout, int index) {
  if (layout.carets.empty() || layout.lines.empty()) return {0, 0};
  index = std::clamp(index, 0, static_cast<int>(layout.carets.size()) - 1);
  const CaretStop& stop = layout.carets[index];
  return {stop.x, layout.lines[std::clamp(stop.line, 0, static_cast<int>(layout.lines.size()) - 1)].baseline};
}

void TextBlock::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  dirty_ = true;
}

void TextBlock::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  dirty_ = true;
}

void TextBlock::SetVisibleCharacters(int count) {
  visible_ = count;
  layout_.visible_characters = count;
}

const TextLayout& TextBlock::Layout() {
  if (dirty_) {
    if (measure_only_) {
      MeasureText(*fonts_, text_, style_, layout_);
    } else {
      LayoutText(*fonts_, text_, style_, layout_);
    }
    layout_.visible_characters = visible_;
    dirty_ = false;
    ++layouts_;
  }
  return layout_;
}

}  // namespace ember::text
