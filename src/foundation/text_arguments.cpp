/*
 * Copies a text from left to right, swapping numbered placeholders for their arguments.
 */
#include "foundation/text_arguments.h"

namespace emberwall {

std::string FillArguments(std::string_view text, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i + 1);
      // One to three characters may stand between the braces, so "{}" and "{1000}" stay as
      // written.
      if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
        std::size_t index = 0;
        bool digits = true;
        for (std::size_t j = i + 1; j < close; ++j) {
          if (text[j] < '0' || text[j] > '9') digits = false;
          index = index * 10 + static_cast<std::size_t>(text[j] - '0');
        }
        if (digits && index < arguments.size()) {
          out += arguments[index];
          // Continues from the closing brace, which the loop's own ++i then steps over.
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace emberwall
