/*
 * Decodes UTF-8 into code points and walks them once, building parallel lists of characters,
 * styles and source offsets. At each '<' the loop looks for a closing '>' and offers what lies
 * between to the parser, which either changes its open colour, bold and monospace state or emits a
 * sprite character. A refused tag changes nothing, and its '<' goes out as an ordinary character.
 * Each plain character takes a snapshot of the state at that moment, so a tag affects only what
 * follows it.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <optional>

#include "engine/text/utf8.h"

namespace ember::text {

namespace {

// Only `a` is folded, so `b` must be given in lower case.
bool EqualsNoCase(std::u32string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char32_t c = a[i];
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c != static_cast<char32_t>(b[i])) return false;
  }
  return true;
}

// One non-ASCII character empties the whole result, which the number parsers below then refuse.
std::string Ascii(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c >= 0x80) return {};
    out.push_back(static_cast<char>(c));
  }
  return out;
}

// Tag values may be quoted, as in <color="#ff0000">.
std::u32string_view Unquote(std::u32string_view value) {
  // The length check keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<int> ParseIndex(std::u32string_view value) {
  std::string ascii = Ascii(Unquote(value));
  int n = 0;
  auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), n);
  // The number must use up the whole value: "3" passes, while "3x", "-1" and an overflowing number
  // do not.
  if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size() || n < 0)
    return std::nullopt;
  return n;
}

struct Mono {
  float em = 0, px = 0;
};

std::optional<Mono> ParseMono(std::u32string_view value) {
  std::string ascii = Ascii(Unquote(value));
  // A bare "em" keeps its letters and so fails as a number; "1.5em" becomes 1.5 and a plain "20"
  // counts as pixels.
  bool em = ascii.size() > 2 && ascii.ends_with("em");
  if (em) ascii.resize(ascii.size() - 2);
  if (!em && ascii.size() > 2 && ascii.ends_with("px")) ascii.resize(ascii.size() - 2);
  float n = 0;
  auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), n);
  // Written as !(n > 0) so that NaN, which from_chars accepts, is refused too.
  if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size() || !(n > 0) || n > 10000) {
    return std::nullopt;
  }
  return em ? Mono{n, 0} : Mono{0, n};
}

class Parser {
 public:
  // The base colour stays at the bottom of the stack, so Current() can always read back().
  Parser(Color base, int sprite_count) : sprite_count_(sprite_count) { colors_.push_back(base); }

  // Applies the tag in `body` (between '<' and '>'); false if it is not a tag we know, written well.
  bool Apply(std::u32string_view body, std::uint32_t source, RichText& out) {
    if (EqualsNoCase(body, "b")) return ++bold_, true;
    // A stray closing tag is still consumed, but the depth stops at zero so that a later <b>
    // works.
    if (EqualsNoCase(body, "/b")) return bold_ = bold_ > 0 ? bold_ - 1 : 0, true;
    if (EqualsNoCase(body, "/color")) {
      if (colors_.size() > 1) colors_.pop_back();
      return true;
    }
    if (EqualsNoCase(body, "/mspace")) return mono_.clear(), true;
    std::size_t eq = body.find('=');
    if (eq == std::u32string_view::npos) return false;
    std::u32string_view name = body.substr(0, eq), value = body.substr(eq + 1);
    if (EqualsNoCase(name, "color")) {
      Color color;
      if (!Color::Parse(Ascii(Unquote(value)), color)) return false;
      colors_.push_back(color);
      return true;
    }
    if (EqualsNoCase(name, "mspace")) {
      std::optional<Mono> mono = ParseMono(value);
      if (!mono) return false;
      // Replaces rather than stacks: a second <mspace> overrides the first, and one </mspace> ends
      // both.
      mono_.assign(1, *mono);
      return true;
    }
    if (EqualsNoCase(name, "sprite") || EqualsNoCase(name, "sprite index")) {
      std::optional<int> index = ParseIndex(value);
      if (!index || *index >= sprite_count_) return false;
      CharStyle style = Current();
      style.sprite = *index;
      // A sprite keeps its own width even inside <mspace>.
      style.mono_em = style.mono_px = 0;
      Push(kObjectChar, style, source, out);
      return true;
    }
    return false;
  }

  CharStyle Current() const {
    CharStyle style;
    style.color = colors_.back();
    style.bold = bold_ > 0;
    if (!mono_.empty()) style.mono_em = mono_.back().em, style.mono_px = mono_.back().px;
    return style;
  }

  // The three lists grow together, so one index serves them all.
  static void Push(char32_t c, const CharStyle& style, std::uint32_t source, RichText& out) {
    out.chars.push_back(c);
    out.styles.push_back(style);
    out.source.push_back(source);
  }

 private:
  int sprite_count_;
  std::vector<Color> colors_;
  int bold_ = 0;
  std::vector<Mono> mono_;
};

}  // namespace

RichText ParseRichText(std::string_view text, bool tags, Color base_color, int sprite_count) {
  std::vector<std::uint32_t> offsets;
  std::u32string chars = DecodeUtf8(text, &offsets);
  RichText out;
  // A tag yields at most one character, so the output never outgrows the input.
  out.chars.reserve(chars.size());
  out.styles.reserve(chars.size());
  out.source.reserve(chars.size());
  Parser parser(base_color, sprite_count);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (tags && chars[i] == '<') {
      // Stopping at another '<' too lets "<<b>" show its first '<' and still read <b> as a tag.
      std::size_t close = chars.find_first_of(U"<>", i + 1);
      if (close != std::u32string::npos && chars[close] == '>' &&
          parser.Apply(std::u32string_view(chars).substr(i + 1, close - i - 1), offsets[i], out)) {
        // The loop's ++i then steps past the '>'.
        i = close;
        continue;
      }
    }
    Parser::Push(chars[i], parser.Current(), offsets[i], out);
  }
  return out;
}

}  // namespace ember::text
