// Rich text: the few inline tags that strings and UI texts use, turned into characters with a style each.
//   <color=#rrggbb> / <color=#rrggbbaa> ... </color>   nested colours stack
//   <b> ... </b>                                       bold
//   <mspace=N> ... </mspace>                           every character advances N px (or "Nem")
//   <sprite=N>, <sprite index=N>                       an inline sprite from the caller's sprite sheet
// A tag left open runs to the end. Anything that is not one of these tags, written correctly, stays as
// text, so that a player's "<3" or "a<b" reads as typed; with tags off everything is text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ember::text {

// An inline sprite stands in the text as U+FFFC with its sheet index in the style.
inline constexpr char32_t kObjectChar = 0xFFFC;

struct CharStyle {
  Color color = Color::White();
  bool bold = false;
  // Monospace advance: em * size + px; both zero means the font's own advance.
  float mono_em = 0;
  float mono_px = 0;
  int sprite = -1;  // sheet index, for kObjectChar
  bool Mono() const { return mono_em != 0 || mono_px != 0; }
  friend bool operator==(const CharStyle&, const CharStyle&) = default;
};

struct RichText {
  std::u32string chars;
  std::vector<CharStyle> styles;      // one per char
  std::vector<std::uint32_t> source;  // byte offset in the source string of each char
};

// `sprite_count` is the size of the caller's sheet: a sprite tag outside it is not a tag and shows as text.
RichText ParseRichText(std::string_view text, bool tags, Color base_color, int sprite_count);

}  // namespace ember::text
