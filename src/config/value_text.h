// The small texts that table rows fill into their descriptions: a value put in place of "{0}" with the "+"
// or "%" written around it, optionally inside a colour tag whose colour comes from the colour table.
#pragma once

#include <string>
#include <string_view>

namespace emberwall {

// A float as descriptions show it: at most 7 significant digits, no trailing zeros, "." whatever the
// locale, never "-0" (0.3f x 100 is "30", 2.5 is "2.5").
std::string FloatText(float value);

// Replaces every "{index}" with an optional "+" or "%" just before it and an optional "%" just after it by
// sign-before, value and sign-after, wrapped in <color=#HEX>...</color> when `color_hex` is not empty. Text
// without the placeholder comes back unchanged.
std::string FillValuePlaceholder(std::string_view text, int index, std::string_view value,
                                 std::string_view color_hex = {});

// The colour of that name in the colour table as six upper-case hex digits RRGGBB: the buff and not-enough
// colours as the text helpers hold them, any other from the colour table ("FFFFFF" while it is missing).
std::string TableColorHex(std::string_view color_name);

}  // namespace emberwall
