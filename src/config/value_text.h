// The colour that table rows put around the values they fill into their descriptions, from the colour
// table. Filling a value in place of "{0}" with its "+" or "%" (FillValuePlaceholder) and writing a float
// as descriptions show it (FloatText) are foundation/number_text.h's.
#pragma once

#include <string>
#include <string_view>

#include "foundation/number_text.h"

namespace emberwall {

// The colour of that name in the colour table as six upper-case hex digits RRGGBB: the buff and not-enough
// colours as the text helpers hold them, any other from the colour table ("FFFFFF" while it is missing).
std::string TableColorHex(std::string_view color_name);

}  // namespace emberwall
