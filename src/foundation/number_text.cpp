/*
 * Turns numbers into the text shown on screen and puts them into description templates. The
 * one-argument GroupThousands takes its mark from the selected locale and hands over to the
 * two-argument form, which depends on no shared state.
 */
#include "foundation/number_text.h"

#include "engine/core/ascii_case.h"
#include "engine/core/engine.h"
#include "foundation/big_number.h"
#include "foundation/string_tables.h"

namespace emberwall {

// Seven digits hide the noise of widening to double: 0.1f becomes 0.10000000149 and is still
// written "0.1".
std::string FloatText(float value) { return DefaultNumberText(static_cast<double>(value), 7); }

char ThousandsSeparatorFor(std::string_view locale) {
  return ember::StartsWithIgnoringCase(locale, "vi") ? '.' : ',';
}

char ThousandsSeparator() {
  // Checked first because the string tables are reached only once an engine exists.
  if (!ember::Engine::Exists()) return ',';
  const std::optional<std::string> locale = StringTables::Current().SelectedLocale();
  return locale ? ThousandsSeparatorFor(*locale) : ',';
}

std::string GroupThousands(long long value) { return GroupThousands(value, ThousandsSeparator()); }

std::string GroupThousands(long long value, char separator) {
  // Through unsigned, so that the lowest value has its digits too.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A mark goes in where the digits left are a multiple of three: "1234567" gets one before the
    // 2 and one before the 5. The test on i keeps "123" from starting with a mark.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string FillValuePlaceholder(std::string_view text, int index, std::string_view value,
                                 std::string_view color_hex) {
  const std::string placeholder = "{" + std::to_string(index) + "}";
  return ReplaceValuePlaceholder(text, placeholder, [&](const std::string& sign, const std::string& percent) {
    // The signs go inside the colour tag with the value: "+{0}%" filled with 15 is coloured as
    // "+15%" in one piece.
    std::string filled = sign + std::string(value) + percent;
    return color_hex.empty() ? filled : "<color=#" + std::string(color_hex) + ">" + filled + "</color>";
  });
}

}  // namespace emberwall
