// How numbers are written into the game's texts: a float as descriptions show it, whole units with grouped
// thousands, and a value filled in place of a description's placeholder with the "+" or "%" written around
// it. Numbers use "." for the decimal point whatever the process locale; thousands are grouped by the mark of
// the language shown.
#pragma once

#include <string>
#include <string_view>

namespace emberwall {

// A float as descriptions show it: at most 7 significant digits, no trailing zeros, "." whatever the
// locale, never "-0" (0.3f x 100 is "30", 2.5 is "2.5").
std::string FloatText(float value);

// The mark between groups of three digits in a language's numbers: "." for Vietnamese, "," for the others.
char ThousandsSeparatorFor(std::string_view locale);
// The mark of the language the texts are shown in; "," while none is selected.
char ThousandsSeparator();

// Whole units with `separator` every three digits from the right: "1,234,567", "-1,234".
std::string GroupThousands(long long value, char separator);
// The same with the shown language's mark: every grouped number on screen follows this one rule.
std::string GroupThousands(long long value);

// Replaces every `placeholder` in `text`, with an optional "+" or "%" just before it and an optional "%"
// just after it, by `wrap(sign_before, sign_after)`. Text without the placeholder comes back unchanged.
template <typename Wrap>
std::string ReplaceValuePlaceholder(std::string_view text, std::string_view placeholder, Wrap&& wrap) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t at = text.find(placeholder, i);
    if (at == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    std::string sign;
    std::size_t copy_end = at;
    if (at > i && (text[at - 1] == '+' || text[at - 1] == '%')) {
      sign = std::string(1, text[at - 1]);
      copy_end = at - 1;
    }
    out.append(text.substr(i, copy_end - i));
    std::size_t after = at + placeholder.size();
    std::string percent;
    if (after < text.size() && text[after] == '%') {
      percent = "%";
      ++after;
    }
    out += wrap(sign, percent);
    i = after;
  }
  return out;
}

// Every "{index}" with its signs replaced by sign-before, value and sign-after, wrapped in
// <color=#HEX>...</color> when `color_hex` is not empty.
std::string FillValuePlaceholder(std::string_view text, int index, std::string_view value,
                                 std::string_view color_hex = {});

}  // namespace emberwall
